#include "cvs/parsers/StatusParser.h"

#include <QHash>

namespace {

constexpr QStringView fileKey = u"File: ";
constexpr QStringView statusKey = u"Status: ";
constexpr QStringView missingMark = u"no file ";

/// cvs fills shorter names up to this with blanks.
constexpr qsizetype nameWidth = 17;

FileInfo::Status statusOf(QStringView text)
{
    static const QHash<QStringView, FileInfo::StatusFlag> statuses = {
        {u"Up-to-date", FileInfo::UP_TO_DATE},
        {u"Locally Modified", FileInfo::LOCALLY_MODIFIED},
        {u"Locally Added", FileInfo::LOCALLY_ADDED},
        {u"Locally Removed", FileInfo::LOCALLY_REMOVED},
        {u"Needs Patch", FileInfo::REMOTELY_MODIFIED},
        {u"Needs Checkout", FileInfo::REMOTELY_ADDED},
        {u"Entry Invalid", FileInfo::REMOTELY_REMOVED},
        {u"Needs Merge", FileInfo::MERGE},
        {u"Unresolved Conflict", FileInfo::CONFLICT},
        {u"File had conflicts on merge", FileInfo::CONFLICT},
        {u"File had Conflicts on Merge", FileInfo::CONFLICT},
    };
    return statuses.value(text, FileInfo::UNKNOWN);
}

/// The name in a field, which is all that stands between the two keys.
struct Field
{
    QStringView name;
    qsizetype blanks = 0; ///< How many of the blanks after the name may be padding.
};

Field fieldOf(QStringView field)
{
    // Two tabs follow a missing file and one any other, which may well be called "no file z".
    if (field.startsWith(missingMark) && field.endsWith(u"\t\t"))
        return {field.sliced(missingMark.size()).chopped(2)};

    if (!field.endsWith(u'\t'))
        return {(field.startsWith(missingMark) ? field.sliced(missingMark.size()) : field).trimmed()};

    Field padded{field.chopped(1)};
    if (padded.name.size() <= nameWidth) {
        while (padded.name.endsWith(u' ')) {
            padded.name.chop(1);
            ++padded.blanks;
        }
    }
    return padded;
}

QStringView withoutTrailingBlanks(QStringView name)
{
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

} // namespace

StatusParser::StatusParser(const File& directory, std::shared_ptr<const QSet<QString>> entries)
    : m_directory(directory),
      m_entries(entries ? std::move(entries) : std::make_shared<const QSet<QString>>())
{
    for (const QString& entry : *m_entries) {
        if (entry.endsWith(u' '))
            m_padded.insert(withoutTrailingBlanks(entry).toString());
    }
}

void StatusParser::_parseLine(const QString& line, Report& report)
{
    if (!line.startsWith(fileKey))
        return;

    // The last one, as the name may hold the key too.
    const QStringView rest = QStringView(line).sliced(fileKey.size());
    const qsizetype keyPosition = rest.lastIndexOf(statusKey);
    if (keyPosition < 0)
        return;

    const Field field = fieldOf(rest.first(keyPosition));
    const QString name = field.blanks > 0 ? _unpadded(field.name, field.blanks) : field.name.toString();
    const QStringView text = rest.sliced(keyPosition + statusKey.size()).trimmed();
    if (!_isLocalName(name))
        return;

    // Of 10,000 names, hardly one looks like another, and remembering them all would cost 1 MiB.
    if (!m_padded.isEmpty() && m_padded.contains(withoutTrailingBlanks(name).toString()) &&
        m_entries->contains(name))
        m_reported.insert(name);
    report.records.append(_record(m_directory, name, statusOf(text)));
    report.messages.append(text).append(u" - ").append(name).append(u'\n');
}

QString StatusParser::_unpadded(QStringView name, qsizetype blanks) const
{
    QString candidate = name.toString();
    for (qsizetype added = 0; added <= blanks; ++added, candidate.append(u' ')) {
        if (m_entries->contains(candidate) && !m_reported.contains(candidate))
            return candidate;
    }
    return name.toString();
}
