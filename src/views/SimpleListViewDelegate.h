#pragma once

#include "foundation/Counter.h"

#include <QAbstractItemDelegate>

/// Shows an item as a large icon with its name centred below it.
class SimpleListViewDelegate : public QAbstractItemDelegate, private Counter
{
public:
    explicit SimpleListViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
