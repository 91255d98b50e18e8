#pragma once

#include "text/editor/Cursors.h"

#include <QTextBlock>
#include <QTextLayout>

#include <optional>

/// A document seen as the lines that its user counts, which need not be its paragraphs: a document may keep
/// several lines in one paragraph (see CustomTextDocument::linesPerBlock()), which costs far less memory
/// than a paragraph for each. Lines are counted from 0; a span of a line leaves out its line break.
class TextLines
{
public:
    explicit TextLines(const QTextDocument& document);

    /// The line breaks plus one: an empty last line counts, as an empty paragraph does.
    [[nodiscard]] int count() const;

    [[nodiscard]] int numberAt(int position) const;
    [[nodiscard]] int firstNumberOf(const QTextBlock& block) const
    {
        return block.blockNumber() * m_perBlock;
    }
    [[nodiscard]] TextSpan spanAt(int position) const;

    /// Nothing past the last line.
    [[nodiscard]] std::optional<TextSpan> span(int number) const;

    /// Whether @p line, laid out in @p block, is the first on screen of a line of the text.
    [[nodiscard]] bool startsLine(const QTextBlock& block, const QTextLine& line) const;

private:
    const QTextDocument& m_document;
    int m_perBlock;
};
