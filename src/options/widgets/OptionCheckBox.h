#pragma once

#include "options/widgets/OptionWidget.h"

#include <QCheckBox>

/// Edits a boolean option.
class OptionCheckBox : public QCheckBox, public OptionWidget
{
    Q_OBJECT

public:
    OptionCheckBox(const QString& text, QWidget* parent, const QString& optionName);

    /// A negative box is checked when its option is false.
    void setNegative(bool negative) { m_negative = negative; }

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;

    bool m_negative = false;
};
