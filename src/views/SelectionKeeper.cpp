#include "views/SelectionKeeper.h"

#include "views/RowSelection.h"

#include <QAbstractItemView>

void SelectionKeeper::setModel(QAbstractItemModel* model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = qobject_cast<ItemModel*>(model);
    if (!m_model)
        return;

    connect(m_model, &ItemModel::layoutAboutToBeChanged, this, [this] {
        store();
        emit stored();
    });
    connect(m_model, &ItemModel::layoutChanged, this, [this] {
        restore();
        emit restored();
    });
}

void SelectionKeeper::store()
{
    const QItemSelectionModel* selectionModel = m_view.selectionModel();
    if (!m_model || !selectionModel || m_model->isSorting())
        return;

    const QModelIndexList rows = RowSelection::rows(selectionModel->selection());
    m_hadSelection = !rows.isEmpty();
    m_model->setSelectedIndexes(rows);
    m_model->setCurrentIndex(selectionModel->currentIndex());
}

void SelectionKeeper::restore()
{
    // A sort brings no row anew, and the selection model carries its own rows along. Selecting them again
    // would make a tree view measure every row between the first one shown and the last one selected.
    QItemSelectionModel* selectionModel = m_view.selectionModel();
    if (!m_model || !selectionModel || m_model->isSorting())
        return;

    const QItemSelection selection = RowSelection::of(m_model->selectedIndexes());
    {
        // A view scrolls to every current row that is announced, and its owner takes it for a choice.
        const QSignalBlocker blocker(selectionModel);
        selectionModel->clearSelection();
        const QModelIndex current = m_model->currentIndex();
        if (current != selectionModel->currentIndex().siblingAtColumn(0))
            selectionModel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    // The rows that the signals did not hear leave their selection; where the change has only given rows
    // new values in place, the same rows are selected again, and the view paints those it rewrote.
    if (!m_model->rewrittenRows())
        m_view.viewport()->update();

    if (!selection.isEmpty())
        selectionModel->select(selection, QItemSelectionModel::Select);
    else if (m_hadSelection)
        emit selectionModel->selectionChanged({}, {}); // The rows that were selected have no indexes now.
}
