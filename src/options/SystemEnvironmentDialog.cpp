/*
 * Splits each entry of the process environment into a name and a value and shows them in a tree,
 * filled once while the dialog is built.
 */
#include "options/SystemEnvironmentDialog.h"

#include "foundation/DebugOutput.h"
#include "views/AnimatedTreeView.h"

#include <QProcess>

SystemEnvironmentDialog::SystemEnvironmentDialog(QWidget* parent) : CustomDialog(parent, OkButton)
{
    DebugOutput::write("SystemEnvironmentDialog::SystemEnvironmentDialog.\n");

    setWindowTitle(tr("System Environment Variables"));
    resize(720, 480);
    setOptionName("SYSTEM_ENVIRONMENT_DIALOG");
    setAttribute(Qt::WA_DeleteOnClose);
    _removeMargins();

    QList<OptionPair> variables;
    // Only the first '=' divides an entry: "OPTS=a=b" gives the name "OPTS" and the value "a=b".
    for (const QString& entry : QProcess::systemEnvironment())
        variables.append({entry.section('=', 0, 0), Option(entry.section('=', 1))});
    m_model.set(variables);

    auto* list = new AnimatedTreeView(this);
    list->setModel(&m_model);
    list->setRootIsDecorated(false);
    list->setMask(1U << OptionModel::NAME | 1U << OptionModel::VALUE);
    list->resizeColumns();
    mainLayout()->addWidget(list);
}
