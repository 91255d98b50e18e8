/*
 * Joins a Qt radio button to the option interface. Each button has its own boolean option; the
 * exclusion itself is left to Qt.
 */
#pragma once

#include "options/widgets/OptionWidget.h"

#include <QRadioButton>

/// Edits a boolean option that excludes others.
class OptionRadioButton : public QRadioButton, public OptionWidget
{
    Q_OBJECT

public:
    OptionRadioButton(const QString& text, QWidget* parent, const QString& optionName);

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;
};
