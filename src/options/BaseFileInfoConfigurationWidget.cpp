/*
 * Shows one option, a mask of flags, as five check boxes. Reading sets the boxes from the stored
 * mask, or from the tool tip's default mask while the table lacks the option. Writing compares the
 * mask of the boxes with that same value and stores it if they differ.
 */
#include "options/BaseFileInfoConfigurationWidget.h"

#include "foundation/DebugOutput.h"
#include "navigation/tips/FileToolTip.h"

#include <QLabel>
#include <QLayout>

using Tip = FileToolTip;

BaseFileInfoConfigurationWidget::BaseFileInfoConfigurationWidget(QWidget* parent)
    : FlagCheckBoxes(parent), OptionWidget(QStringLiteral("TOOLTIPS_MASK"), this)
{
    DebugOutput::write("BaseFileInfoConfigurationWidget::BaseFileInfoConfigurationWidget.\n");

    layout()->addWidget(new QLabel(tr("Select the information to be displayed:"), this));
    _addCheckBox(Tip::SIZE, tr("Size"));
    _addCheckBox(Tip::MODIFIED, tr("Modified"));
    _addCheckBox(Tip::OWNER, tr("Owner"));
    _addCheckBox(Tip::GROUP, tr("Group"));
    _addCheckBox(Tip::PERMISSIONS, tr("Permissions"));
    _announceOn(this, &FlagCheckBoxes::toggled);
}

// With no option in the table and the boxes still at the default, both masks are equal and the
// table stays without the option.
void BaseFileInfoConfigurationWidget::write(Options& options) const
{
    // Merely creating the option would pass for a change.
    if (_mask() != _maskIn(options))
        options.set(optionName(), _mask());
}

void BaseFileInfoConfigurationWidget::_addCheckBox(uint flag, const QString& text)
{
    DebugOutput::write("BaseFileInfoConfigurationWidget::_addCheckBox.\n");
    FlagCheckBoxes::_addCheckBox(flag, text);
}

void BaseFileInfoConfigurationWidget::_read(const Options& options)
{
    _setMask(_maskIn(options));
}

// Reading and writing share this fallback, so both judge a missing option by the same mask.
uint BaseFileInfoConfigurationWidget::_maskIn(const Options& options) const
{
    return options.contains(optionName()) ? options.get<uint>(optionName()) : uint(Tip::defaultMask.toInt());
}
