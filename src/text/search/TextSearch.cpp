/*
 * Finds and replaces one request's text in a document. Plain text goes through
 * QTextDocument::find(), an expression through a copy of the text that the constructor takes.
 * findForward() and findBackward() turn a cursor into positions and leave the search to
 * _firstMatch() and _lastMatch(). replaceIn() collects spans with _matchesWithin() and then edits
 * from front to back. Offsets in the copy are valid only until the first edit.
 */
#include "text/search/TextSearch.h"

#include "text/editor/Cursors.h"

namespace {

int startOf(const QRegularExpressionMatch& match)
{
    return static_cast<int>(match.capturedStart());
}

int endOf(const QRegularExpressionMatch& match)
{
    return static_cast<int>(match.capturedEnd());
}

} // namespace

TextSearch::TextSearch(QTextDocument& document, const TextSelection& request)
    : m_document(document), m_request(request)
{
    if (!_isExpression())
        return;

    auto options = QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    options.setFlag(QRegularExpression::CaseInsensitiveOption, !request.flag(TextSelection::CASE_SENSITIVE));
    m_expression = QRegularExpression(request.text(), options);
    // Each paragraph break becomes one line feed here, so an offset in this copy is also a
    // position in the document.
    m_text = document.toPlainText();
}

bool TextSearch::isMatch(const QTextCursor& cursor) const
{
    if (!cursor.hasSelection() || !isValid())
        return false;
    if (!_isExpression())
        return cursor.selectedText().compare(m_request.text(), m_request.caseSensitivity()) == 0;

    // Text before the offset still counts for look-behind. Without a match endOf() is -1, where no
    // selection ends. With "aa" selected in "aaa", the expression a+ ends at 3 instead of 2, so
    // the result is false.
    const auto match = m_expression.match(m_text, cursor.selectionStart(), QRegularExpression::NormalMatch,
                                          QRegularExpression::AnchorAtOffsetMatchOption);
    return endOf(match) == cursor.selectionEnd();
}

QTextCursor TextSearch::findForward(const QTextCursor& cursor, bool rewind) const
{
    int from = cursor.selectionEnd();
    if (_staysOnMatch(cursor))
        from = cursor.selectionStart();
    else if (_isExpression() && !isMatch(cursor))
        from = cursor.anchor();

    // An empty match at the cursor would be found over and over.
    const QTextCursor match = _firstMatch(from, false);
    return match.isNull() && rewind ? _firstMatch(0, true) : match;
}

QTextCursor TextSearch::findBackward(const QTextCursor& cursor, bool rewind) const
{
    const int end = m_document.characterCount() - 1;
    const int from = _isExpression() && !isMatch(cursor) ? cursor.anchor() : cursor.selectionStart();
    // To stay, a match may start at the selection's start but no later, hence the + 1, and may end
    // anywhere. Otherwise an expression's match has to end at from or before it.
    const QTextCursor match =
        _staysOnMatch(cursor) ? _lastMatch(cursor.selectionStart() + 1, end) : _lastMatch(from, from);
    return match.isNull() && rewind ? _lastMatch(end + 1, end) : match;
}

int TextSearch::replaceIn(const QList<Span>& ranges, const std::function<void(int)>& progress)
{
    // All matches are found before the first is replaced, so no replacement is ever searched.
    QList<Span> matches;
    for (const Span& range : ranges) {
        // _matchesWithin() reads the character before the end of a range, so an empty range at 0
        // must not get there.
        if (range.start < range.end)
            matches += _matchesWithin(range);
    }

    const EditBlock step(&m_document);
    int growth = 0;
    for (const Span& match : std::as_const(matches)) {
        QTextCursor cursor = selecting(&m_document, match.start + growth, match.end + growth);
        cursor.insertText(m_request.replaceText());
        // This is the sum so far, not the last difference. Replacing 4 to 6 by three characters
        // leaves the cursor at 7, so growth is 1. A match from 10 to 12 is then selected at 11 to
        // 13 and ends at 14, which makes growth 2.
        growth = cursor.position() - match.end;
        progress(match.end);
    }
    return static_cast<int>(matches.size());
}

bool TextSearch::_staysOnMatch(const QTextCursor& cursor) const
{
    return m_request.flag(TextSelection::NO_INCREMENT) && cursor.hasSelection();
}

QTextDocument::FindFlags TextSearch::_findFlags() const
{
    QTextDocument::FindFlags flags;
    flags.setFlag(QTextDocument::FindCaseSensitively, m_request.flag(TextSelection::CASE_SENSITIVE));
    flags.setFlag(QTextDocument::FindWholeWords, m_request.flag(TextSelection::ENTIRE_WORD));
    return flags;
}

QTextCursor TextSearch::_firstMatch(int from, bool acceptsEmptyAtStart) const
{
    if (!_isExpression())
        return m_document.find(m_request.text(), from, _findFlags());
    if (!isValid())
        return {};

    for (const QRegularExpressionMatch& match : m_expression.globalMatch(m_text, from)) {
        // Matches start at from or later, so only an empty one at from fails this test.
        if (acceptsEmptyAtStart || endOf(match) > from)
            return selecting(&m_document, startOf(match), endOf(match));
    }
    return {};
}

QTextCursor TextSearch::_lastMatch(int startsBefore, int endsBy) const
{
    if (!_isExpression())
        return m_document.find(m_request.text(), startsBefore, _findFlags() | QTextDocument::FindBackward);
    if (!isValid())
        return {};

    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch& match : m_expression.globalMatch(m_text)) {
        // Matches come in ascending order, so the first one beyond a limit ends the search. With
        // matches at 2 to 4 and 6 to 8 and both limits 7, the second ends too late and the first
        // is returned.
        if (startOf(match) >= startsBefore || endOf(match) > endsBy)
            break;
        last = match;
    }
    return last.hasMatch() ? selecting(&m_document, endOf(last), startOf(last)) : QTextCursor();
}

QList<TextSearch::Span> TextSearch::_matchesWithin(Span range) const
{
    QList<Span> matches;
    if (!_isExpression()) {
        for (QTextCursor match = _firstMatch(range.start, true);
             !match.isNull() && match.position() <= range.end; match = _firstMatch(match.position(), true))
            matches.append({match.anchor(), match.position()});
    } else if (isValid()) {
        // A range of whole lines ends where the next line starts, which is not a part of it.
        const int lastStart = m_text[range.end - 1] == u'\n' ? range.end - 1 : range.end;
        for (const QRegularExpressionMatch& match : m_expression.globalMatch(m_text, range.start)) {
            // For "ab\ncd" and the range 0 to 3, lastStart is 2, so the expression ^ counts at 0
            // but not at 3.
            if (startOf(match) > lastStart || endOf(match) > range.end)
                break;
            matches.append({startOf(match), endOf(match)});
        }
    }
    return matches;
}
