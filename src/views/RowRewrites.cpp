/*
 * Gathers the row numbers that successive layout changes bring until the view asks for them with
 * take(). A reset, insertion, removal, move or data change, or a layout change without such rows,
 * leads to Unknown, and only take() leads out of it.
 */
#include "views/RowRewrites.h"

#include "models/ItemModel.h"

#include <algorithm>
#include <utility>

void RowRewrites::setModel(QAbstractItemModel* model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = qobject_cast<ItemModel*>(model);
    forget();
    if (!m_model)
        return;

    connect(m_model, &ItemModel::layoutChanged, this, &RowRewrites::_noteLayoutChange);
    connect(m_model, &ItemModel::modelReset, this, &RowRewrites::forget);
    connect(m_model, &ItemModel::rowsInserted, this, &RowRewrites::forget);
    connect(m_model, &ItemModel::rowsRemoved, this, &RowRewrites::forget);
    connect(m_model, &ItemModel::rowsMoved, this, &RowRewrites::forget);
    connect(m_model, &ItemModel::dataChanged, this, &RowRewrites::forget);
}

std::optional<QList<int>> RowRewrites::take()
{
    // LaidOut gives nothing too: a view that lays out although no change was noted has a reason of
    // its own, and measures all.
    const State state = std::exchange(m_state, State::LaidOut);
    if (state != State::Rewritten)
        return std::nullopt;
    return std::exchange(m_rows, {});
}

void RowRewrites::_noteLayoutChange()
{
    const QList<int>* rows = m_model->rewrittenRows();
    if (!rows) {
        forget();
    } else if (m_state == State::LaidOut) {
        m_state = State::Rewritten;
        m_rows = *rows;
    } else if (m_state == State::Rewritten) {
        // Rows 2, 5 followed by 5, 7 become 2, 5, 7. Sorting comes first, as std::unique drops
        // only duplicates that stand side by side.
        m_rows += *rows;
        std::ranges::sort(m_rows);
        m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
    }
}
