/*
 * Turns a mouse drag into a rectangle of whole rows and columns, and edits the text in it row by
 * row. The two corners are kept in document coordinates; _moveEndTo() snaps them to the character
 * grid for drawing, and _store() derives from them the text span of each row once the drag is
 * finished. Edits run over a copy of these spans from the last row to the first, with m_isEditing
 * set so that _follow() ignores them, and then call _store() again. Changes from elsewhere reach
 * the spans through _follow().
 */
#include "text/editor/BoxSelection.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "text/editor/CharacterGrid.h"
#include "text/editor/Cursors.h"
#include "text/editor/ScrollPositionKeeper.h"
#include "text/editor/TabStops.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {

/// The outline reaches beyond the rectangle.
constexpr QMargins repaintMargins(2, 2, 3, 3);

/// Cuts @p text into at least @p lineCount lines of equal length.
QStringList rectangularLines(const QString& text, qsizetype lineCount)
{
    // A carriage return left in a line would break the row that it is written to.
    static const QRegularExpression lineBreak(QStringLiteral("\\R"));
    QStringList lines = text.split(lineBreak);
    // Added lines are empty and get their width below: "ab" and "c" for three rows become "ab",
    // "c" with one space, and two spaces. Splitting gives at least one part even for an empty
    // text, so the maximum below has something to work on.
    lines.resize(std::max(lineCount, lines.size()));
    const qsizetype width = std::ranges::max(lines, {}, &QString::size).size();
    for (QString& line : lines)
        line = line.leftJustified(width);
    return lines;
}

} // namespace

BoxSelection::BoxSelection(QTextEdit& editor, const TabStops& tabs)
    : Counter("BoxSelection"), m_editor(editor), m_tabs(tabs)
{
    DebugOutput::write("BoxSelection::BoxSelection.\n");
    updateConfiguration();
}

void BoxSelection::updateConfiguration()
{
    m_color = m_editor.palette().color(QPalette::Active, QPalette::Highlight);
    QColor fill = m_color;
    // The option is a percentage, so 40 gives an alpha of 0.4; values outside 0 to 100 are cut to
    // the ends of the range.
    fill.setAlphaF(std::clamp(OptionStore::get().get<double>("BOX_SELECTION_ALPHA") / 100, 0.0, 1.0));
    m_brush = fill;

    const bool enabled = checkEnabled();
    DebugOutput::trace(1, "BoxSelection::updateConfiguration - isEnabled: ", enabled);
    if (!enabled)
        clear();
}

bool BoxSelection::checkEnabled() const
{
    // The grid uses one width for all columns, which only a fixed pitch allows. QFontInfo tells
    // about the font really in use, which may differ from the one requested.
    return m_color.isValid() && QFontInfo(m_editor.font()).fixedPitch();
}

bool BoxSelection::contains(QPoint point) const
{
    return m_rect.contains(point + scrollPosition(m_editor));
}

void BoxSelection::paint(QPainter& painter) const
{
    if (m_state == Empty)
        return;
    painter.setPen(m_color);
    painter.setBrush(m_brush);
    painter.drawRect(m_rect);
}

bool BoxSelection::start(QPoint point)
{
    DebugOutput::write("BoxSelection::start.\n");
    // A finished box has to be cleared before a new one can start.
    if (m_state != Empty)
        return false;
    m_state = Started;
    // Stored with the scroll offset added, so the corner stays on its text when the view scrolls
    // during the drag.
    m_begin = point + scrollPosition(m_editor);
    _moveEndTo(point);
    emit changed();
    return true;
}

bool BoxSelection::update(QPoint point)
{
    DebugOutput::write("BoxSelection::update.\n");
    if (m_state != Started)
        return false;
    _moveEndTo(point);
    emit changed();
    return true;
}

bool BoxSelection::finish(QPoint point)
{
    DebugOutput::write("BoxSelection::finish.\n");
    if (m_state != Started)
        return false;
    _moveEndTo(point);
    m_state = Finished;
    // Must come before toClipboard(), which builds its text from the rows stored here.
    _store();
    toClipboard(QClipboard::Selection);
    emit changed();
    return true;
}

bool BoxSelection::clear()
{
    DebugOutput::write("BoxSelection::clear.\n");
    if (m_state != Finished)
        return false;
    m_state = Empty;
    m_rows = CursorList();
    disconnect(m_following);
    _setRect({});
    emit changed();
    return true;
}

void BoxSelection::synchronize(const BoxSelection& other)
{
    DebugOutput::write("BoxSelection::synchronize.\n");
    if (!checkEnabled())
        return;
    m_state = other.m_state;
    // The rows are left empty on purpose: hasRows() is then false, and the editing operations
    // refuse to work on a box that is only shown here.
    m_rows = CursorList();
    disconnect(m_following);
    _setRect(other.m_rect);
}

QTextCursor BoxSelection::rowCursor(qsizetype row) const
{
    return selecting(m_editor.document(), m_rows[row].start, m_rows[row].end);
}

QString BoxSelection::toString() const
{
    DebugOutput::write("BoxSelection::toString.\n");
    QStringList lines;
    QTextCursor cursor(m_editor.document());
    for (const TextSpan& row : m_rows) {
        select(cursor, row);
        lines.append(cursor.selectedText().leftJustified(m_rows.columnCount()));
    }
    return lines.join(u'\n');
}

std::unique_ptr<QMimeData> BoxSelection::toMimeData() const
{
    // The box format is Latin-1 and only marks the data as a box: readers take the plain text.
    const QString text = toString();
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setData(mimeType, text.toLatin1());
    return data;
}

bool BoxSelection::toClipboard(QClipboard::Mode mode) const
{
    const bool toSelection = mode == QClipboard::Selection;
    DebugOutput::trace(1, "BoxSelection::toClipboard - mode: ", toSelection ? "Selection" : "Clipboard");
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::unique_ptr<QMimeData> data = toMimeData();
    // One row without columns gives an empty text and is refused, whereas two such rows give a
    // line break and pass. On this return the unique_ptr still frees the data.
    if (data->text().isEmpty() || (toSelection && !clipboard->supportsSelection()))
        return false;
    // The clipboard takes ownership, hence the release.
    clipboard->setMimeData(data.release(), mode);
    return true;
}

bool BoxSelection::fromString(const QString& text)
{
    DebugOutput::write("BoxSelection::fromString.\n");
    if (!hasRows() || m_editor.isReadOnly())
        return false;

    // Tabs are replaced before the lines are measured, so that each counts with the width of its
    // replacement. The result has at least as many lines as the box has rows, which the indexing
    // and slicing below rely on.
    QStringList lines = rectangularLines(QString(text).replace(u'\t', m_tabs.emulatedText()), m_rows.size());
    const CharacterGrid grid(*m_editor.document());
    QTextCursor cursor(m_editor.document());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // A short line, and a new one, is first filled up to the left edge.
        const bool isNew = index >= m_rows.size();
        if (!isNew)
            select(cursor, m_rows[index]);
        // A row that ends left of the box has an empty span at its end. With the left edge at
        // column 8 and the text ending at column 5, three spaces are put in front; a new line gets
        // all eight.
        if (isNew || (cursor.atBlockEnd() && !cursor.hasSelection())) {
            const int filled = isNew ? 0 : grid.columnOf(cursor.position());
            lines[index].prepend(QString(std::max(0, m_rows.firstColumn() - filled), u' '));
        }
    }

    // The rows are written from the bottom up, so that each leaves the places of those above as they were.
    const CursorList rows = m_rows;
    int end = 0;
    int growth = 0;
    {
        // Declared before the edit step and so destroyed after it: the flag still holds for
        // changes reported as the step ends.
        const QScopedValueRollback editing(m_isEditing, true);
        const EditBlock step(m_editor.document());
        for (qsizetype index = rows.size() - 1; index >= 0; --index) {
            select(cursor, rows[index]);
            cursor.insertText(lines[index]);
            if (index < rows.size() - 1) {
                // The end of the last row is noted first, but the rows above it are written later
                // and shift it. If two rows ending at 3 and 13 each grow by 2, the last ends at 15
                // when written, growth becomes 2, and the cursor belongs at 17.
                growth += cursor.position() - rows[index].end;
                continue;
            }
            for (const QString& line : lines.sliced(rows.size()))
                cursor.insertText(u'\n' + line);
            end = cursor.position();
        }
    }
    m_editor.setTextCursor(selecting(m_editor.document(), end + growth, end + growth));
    // The spans of before no longer fit the text, so they are taken anew from the corners, which
    // the edit has left alone.
    _store();
    return true;
}

bool BoxSelection::fromClipboard()
{
    DebugOutput::write("BoxSelection::fromClipboard.\n");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        DebugOutput::trace(1, "BoxSelection::fromClipboard - no mimeData");
    return data && data->hasText() && fromString(data->text());
}

bool BoxSelection::removeSelectedText()
{
    DebugOutput::write("BoxSelection::removeSelectedText.\n");
    return _editRows([](QTextCursor& row) { row.removeSelectedText(); });
}

bool BoxSelection::toUpper()
{
    DebugOutput::write("BoxSelection::toUpper.\n");
    return _convert([](const QString& text) { return text.toUpper(); });
}

bool BoxSelection::toLower()
{
    DebugOutput::write("BoxSelection::toLower.\n");
    return _convert([](const QString& text) { return text.toLower(); });
}

bool BoxSelection::mergeCharFormat(const QTextCharFormat& format)
{
    DebugOutput::write("BoxSelection::mergeCharFormat.\n");
    return _editRows([&format](QTextCursor& row) { withoutTrailingSpace(row).mergeCharFormat(format); });
}

void BoxSelection::_moveEndTo(QPoint point)
{
    const QPoint scrolled = scrollPosition(m_editor);
    m_end = point + scrolled;

    const CharacterGrid grid(*m_editor.document());
    const CharacterGrid::Row endRow = grid.rowAt(m_end.y());
    // Uniting the two rows makes the direction of the drag irrelevant and covers both rows in full
    // height.
    const QRectF rows = endRow.rect() | grid.rowAt(m_begin.y()).rect();
    // Rounds to the nearest column edge: with a left margin of 4 and columns 10 wide, x = 27 is
    // column 2, whose edge is at 24.
    const int beginX = qRound(grid.leftOf(grid.columnAt(m_begin.x())));
    const int endX = qRound(grid.leftOf(grid.columnAt(m_end.x())));
    _setRect({std::min(beginX, endX), qRound(rows.top()), std::abs(endX - beginX), qRound(rows.height())});

    // The text cursor takes the view along from row to row. Sideways the view follows the corner of the box
    // instead, or every short line would pull it back.
    const int position = endRow.positionAt(endX);
    m_editor.setTextCursor(selecting(m_editor.document(), position, position));
    const int leftmost = endX - m_editor.viewport()->width();
    // Setting the text cursor may have scrolled sideways, so the offset read at the top is put
    // back, moved only as far as the corner needs. In a viewport 400 wide with the corner at 900,
    // the value stays within 500 to 900, and an old offset of 300 becomes 500.
    m_editor.horizontalScrollBar()->setValue(std::clamp(scrolled.x(), leftmost, endX));
}

void BoxSelection::_setRect(const QRect& rect)
{
    // The exchange yields the old rectangle while storing the new one, so both areas are repainted
    // and no outline stays behind.
    for (const QRect& area : {std::exchange(m_rect, rect), rect})
        m_editor.viewport()->update(area.translated(-scrollPosition(m_editor)) + repaintMargins);
}

void BoxSelection::_store()
{
    QTextDocument* document = m_editor.document();
    const CharacterGrid grid(*document);
    // Minimum and maximum put the corners in order, as a drag may go up or to the left.
    const int first = grid.columnAt(std::min(m_begin.x(), m_end.x()));
    const int last = grid.columnAt(std::max(m_begin.x(), m_end.x()));

    m_rows = CursorList(first, last - first);
    // A row too short to reach the box gets its own end for both positions, an empty span.
    // toString() pads it, and fromString() recognises it by that.
    for (const auto& row : grid.rows(std::min(m_begin.y(), m_end.y()), std::max(m_begin.y(), m_end.y())))
        m_rows.append({row.positionAt(grid.leftOf(first)), row.positionAt(grid.leftOf(last))});
    // A clone of the editor may have the document change under the box.
    disconnect(m_following);
    m_following = connect(document, &QTextDocument::contentsChange, this, &BoxSelection::_follow);
    DebugOutput::trace(1, "BoxSelection::_store - [", first, ", ", last - first, ", ", m_rows.size(), "]");
}

void BoxSelection::_follow(int position, int removed, int added)
{
    // A change of format reports its characters as removed and added again.
    if (m_isEditing || removed == added)
        return;
    // For 4 characters at 10 replaced by 1, a place at 20 moves to 17, one at 12 falls to 11, the
    // end of the new text, and one at 10 stays. A pure insertion exactly at a place pushes it on.
    const auto follow = [=](int& place) {
        if (place >= position + removed)
            place += added - removed;
        else if (place > position)
            place = position + added;
    };
    for (TextSpan& row : m_rows) {
        follow(row.start);
        follow(row.end);
    }
}

bool BoxSelection::_editRows(const std::function<void(QTextCursor&)>& edit)
{
    if (!hasRows() || m_editor.isReadOnly())
        return false;

    const int position = m_editor.textCursor().position();
    const bool wasOnLastRow = position == m_rows.last().start || position == m_rows.last().end;
    // From the bottom up, each row leaves the places of those above as they were.
    const CursorList rows = m_rows;
    QTextCursor cursor(m_editor.document());
    int lastEnd = 0;
    int growth = 0;
    {
        const QScopedValueRollback editing(m_isEditing, true);
        const EditBlock step(m_editor.document());
        for (qsizetype index = rows.size() - 1; index >= 0; --index) {
            select(cursor, rows[index]);
            edit(cursor);
            // An edit may leave its text selected, as a change of format can, or replace it and
            // leave just a position; both cases yield the end of the edited row.
            const int end = cursor.hasSelection() ? cursor.selectionEnd() : cursor.position();
            if (index == rows.size() - 1)
                lastEnd = end;
            else
                growth += end - rows[index].end;
        }
    }
    const int target = (wasOnLastRow ? rows.last().start : lastEnd) + growth;
    m_editor.setTextCursor(selecting(m_editor.document(), target, target));
    _store();
    return true;
}

bool BoxSelection::_convert(const std::function<QString(const QString&)>& convert)
{
    if (!_editRows([&convert](QTextCursor& row) { row.insertText(convert(row.selectedText())); }))
        return false;
    // _editRows() has stored the rows again, so this copies the converted text. The conversion may
    // change its length, as "ß" becomes "SS".
    toClipboard(QClipboard::Selection);
    return true;
}
