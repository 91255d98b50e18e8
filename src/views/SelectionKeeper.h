#pragma once

#include "models/ItemModel.h"

#include <QObject>
#include <QPointer>

class QAbstractItemView;

/// Carries a view's selection and current row across the layout changes of an ItemModel.
class SelectionKeeper : public QObject
{
    Q_OBJECT

public:
    explicit SelectionKeeper(QAbstractItemView& view) : m_view(view) {}

    /// Follows @p model from now on, provided that it is an ItemModel.
    void setModel(QAbstractItemModel* model);
    [[nodiscard]] ItemModel* model() const { return m_model; }

    /// Hands the selected rows and the current one to the model, unless it only sorts.
    void store();

    /// Takes them back. The selection is announced once, since its rows may hold new values; the current row
    /// is not, since the user has chosen nothing. A sort is left to the selection model, and announces
    /// nothing.
    void restore();

signals:
    /// Emitted around each layout change, for a view that has more to keep.
    void stored();
    void restored();

private:
    QAbstractItemView& m_view;
    QPointer<ItemModel> m_model;
    bool m_hadSelection = false;
};
