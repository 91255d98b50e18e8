/*
 * Lists a shared, sorted set of texts in a combo box; remember() adds to both, and refill()
 * catches up with what other boxes have added.
 */
#include "text/search/HistoryComboBox.h"

HistoryComboBox::HistoryComboBox(History& history, QWidget* parent)
    : CustomComboBox(parent), m_history(history)
{
    setEditable(true);
    setAutoCompletion(true, Qt::CaseSensitive);
    setInsertPolicy(NoInsert);

    // A long text in the history must not widen the dialog.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(20);
}

void HistoryComboBox::remember()
{
    const QString text = currentText();
    if (!text.isEmpty() && m_history.insert(text).second)
        addItem(text);
}

void HistoryComboBox::refill()
{
    // Kept aside because clear() empties the edit field too.
    const QString text = currentText();
    clear();
    addItems({m_history.begin(), m_history.end()});
    setEditText(text);
}
