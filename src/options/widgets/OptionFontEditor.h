#pragma once

#include "options/widgets/FontEditor.h"
#include "options/widgets/OptionWidget.h"

/// Edits a font.
class OptionFontEditor : public FontEditor, public OptionWidget
{
    Q_OBJECT

public:
    OptionFontEditor(QWidget* parent, const QString& optionName);

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;

    /// The option's text, and the full description of the font that it gave at the time.
    QString m_textAsRead;
    QString m_fontAsRead;
};
