/*
 * Measures and paints the rows of a revision list, each with three head lines and a wrapped
 * comment. sizeHint counts the lines without painting them, and paint lays out the same text
 * again, so both must agree on margins, trimming, line height and wrapping, or comments are cut
 * off or leave gaps. Counting is the frequent case: it skips the layout for lines that surely fit,
 * and remembers the result for the others until the width or the font changes.
 */
#include "app/revisions/RevisionDelegate.h"

#include "app/revisions/RevisionModel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr QMargins margins(4, 4, 4, 4);
// Sizes the head array in _paintText and is added to the comment's lines in sizeHint, so the two
// cannot drift apart.
constexpr int headLineCount = 3;
constexpr QChar firstPlainLetter = u' ';
constexpr QChar lastPlainLetter = u'~';

// Gives null for an index of another model or outside the rows. The pointer is meant for use at
// once, not for keeping, as the model may change.
const Revision* revisionAt(const QModelIndex& index)
{
    const auto* model = qobject_cast<const RevisionModel*>(index.model());
    return model && model->contains(index) ? &model->valueAt(index) : nullptr;
}

/// A text, broken into lines of one height that fit a width.
class WrappedText : public QTextLayout
{
public:
    WrappedText(const QString& text, const QStyleOptionViewItem& option, int width)
        : QTextLayout(text, option.font)
    {
        // Without a layout, lineCount() is 0 and draw() paints nothing.
        if (text.isEmpty())
            return;

        QTextOption wrapping;
        // A word that is wider than the row, such as a long path, is broken inside.
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTextOption(wrapping);

        beginLayout();
        for (QTextLine line = createLine(); line.isValid(); line = createLine()) {
            line.setLineWidth(width);
            // Lines stand at multiples of the line spacing, whatever height a line has itself,
            // because sizeHint multiplies by the same value. With a spacing of 15 they start at 0,
            // 15 and 30.
            line.setPosition(QPoint(0, line.lineNumber() * option.fontMetrics.lineSpacing()));
        }
        endLayout();
    }
};

/// Tells whether @p line may be too wide to be one. Adding up the widths of single letters is many times
/// quicker than shaping them, and for plain letters it errs on the safe side: kerning and ligatures take
/// space away. Any other letter counts as the whole width.
bool mayWrap(QStringView line, const RevisionDelegate::LetterWidths& widths, int width)
{
    int lineWidth = 0;
    for (const QChar letter : line) {
        const bool isPlain = letter >= firstPlainLetter && letter <= lastPlainLetter;
        lineWidth += isPlain ? widths[letter.unicode() - firstPlainLetter.unicode()] : width;
        // A sum equal to the width counts as too wide. With a width of 100 and letters of 8, 12
        // letters add up to 96 and fit, while the 13th makes 104 and ends the loop.
        if (lineWidth >= width)
            return true;
    }
    return false;
}

QPalette::ColorGroup colorGroup(QStyle::State state)
{
    if (!state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return state.testFlag(QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

RevisionDelegate::RevisionDelegate(QAbstractItemView* list)
    : QAbstractItemDelegate(list), Counter("RevisionDelegate"), m_list(list)
{}

void RevisionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const Revision* revision = revisionAt(index);
    if (!revision)
        return;

    QStyleOptionViewItem background = option;
    // Lets the selection fill the whole row instead of only the part with text.
    background.showDecorationSelected = true;
    m_list->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, m_list);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group = colorGroup(option.state);
    // The view paints other rows with the same painter, so clip, pen and font are put back. The
    // focus frame is drawn after that, on top of the text and free of the clip.
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    _paintText(*painter, option, *revision);
    painter->restore();

    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Copies only the base part, with the rectangle, the state and the palette; the two option
        // classes have nothing else in common.
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        m_list->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_list);
    }
}

QSize RevisionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Revision* revision = revisionAt(index);
    if (!revision)
        return {};

    // For a viewport 300 wide the text gets 292. A comment of two lines with a spacing of 15 gives
    // 5 * 15 = 75, and the margins make that 300 by 83.
    const int width = m_list->viewport()->size().shrunkBy(margins).width();
    const int lines = headLineCount + _commentLineCount(*revision, option, width);
    return QSize(width, lines * option.fontMetrics.lineSpacing()).grownBy(margins);
}

int RevisionDelegate::_commentLineCount(const Revision& revision, const QStyleOptionViewItem& option,
                                        int width) const
{
    // _paintText trims too; blank lines around the comment must count in neither place or in both.
    const QStringView comment = QStringView(revision.comments()).trimmed();
    if (comment.isEmpty())
        return 0;

    // The counts hold for one width and font only. On the first call the width is -1 and the
    // metrics are empty, so the letter widths are filled before they are used.
    if (width != m_wrapWidth || option.font != m_wrapFont || option.fontMetrics != m_wrapMetrics) {
        m_wrappedLineCounts.clear();
        m_wrapWidth = width;
        m_wrapFont = option.font;
        m_wrapMetrics = option.fontMetrics;
        // Each width is rounded, hence the 1.
        for (std::size_t letter = 0; letter < m_letterWidths.size(); ++letter)
            m_letterWidths[letter] = option.fontMetrics.horizontalAdvance(
                                         QChar(static_cast<char16_t>(firstPlainLetter.unicode() + letter))) +
                                     1;
    }

    // A line break ends a line of the layout too, so each line of the comment wraps on its own, and one
    // that comes again, as lines of a template do, is laid out once.
    int lines = 0;
    // Blank lines inside the comment are kept as tokens and count as one line each. A short line,
    // a blank one and one that wraps into two give 1 + 1 + 2 = 4.
    for (const QStringView line : comment.tokenize(u'\n')) {
        if (!mayWrap(line, m_letterWidths, width)) {
            ++lines;
            continue;
        }
        const QString text = line.toString();
        auto found = m_wrappedLineCounts.constFind(text);
        if (found == m_wrappedLineCounts.cend())
            found = m_wrappedLineCounts.insert(text, WrappedText(text, option, width).lineCount());
        lines += *found;
    }
    return lines;
}

void RevisionDelegate::_paintText(QPainter& painter, const QStyleOptionViewItem& option,
                                  const Revision& revision)
{
    const std::pair<QString, QString> head[headLineCount] = {
        {tr("Revision: "), revision.name()},
        {tr("Date: "), revision.time().toString(TimeStamp::DATE_TIME)},
        {tr("Author: "), revision.author()},
    };
    QFont bold = option.font;
    bold.setBold(true);

    const QFontMetrics& metrics = option.fontMetrics;
    QRect rest = option.rect - margins;
    for (const auto& [label, value] : head) {
        // drawText() takes the baseline, not the top: a line at 20 with an ascent of 12 is drawn
        // at 32.
        const int baseline = rest.top() + metrics.ascent();
        painter.setFont(option.font);
        painter.drawText(rest.left(), baseline, label);
        painter.setFont(bold);
        // The label is drawn in the plain font, so the plain metrics tell where the bold value
        // starts.
        painter.drawText(rest.left() + metrics.horizontalAdvance(label), baseline, value);
        rest.setTop(rest.top() + metrics.lineSpacing());
    }
    // QTextLayout does not break at a newline, only at a line separator. The replacement makes
    // each line of the comment start anew, as _commentLineCount assumes.
    WrappedText(revision.comments().trimmed().replace('\n', QChar::LineSeparator), option, rest.width())
        .draw(&painter, rest.topLeft());
}
