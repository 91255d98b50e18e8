/*
 * Joins the animated line editor to the option interface. The class declares modified() itself
 * because setBuddy() connects to &Buddy::modified.
 */
#pragma once

#include "options/widgets/OptionWidget.h"
#include "text/AnimatedLineEditor.h"

/// Edits a text.
class OptionLineEditor : public AnimatedLineEditor, public OptionWidget
{
    Q_OBJECT

public:
    OptionLineEditor(QWidget* parent, const QString& optionName);

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;
};
