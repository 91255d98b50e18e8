/*
 * Keeps three things in step: the verbosity of the log widget, the checked one of two exclusive
 * actions, and the option VERBOSITY. A choice by the user goes from the action to the widget and
 * on to the option; _updateConfiguration goes the other way, from the option to the widget and the
 * action.
 */
#include "app/commands/LogDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "text/LogWidget.h"

#include <QActionGroup>

namespace {

constexpr int lowVerbosity = 0;
constexpr int highVerbosity = 1;

} // namespace

LogDialog::LogDialog(QWidget* parent)
    : MonitorDialog(parent, "SHOW_LOG"),
      m_log(new LogWidget(this)),
      m_lowAction(addAction(tr("Low"))),
      m_highAction(addAction(tr("High")))
{
    DebugOutput::write("LogDialog::LogDialog.\n");
    setWindowTitle(tr("Log Information - Quorlend"));
    setOptionName("LOG_DIALOG");

    m_log->setOptionName("LOG_WIDGET");
    mainLayout()->addWidget(m_log);

    auto* group = new QActionGroup(this);
    for (QAction* action : {m_lowAction, m_highAction})
        group->addAction(action)->setCheckable(true);
    // The group emits triggered when an action is activated, not on setChecked(), so
    // _updateConfiguration can check an action without writing the option again.
    connect(group, &QActionGroup::triggered, this, &LogDialog::_changeVerbosity);

    Singleton::followConfiguration(this, &LogDialog::_updateConfiguration);
}

void LogDialog::_updateConfiguration()
{
    DebugOutput::write("LogDialog::_updateConfiguration.\n");
    m_log->setVerbosity(OptionStore::get().get<int>("VERBOSITY"));
    (m_log->verbosity() == highVerbosity ? m_highAction : m_lowAction)->setChecked(true);
}

void LogDialog::_changeVerbosity(QAction* action)
{
    DebugOutput::write("LogDialog::_changeVerbosity.\n");
    m_log->setVerbosity(action == m_highAction ? highVerbosity : lowVerbosity);
    OptionStore::get().set("VERBOSITY", m_log->verbosity());
}
