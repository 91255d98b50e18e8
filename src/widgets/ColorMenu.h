#pragma once

#include "foundation/Counter.h"
#include "widgets/Color.h"

#include <QMenu>

/// A menu of colour swatches, after "New", which asks for another, and "Default", which is no colour.
class ColorMenu : public QMenu, public Counter
{
    Q_OBJECT

public:
    explicit ColorMenu(QWidget* parent = nullptr);

    /// Offers @p color too, if it is valid.
    void add(const QColor& color);
    [[nodiscard]] ColorSet colors() const { return m_colors; }

signals:
    /// @p color is invalid for "Default".
    void selected(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _display();
    void _new();
    void _default();
    void _selected(const QColor& color);

    ColorSet m_colors;
};
