/*
 * Converts between positions and line numbers when a paragraph may hold several lines, split by
 * line separators. Numbers come from multiplication, so each paragraph but the last must hold
 * exactly m_perBlock lines.
 */
#include "text/editor/TextLines.h"

#include "text/editor/CustomTextDocument.h"

namespace {

constexpr QChar separator = QChar::LineSeparator;

} // namespace

TextLines::TextLines(const QTextDocument& document) : m_document(document)
{
    // Read once: a later change of the document's setting goes unnoticed.
    const auto* custom = dynamic_cast<const CustomTextDocument*>(&document);
    m_perBlock = custom ? custom->linesPerBlock() : 1;
}

int TextLines::count() const
{
    const int lastBlock = m_document.blockCount() - 1;
    if (m_perBlock == 1)
        return lastBlock + 1;
    // With 100 lines per block, 3 blocks and 4 separators in the last, this gives 200 + 4 + 1 =
    // 205.
    return lastBlock * m_perBlock + static_cast<int>(m_document.lastBlock().text().count(separator)) + 1;
}

int TextLines::numberAt(int position) const
{
    const QTextBlock block = m_document.findBlock(position);
    if (m_perBlock == 1)
        return block.blockNumber();
    const qsizetype index = position - block.position();
    return firstNumberOf(block) + static_cast<int>(QStringView(block.text()).first(index).count(separator));
}

TextSpan TextLines::spanAt(int position) const
{
    const QTextBlock block = m_document.findBlock(position);
    const int start = block.position();
    if (m_perBlock == 1)
        return {start, start + block.length() - 1};

    const QString text = block.text();
    const qsizetype index = position - start;
    // Index 0 stands apart because lastIndexOf() takes -1 as the last character.
    const qsizetype first = index == 0 ? 0 : text.lastIndexOf(separator, index - 1) + 1;
    const qsizetype end = text.indexOf(separator, index);
    return {start + static_cast<int>(first), start + static_cast<int>(end < 0 ? text.size() : end)};
}

std::optional<TextSpan> TextLines::span(int number) const
{
    const QTextBlock block = m_document.findBlockByNumber(number / m_perBlock);
    // The sign needs its own test: -1 / 100 is 0, a valid block.
    if (number < 0 || !block.isValid())
        return {};
    if (m_perBlock == 1)
        return spanAt(block.position());

    const QString text = block.text();
    qsizetype start = 0;
    for (int line = 0; line < number % m_perBlock; ++line) {
        // A missing separator gives -1 + 1 = 0, which means that the block has too few lines.
        start = text.indexOf(separator, start) + 1;
        if (start == 0)
            return {};
    }
    return spanAt(block.position() + static_cast<int>(start));
}

bool TextLines::startsLine(const QTextBlock& block, const QTextLine& line) const
{
    const int start = line.textStart();
    // A wrapped row counts only if a separator precedes it.
    return start == 0 ||
           (m_perBlock > 1 && m_document.characterAt(block.position() + start - 1) == separator);
}
