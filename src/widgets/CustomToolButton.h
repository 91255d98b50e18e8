#pragma once

#include "foundation/Counter.h"

#include <QToolButton>

/// A tool button that follows the tool-button options, and can lie on its side in a vertical bar.
class CustomToolButton : public QToolButton, public Counter
{
    Q_OBJECT

public:
    enum Rotation
    {
        NoRotation,
        Clockwise,
        CounterClockwise
    };

    explicit CustomToolButton(QWidget* parent = nullptr);
    ~CustomToolButton() override;

    /// Says whether later changes of the options still set icon size and text position. On at first.
    void setUpdateFromOptions(bool update) { m_updateFromOptions = update; }

    /// Turns the label, and keeps the present icon upright. Returns whether that was a change.
    bool rotate(Rotation rotation);
    [[nodiscard]] Rotation rotation() const { return m_rotation; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _updateConfiguration();

    bool m_updateFromOptions = true;
    Rotation m_rotation = NoRotation;
};
