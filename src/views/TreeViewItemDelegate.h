#pragma once

#include <QStyledItemDelegate>

/// The styled delegate, with a margin above and below each row.
class TreeViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setItemMargin(int margin) { m_itemMargin = margin; }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_itemMargin = 1;
};
