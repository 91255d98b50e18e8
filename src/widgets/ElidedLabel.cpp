/*
 * Keeps the full text and derives from it the text that fits the current width. _elide() does this
 * after a new text, font or size, and hands the result to QLabel, so text() is the cut version
 * while m_fullText feeds the size hint and the tool tip. When a mouse selection ends, its two ends
 * are mapped from the cut text to the full one.
 */
#include "widgets/ElidedLabel.h"

#include "foundation/DebugOutput.h"
#include "widgets/QtUtil.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>

namespace {

/// Returns the place in @p full that @p position marks in @p shown, whose lines may lack their starts.
qsizetype fullPosition(const QString& shown, const QString& full, qsizetype position)
{
    // Lines lose only their starts, so a place is found by its distance from the end of its line.
    // If "hello" is shown as "…lo", position 1 lies 2 before the end, which gives 5 - 2 = 3.
    const QStringList shownLines = shown.split('\n');
    const QStringList fullLines = full.split('\n');

    qsizetype lineStart = 0;
    for (qsizetype line = 0; line < std::min(shownLines.size(), fullLines.size()); ++line) {
        const qsizetype toLineEnd = shownLines[line].size() - position;
        // A place before the ellipsis means the start of the full line: 0 in that example, where
        // the distance from the end would give 2.
        if (position == 0)
            break;
        if (toLineEnd >= 0)
            return lineStart + fullLines[line].size() - toLineEnd;
        // The extra 1 is the line break, in both texts.
        position -= shownLines[line].size() + 1;
        lineStart += fullLines[line].size() + 1;
    }
    return lineStart;
}

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent), Counter("ElidedLabel")
{
    DebugOutput::write("ElidedLabel::ElidedLabel.\n");
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : ElidedLabel(parent)
{
    setText(text);
}

void ElidedLabel::setText(const QString& text)
{
    m_fullText = text;
    _elide();
    // The size hint follows the full text, which can change while the cut text stays the same.
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    // Measuring the cut text instead would keep the label from asking for its full width again.
    for (const QString& line : _withoutMarkup(m_fullText).split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {qCeil(widest) + _marginWidth(), QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A width of -1 sets no minimum, so a layout may make the label narrower than its text.
    return {-1, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        _elide();
}

void ElidedLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);

    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton && hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(_fullSelection(), QClipboard::Selection);
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    _elide();
}

void ElidedLabel::_elide()
{
    // Only the middle group, the text of the link, is cut. The tags around it stay whole, so the
    // link keeps working.
    static const QRegularExpression linkPattern("^(<a href=.+?>)(.*?)(</a>)?$");
    const bool rich = textFormat() == Qt::RichText;
    const QFontMetricsF metrics(font());
    const auto fitted = [&, room = width() - _marginWidth()](const QString& text) {
        return metrics.horizontalAdvance(text) > room ? metrics.elidedText(text, Qt::ElideLeft, room) : text;
    };

    QStringList lines = m_fullText.split('\n');
    for (QString& line : lines) {
        const QRegularExpressionMatch link = rich ? linkPattern.match(line) : QRegularExpressionMatch();
        line =
            link.hasMatch() ? link.captured(1) + fitted(link.captured(2)) + link.captured(3) : fitted(line);
    }

    const QString shown = lines.join('\n');
    // The label's own setText() would overwrite the full text with the cut one and call _elide()
    // again.
    QLabel::setText(shown);
    if (shown == m_fullText)
        setToolTip({});
    else
        setToolTip(rich ? m_fullText : QtUtil::plainToolTip(m_fullText));
}

int ElidedLabel::_marginWidth() const
{
    return width() - contentsRect().width() + 2 * margin();
}

QString ElidedLabel::_withoutMarkup(QString text) const
{
    static const QRegularExpression tag("<[^>]*>");
    return textFormat() == Qt::RichText ? text.remove(tag) : text;
}

QString ElidedLabel::_fullSelection() const
{
    // Selection positions do not count tags, so both texts are compared without them.
    const QString shown = _withoutMarkup(text());
    const QString full = _withoutMarkup(m_fullText);
    const qsizetype start = fullPosition(shown, full, selectionStart());
    const qsizetype end = fullPosition(shown, full, selectionStart() + selectedText().size());
    return full.mid(start, end - start);
}
