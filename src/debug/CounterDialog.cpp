/*
 * Shows the counts of CounterMap as rows of name and number. The constructor only connects the
 * still empty model to the list; the rows come when the inherited update() calls _fillModel().
 */
#include "debug/CounterDialog.h"

#include "foundation/CounterMap.h"
#include "foundation/DebugOutput.h"
#include "views/AnimatedTreeView.h"

#include <QCoreApplication>

CounterDialog::CounterDialog(QWidget* parent) : DiagnosticDialog(parent, tr("Reload"))
{
    DebugOutput::write("CounterDialog::CounterDialog.\n");

    setWindowTitle(tr("Object Counters - %1").arg(QCoreApplication::applicationName()));
    resize(360, 480);
    setOptionName("COUNTER_DIALOG");
    buttonLayout()->setContentsMargins(10, 10, 10, 10);
    _list()->setModel(&m_model);
}

void CounterDialog::_fillModel()
{
    DebugOutput::write("CounterDialog::update.\n");

    const QMap<QString, int> counts = CounterMap::get().counts();
    QList<CounterPair> rows;
    // QMap iterates in key order, so the rows are handed over sorted by name.
    for (const auto [name, objects] : counts.asKeyValueRange())
        rows.append({name, objects});
    m_model.add(rows);
}
