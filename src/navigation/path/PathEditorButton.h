#pragma once

#include "navigation/ItemButton.h"

/// What the buttons of the location bar share: their margins and their arrow.
class PathEditorButton : public ItemButton
{
    Q_OBJECT

public:
    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

protected:
    static constexpr qreal borderWidth = 1.5;

    /// The room that a button takes beyond its contents.
    static constexpr QSize padding{3, 6};

    explicit PathEditorButton(QWidget* parent);

    /// Paints an arrow that points in the direction of reading.
    void _paintArrow(QPainter& painter, const QRect& rect) const;

    [[nodiscard]] QFont _boldFont() const;
};
