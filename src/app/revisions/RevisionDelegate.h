#pragma once

#include "foundation/Counter.h"

#include <QAbstractItemDelegate>

class QAbstractItemView;
class Revision;

/// Shows a row of a RevisionModel as three lines with the number, the date and the author, and below them
/// the comment, wrapped to the width of the list.
class RevisionDelegate : public QAbstractItemDelegate, private Counter
{
    Q_OBJECT

public:
    explicit RevisionDelegate(QAbstractItemView* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    /// Lays out only the comments that may need wrapping: the list asks for every row of a long history.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static void _paintText(QPainter& painter, const QStyleOptionViewItem& option, const Revision& revision);

    QAbstractItemView* m_list;
};
