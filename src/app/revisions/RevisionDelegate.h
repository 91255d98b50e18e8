#pragma once

#include "foundation/Counter.h"

#include <QAbstractItemDelegate>
#include <QFont>
#include <QFontMetrics>
#include <QHash>

#include <array>
#include <optional>

class QAbstractItemView;
class Revision;

/// Shows a row of a RevisionModel as three lines with the number, the date and the author, and below them
/// the comment, wrapped to the width of the list.
class RevisionDelegate : public QAbstractItemDelegate, private Counter
{
    Q_OBJECT

public:
    /// The widths of the plain letters, from the space to the tilde.
    using LetterWidths = std::array<int, '~' - ' ' + 1>;

    explicit RevisionDelegate(QAbstractItemView* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    /// Lays out only the comments that may need wrapping: the list asks for every row of a long history.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    [[nodiscard]] int _commentLineCount(const Revision& revision, const QStyleOptionViewItem& option,
                                        int width) const;
    static void _paintText(QPainter& painter, const QStyleOptionViewItem& option, const Revision& revision);

    QAbstractItemView* m_list;

    // The line counts of the comments' lines that are wider than the list, for one width and font, and the
    // letters' widths in that font.
    mutable QHash<QString, int> m_wrappedLineCounts;
    mutable int m_wrapWidth = -1;
    mutable QFont m_wrapFont;
    mutable std::optional<QFontMetrics> m_wrapMetrics;
    mutable LetterWidths m_letterWidths{};
};
