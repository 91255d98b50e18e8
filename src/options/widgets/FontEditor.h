#pragma once

#include "foundation/Counter.h"

#include <QWidget>

class QLabel;

/// Shows a font by its family and size, beside a button that opens the font chooser.
class FontEditor : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit FontEditor(QWidget* parent);

    /// These concern the font that is edited, not the widget's own.
    [[nodiscard]] const QFont& font() const { return m_font; }
    void setFont(const QFont& font);
    /// Takes what QFont::toString() writes.
    void setFont(const QString& text);

signals:
    /// The user has chosen @p font.
    void fontChanged(const QFont& font);

private:
    void _selectFont();
    void _updateLabel();

    QLabel* m_label;
    QFont m_font;
};
