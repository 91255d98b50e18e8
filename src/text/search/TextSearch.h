#pragma once

#include "text/TextSelection.h"
#include "text/editor/Cursors.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

/// One search request carried out on a document, without any widget. Use it once: it does not follow edits.
///
/// An expression is always matched against the whole text, so `^`, `$` and word boundaries mean the same
/// wherever the search starts.
class TextSearch
{
public:
    TextSearch(QTextDocument& document, const TextSelection& request);

    /// False for an expression that does not compile, which then matches nothing.
    [[nodiscard]] bool isValid() const { return !_isExpression() || m_expression.isValid(); }

    /// Whether @p cursor selects exactly a match.
    [[nodiscard]] bool isMatch(const QTextCursor& cursor) const;

    /// These select the nearest match from @p cursor on, or return a null cursor. With @p rewind they go on
    /// at the other end of the document.
    [[nodiscard]] QTextCursor findForward(const QTextCursor& cursor, bool rewind) const;
    [[nodiscard]] QTextCursor findBackward(const QTextCursor& cursor, bool rewind) const;

    using Span = TextSpan;

    /// Replaces, as one step of Undo, the matches that lie within @p ranges, which are in the order of the
    /// text. Returns their number. @p progress gets the former end of each.
    int replaceIn(const QList<Span>& ranges, const std::function<void(int)>& progress);

private:
    [[nodiscard]] bool _isExpression() const { return m_request.flag(TextSelection::REGEXP); }
    [[nodiscard]] bool _staysOnMatch(const QTextCursor& cursor) const;
    [[nodiscard]] QTextDocument::FindFlags _findFlags() const;
    [[nodiscard]] QTextCursor _firstMatch(int from, bool acceptsEmptyAtStart) const;
    [[nodiscard]] QTextCursor _lastMatch(int startsBefore, int endsBy) const;
    [[nodiscard]] QList<Span> _matchesWithin(Span range) const;

    QTextDocument& m_document;
    TextSelection m_request;

    /// Both are empty in a search for plain text.
    QRegularExpression m_expression;
    QString m_text;
};
