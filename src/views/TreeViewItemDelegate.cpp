/*
 * Makes each valid size hint higher by two margins: 16 pixels with a margin of 2 become 20.
 */
#include "views/TreeViewItemDelegate.h"

QSize TreeViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (size.isValid() && m_itemMargin > 0)
        size.rheight() += 2 * m_itemMargin;
    return size;
}
