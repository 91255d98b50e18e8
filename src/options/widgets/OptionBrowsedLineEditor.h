#pragma once

#include "options/widgets/OptionWidget.h"
#include "text/BrowsedLineEditor.h"

/// Edits a text that may be chosen as a file.
class OptionBrowsedLineEditor : public BrowsedLineEditor, public OptionWidget
{
    Q_OBJECT

public:
    OptionBrowsedLineEditor(QWidget* parent, const QString& optionName);

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;
};
