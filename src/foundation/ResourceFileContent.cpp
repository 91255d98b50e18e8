#include "foundation/ResourceFileContent.h"

#include "foundation/XmlNames.h"
#include "foundation/XmlReader.h"

#include <QBuffer>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Walks over markup, one construct at a time, without looking into what it holds.
class Scanner
{
public:
    enum Kind
    {
        Broken,
        Comment,
        Other, ///< A CDATA section, a processing instruction or a document type declaration.
        StartTag,
        EmptyTag,
        EndTag
    };

    explicit Scanner(const QByteArray& bytes) : m_bytes(bytes) {}

    [[nodiscard]] qsizetype position() const { return m_position; }
    [[nodiscard]] bool atEnd() const { return m_position >= m_bytes.size(); }
    [[nodiscard]] QByteArray name() const { return m_name; }

    /// Moves to the next markup. Returns whether there is any, and tells whether the text before it is blank.
    bool skipText(bool& blank)
    {
        const qsizetype next = m_bytes.indexOf('<', m_position);
        const qsizetype end = next < 0 ? m_bytes.size() : next;
        blank = true;
        for (qsizetype at = m_position; at < end && blank; ++at)
            blank = isBlank(m_bytes[at]);
        m_position = end;
        return next >= 0;
    }

    /// Reads the markup at the current '<'.
    Kind read()
    {
        const QByteArrayView rest = QByteArrayView(m_bytes).sliced(m_position);
        if (rest.startsWith("<!--"))
            return _skipPast("-->", 4) ? Comment : Broken;
        if (rest.startsWith("<![CDATA["))
            return _skipPast("]]>", 9) ? Other : Broken;
        if (rest.startsWith("<?"))
            return _skipPast("?>", 2) ? Other : Broken;
        if (rest.startsWith("<!"))
            return _skipDeclaration() ? Other : Broken;
        if (rest.startsWith("</"))
            return _readTag(2) == StartTag ? EndTag : Broken;
        return _readTag(1);
    }

private:
    bool _skipPast(const char* end, qsizetype from)
    {
        const qsizetype at = m_bytes.indexOf(end, m_position + from);
        if (at < 0)
            return false;
        m_position = at + qstrlen(end);
        return true;
    }

    /// A document type declaration may hold brackets and quoted text.
    bool _skipDeclaration()
    {
        int brackets = 0;
        const qsizetype end = _findUnquoted(m_position + 2, [&](char c) {
            brackets += c == '[' ? 1 : c == ']' ? -1 : 0;
            return c == '>' && brackets <= 0;
        });
        if (end < 0)
            return false;
        m_position = end + 1;
        return true;
    }

    Kind _readTag(qsizetype nameStart)
    {
        const qsizetype start = m_position + nameStart;
        qsizetype at = start;
        while (at < m_bytes.size() && !isBlank(m_bytes[at]) && m_bytes[at] != '>' && m_bytes[at] != '/')
            ++at;
        if (at == start)
            return Broken;
        m_name = m_bytes.sliced(start, at - start);

        // A '>' may stand in a quoted value, but a '<' may not.
        const qsizetype end = _findUnquoted(at, [](char c) { return c == '<' || c == '>'; });
        if (end < 0 || m_bytes[end] == '<')
            return Broken;
        m_position = end + 1;
        return m_bytes[end - 1] == '/' ? EmptyTag : StartTag;
    }

    /// Returns the position of the first byte from @p at on, outside quoted text, for which @p isEnd holds;
    /// -1 when there is none.
    template <class Predicate>
    [[nodiscard]] qsizetype _findUnquoted(qsizetype at, Predicate isEnd) const
    {
        for (char quote = 0; at < m_bytes.size(); ++at) {
            const char c = m_bytes[at];
            if (quote)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (isEnd(c))
                return at;
        }
        return -1;
    }

    const QByteArray& m_bytes;
    qsizetype m_position = 0;
    QByteArray m_name;
};

/// Tells whether @p bytes parse to their end.
bool parses(const QByteArray& bytes)
{
    XmlReader reader(bytes);
    while (!reader.atEnd()) {
        if (!reader.readThrough())
            return false;
    }
    return !reader.hasError();
}

/// Moves over an element whose start tag has just been read. Returns false when it is broken or too deep.
bool skipElement(Scanner& scanner)
{
    for (int depth = 1; depth > 0;) {
        bool blank = true;
        if (!scanner.skipText(blank))
            return false;
        switch (scanner.read()) {
        case Scanner::Broken:
            return false;
        case Scanner::StartTag:
            // The pieces lie one below the top element, which is not counted.
            if (++depth > XmlReader::maximumDepth)
                return false;
            break;
        case Scanner::EmptyTag:
            if (depth + 1 > XmlReader::maximumDepth)
                return false;
            break;
        case Scanner::EndTag:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

ResourceFileContent::ResourceFileContent()
    : m_topTag(XmlNames::resources), m_startTag('<' + XmlNames::resources.toUtf8() + '>')
{}

std::optional<ResourceFileContent> ResourceFileContent::split(const QByteArray& bytes)
{
    ResourceFileContent content;
    content.m_bytes = bytes;
    Scanner scanner(content.m_bytes);
    const auto piece = [&](qsizetype start) {
        return QByteArray::fromRawData(content.m_bytes.constData() + start, scanner.position() - start);
    };

    // Up to the top element: a declaration, comments and instructions.
    Scanner::Kind kind = Scanner::Other;
    qsizetype topStart = 0;
    while (kind == Scanner::Other || kind == Scanner::Comment) {
        bool blank = true;
        const bool found = scanner.skipText(blank);
        if (!found || !blank)
            return std::nullopt;
        topStart = scanner.position();
        kind = scanner.read();
    }
    if (kind != Scanner::StartTag && kind != Scanner::EmptyTag)
        return std::nullopt;

    const QByteArray name = scanner.name();
    content.m_topTag = QString::fromUtf8(name);
    content.m_startTag = piece(topStart);
    if (kind == Scanner::EmptyTag)
        content.m_startTag = content.m_startTag.chopped(2) + '>';
    const QByteArray prologue = content.m_bytes.left(scanner.position());
    if (!parses(kind == Scanner::EmptyTag ? prologue : prologue + "</" + name + '>'))
        return std::nullopt;

    for (bool closed = kind == Scanner::EmptyTag; !closed;) {
        bool blank = true;
        if (!scanner.skipText(blank))
            return std::nullopt;
        const qsizetype start = scanner.position();
        switch (scanner.read()) {
        case Scanner::Broken:
            return std::nullopt;
        case Scanner::Comment:
            content.m_pieces.push_back({{}, piece(start)});
            break;
        case Scanner::EmptyTag:
            content.m_pieces.push_back({QString::fromUtf8(scanner.name()), piece(start)});
            break;
        case Scanner::StartTag: {
            const QString tag = QString::fromUtf8(scanner.name());
            if (!skipElement(scanner))
                return std::nullopt;
            content.m_pieces.push_back({tag, piece(start)});
            break;
        }
        case Scanner::EndTag:
            if (scanner.name() != name)
                return std::nullopt;
            closed = true;
            break;
        default:
            break;
        }
    }
    content.m_whole =
        QByteArray::fromRawData(content.m_bytes.constData() + topStart, scanner.position() - topStart);

    // After it, only comments and instructions.
    if (!parses("<_/>" + content.m_bytes.sliced(scanner.position())))
        return std::nullopt;
    return content;
}

ResourceFileContent::Piece* ResourceFileContent::find(const QString& tag)
{
    for (Piece& piece : m_pieces) {
        if (piece.tag == tag)
            return &piece;
    }
    return nullptr;
}

bool ResourceFileContent::check(Piece& piece)
{
    if (piece.isChecked || piece.isDropped)
        return true;

    // A comment alone is no document.
    QByteArray bytes = piece.tag.isEmpty() ? "<_>" + piece.bytes + "</_>" : piece.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlReader reader(&buffer);
    while (!reader.atEnd() && reader.readThrough())
        ;
    piece.isChecked = !reader.hasError();
    return piece.isChecked;
}

void ResourceFileContent::compact()
{
    for (Piece& piece : m_pieces)
        piece.bytes = QByteArray(piece.bytes.constData(), piece.bytes.size());
    m_startTag = QByteArray(m_startTag.constData(), m_startTag.size());
    // Only a file of an earlier version, that is just one owner's element, is read whole.
    m_whole =
        m_topTag == XmlNames::resources ? QByteArray() : QByteArray(m_whole.constData(), m_whole.size());
    m_bytes.clear();
}

void ResourceFileContent::rebuild(const QString& topTag, const QByteArray& startTag,
                                  std::vector<Piece> pieces)
{
    m_topTag = topTag;
    m_startTag = startTag;
    m_pieces = std::move(pieces);
    m_whole.clear();
    compact();
}

bool ResourceFileContent::leaveOnDisk(qsizetype largest)
{
    bool left = false;
    for (Piece& piece : m_pieces) {
        if (piece.bytes.size() <= largest)
            continue;
        piece.offset = piece.bytes.constData() - m_bytes.constData();
        piece.length = piece.bytes.size();
        piece.bytes = QByteArray();
        piece.isOnDisk = left = true;
    }
    compact();
    return left;
}
