#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class ItemModel;
class QAbstractItemModel;

/// Tells a view that lays out all rows of an ItemModel which rows have only been given new values, or added
/// at the end, since it last laid them out, so that it measures those alone when a listing of 100,000 files
/// and their statuses arrive in parts. Whatever else the model or the view does means: lay out all.
class RowRewrites : public QObject
{
public:
    /// Call this before the view's base class connects to the model, so that it hears of each change first.
    void setModel(QAbstractItemModel* model);

    /// Says that the view must lay out all rows next time, as for a new font.
    void forget() { m_state = State::Unknown; }

    /// Returns the rows that have been rewritten, in order, or nothing when all must be laid out. Either way
    /// the view is taken to lay them out now.
    [[nodiscard]] std::optional<QList<int>> take();

private:
    enum class State
    {
        Unknown,
        LaidOut,
        Rewritten
    };

    void _noteLayoutChange();

    QPointer<ItemModel> m_model;
    State m_state = State::Unknown;
    QList<int> m_rows; ///< While Rewritten.
};
