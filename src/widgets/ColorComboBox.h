#pragma once

#include "foundation/Counter.h"
#include "widgets/Color.h"

#include <QComboBox>

/// A list of colour swatches, after "New", which asks for another, and "Default", which is no colour.
class ColorComboBox : public QComboBox, public Counter
{
    Q_OBJECT

public:
    explicit ColorComboBox(QWidget* parent = nullptr);

    using QComboBox::count;

    [[nodiscard]] ColorSet colors() const;

    /// The chosen colour; invalid for "New" and "Default".
    [[nodiscard]] QColor color() const;

    /// Replaces the colours on offer.
    void addColors(const ColorSet& colors);
    void addColor(const QColor& color);

    /// Chooses @p color, which is added if need be, or "Default" if it is invalid.
    void selectColor(const QColor& color);

private:
    void _updateActiveIndex(int index);

    /// The colour that was last chosen in the dialog.
    QColor m_lastColor;
};
