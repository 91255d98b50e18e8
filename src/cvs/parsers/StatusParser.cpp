#include "cvs/parsers/StatusParser.h"

#include "cvs/AdministrativeFiles.h"

#include <QHash>

#include <utility>

namespace {

constexpr QStringView fileKey = u"File: ";
constexpr QStringView statusKey = u"Status: ";
constexpr QStringView missingMark = u"no file ";
constexpr QStringView repositoryKey = u"Repository revision:";
constexpr QStringView historySuffix = u",v";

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

/// Returns the name of the file whose history lies at the end of @p line, if it tells one: cvs writes
/// "Repository revision:", a tab, the revision, a tab and the path of the history, which ends in ",v".
QString nameInRepository(QStringView line)
{
    const qsizetype key = line.indexOf(repositoryKey);
    const qsizetype tab = key < 0 ? -1 : line.indexOf(u'\t', key + repositoryKey.size() + 1);
    if (tab < 0 || !line.endsWith(historySuffix))
        return {};
    const QStringView path = line.sliced(tab + 1).chopped(historySuffix.size());
    return path.sliced(path.lastIndexOf(u'/') + 1).toString();
}

} // namespace

StatusParser::StatusParser(const File& directory, std::shared_ptr<const QSet<QString>> entries,
                           const QStringList& operands)
    : m_directory(directory),
      m_entries(entries ? std::move(entries) : std::make_shared<const QSet<QString>>()),
      m_hasOperands(!operands.isEmpty())
{
    for (const QString& entry : *m_entries) {
        if (entry.endsWith(u' '))
            m_padded.insert(AdministrativeFiles::withoutTrailingBlanks(entry).toString());
    }
    for (const QString& operand : operands) {
        if (operand.endsWith(u' '))
            m_padded.insert(AdministrativeFiles::withoutTrailingBlanks(operand).toString());
    }
    if (m_padded.isEmpty())
        return;
    for (const QString& operand : operands) {
        if (m_padded.contains(AdministrativeFiles::withoutTrailingBlanks(operand).toString()))
            m_lookalikeOperands.append(operand);
    }
}

void StatusParser::_parseLine(const QString& line, Report& report)
{
    if (!line.startsWith(fileKey)) {
        if (m_pending && line.contains(repositoryKey))
            _settle(nameInRepository(line), report);
        return;
    }
    _settle({}, report);

    // The last one, as the name may hold the key too.
    const QStringView rest = QStringView(line).sliced(fileKey.size());
    const qsizetype keyPosition = rest.lastIndexOf(statusKey);
    if (keyPosition < 0)
        return;

    const Field field = fieldOf(rest.first(keyPosition));
    const QStringView text = rest.sliced(keyPosition + statusKey.size()).trimmed();
    if (field.blanks > 0 && m_padded.contains(field.name.toString()))
        m_pending = Pending{field.name.toString(), field.blanks, text.toString()};
    else
        _report(field.name.toString(), text, report);
}

void StatusParser::_parseEnd(Report& report)
{
    _settle({}, report);
}

void StatusParser::_report(const QString& name, QStringView statusText, Report& report)
{
    if (!_isLocalName(name))
        return;

    // Of 10,000 names, hardly one looks like another, and remembering them all would cost 1 MiB.
    if (!m_padded.isEmpty() && m_padded.contains(AdministrativeFiles::withoutTrailingBlanks(name).toString()))
        m_reported.insert(name);
    report.records.append(_record(m_directory, name, statusOf(statusText)));
    report.messages.append(statusText).append(u" - ").append(name).append(u'\n');
}

void StatusParser::_settle(const QString& fromRepository, Report& report)
{
    if (!m_pending)
        return;

    const Pending line = *std::exchange(m_pending, std::nullopt);
    const bool fits = AdministrativeFiles::withoutTrailingBlanks(fromRepository) == line.name &&
                      fromRepository.size() <= line.name.size() + line.blanks;
    _report(fits ? fromRepository : _unpadded(line), line.statusText, report);
}

QString StatusParser::_unpadded(const Pending& line) const
{
    const qsizetype longest = line.name.size() + line.blanks;
    for (const QString& operand : m_lookalikeOperands) {
        if (operand.size() <= longest && AdministrativeFiles::withoutTrailingBlanks(operand) == line.name &&
            !m_reported.contains(operand))
            return operand;
    }
    if (m_hasOperands)
        return line.name;

    QString candidate = line.name;
    for (; candidate.size() <= longest; candidate.append(u' ')) {
        if (m_entries->contains(candidate) && !m_reported.contains(candidate))
            return candidate;
    }
    return line.name;
}
