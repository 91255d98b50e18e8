#pragma once

#include "options/widgets/OptionWidget.h"
#include "text/CustomComboBox.h"

/// Edits a choice, which the option holds as the text of the item or as its index.
class OptionComboBox : public CustomComboBox, public OptionWidget
{
    Q_OBJECT

public:
    OptionComboBox(QWidget* parent, const QString& optionName);

    /// Chooses the text, as at first, or the index.
    void setUseValue(bool useValue) { m_useValue = useValue; }

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;

    bool m_useValue = true;
};
