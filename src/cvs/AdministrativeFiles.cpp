#include "cvs/AdministrativeFiles.h"

#include "cvs/parsers/LineBuffer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QTimeZone>

namespace {

std::optional<QByteArray> readAll(const File& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

std::optional<QStringList> readLines(const File& name)
{
    const auto bytes = readAll(name);
    if (!bytes)
        return std::nullopt;

    LineBuffer buffer;
    const QStringList lines = buffer.feed(*bytes);
    return lines + buffer.takeRest();
}

std::optional<QString> readFirstLine(const File& name)
{
    const auto lines = readLines(name);
    return lines ? std::optional(lines->value(0).trimmed()) : std::nullopt;
}

/// Calls @p take with the name in each line of an Entries file, as its bytes, and with whether the line is
/// UTF-8; cvs writes "/name/revision/..." for a file and "D/name/..." for a subdirectory. The lines are cut
/// as a LineBuffer cuts them, and only the names are decoded: a list of the lines of a large directory
/// would cost several times the set.
template <class Take>
void forEachEntry(QByteArrayView bytes, const Take& take)
{
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        line.truncate(std::min(line.size(), LineBuffer::maximumLineLength));
        if (const qsizetype start = line.indexOf('/') + 1; start > 0) {
            const qsizetype close = line.indexOf('/', start);
            take(close < 0 ? line.sliced(start) : line.sliced(start, close - start), line.isValidUtf8());
        }
        if (end < 0)
            break;
        bytes = bytes.sliced(end + 1);
    }
}

/// The time of the last change of @p file as cvs writes it into an entry, and compares it there: cvs takes
/// a file with another time for changed, and one that a merge wrote ("Result of merge") always.
QByteArray cvsTimeStamp(const File& file)
{
    // cvs writes what asctime() makes of the time in UTC, with the day of the month padded by a blank.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(file.lastModified(), QTimeZone::utc());
    QByteArray text = QLocale::c().toString(time, u"ddd MMM dd HH:mm:ss yyyy").toLatin1();
    if (text.at(8) == '0')
        text[8] = ' ';
    return text;
}

QString decode(QByteArrayView name, bool isUtf8)
{
    return isUtf8 ? QString::fromUtf8(name) : QString::fromLatin1(name);
}

} // namespace

bool AdministrativeFiles::exist() const
{
    return m_directory.isDirectory() && _file("Root").exists() && _file("Repository").exists();
}

std::optional<QString> AdministrativeFiles::root() const
{
    return readFirstLine(_file("Root"));
}

std::optional<QString> AdministrativeFiles::repository() const
{
    return readFirstLine(_file("Repository"));
}

File AdministrativeFiles::localRepositoryDirectory() const
{
    constexpr QStringView localMethod = u":local:";
    QString top = root().value_or(QString());
    if (top.startsWith(localMethod))
        top.remove(0, localMethod.size());

    const File directory = repository().value_or(QString());
    return top.startsWith(u'/') && !directory.isEmpty() ? directory.addPath(top) : File();
}

std::shared_ptr<const QSet<QString>> AdministrativeFiles::entryNames() const
{
    // Several owners ask for the set of one large directory (the browser, the revisions, each status),
    // and each copy would cost about 90 bytes a name. The last set read is watched, not kept.
    static QMutex mutex;
    static QByteArray lastDigest;
    static std::weak_ptr<const QSet<QString>> last;

    const auto bytes = readAll(_file("Entries"));
    if (!bytes)
        return nullptr;

    // Names never hold a slash, and equal bytes decoded alike are equal names.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qsizetype count = 0;
    forEachEntry(*bytes, [&](QByteArrayView name, bool isUtf8) {
        hash.addData(name);
        hash.addData(isUtf8 ? QByteArrayView("/u") : QByteArrayView("/l"));
        ++count;
    });
    const QByteArray digest = hash.result();

    const QMutexLocker lock(&mutex);
    if (auto shared = last.lock(); shared && digest == lastDigest)
        return shared;

    QSet<QString> names;
    names.reserve(count);
    forEachEntry(*bytes, [&](QByteArrayView name, bool isUtf8) { names.insert(decode(name, isUtf8)); });
    auto set = std::make_shared<const QSet<QString>>(std::move(names));
    last = set;
    lastDigest = digest;
    return set;
}

QStringView AdministrativeFiles::withoutTrailingBlanks(QStringView name)
{
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

QSet<QString> AdministrativeFiles::lookalikeEntryNames() const
{
    const auto bytes = readAll(_file("Entries"));
    if (!bytes)
        return {};

    QSet<QString> unpadded;
    forEachEntry(*bytes, [&](QByteArrayView name, bool isUtf8) {
        if (name.endsWith(' '))
            unpadded.insert(withoutTrailingBlanks(decode(name, isUtf8)).toString());
    });
    QSet<QString> lookalikes;
    if (unpadded.isEmpty())
        return lookalikes;
    forEachEntry(*bytes, [&](QByteArrayView name, bool isUtf8) {
        if (QString decoded = decode(name, isUtf8);
            unpadded.contains(withoutTrailingBlanks(decoded).toString()))
            lookalikes.insert(std::move(decoded));
    });
    return lookalikes;
}

QHash<QString, AdministrativeFiles::Unsaved> AdministrativeFiles::unsaved(const QStringList& names) const
{
    // cvs writes "/name/revision/time stamp/..." for a file, with the revision "0" for one that is added, and
    // "D/name/..." for a subdirectory.
    QHash<QString, QByteArray> timeStamps;
    if (const auto bytes = readAll(_file("Entries"))) {
        for (const QByteArray& line : bytes->split('\n')) {
            const QList<QByteArray> fields = line.split('/');
            if (fields.size() > 3 && fields[0].isEmpty() && fields[2] != "0")
                timeStamps.insert(decode(fields[1], line.isValidUtf8()), fields[3]);
        }
    }

    QHash<QString, Unsaved> unsaved;
    for (const QString& name : names) {
        const File file = File(name).addPath(m_directory);
        if (!file.exists())
            continue;
        if (const auto entry = timeStamps.constFind(name); entry == timeStamps.cend())
            unsaved.insert(name, Unsaved::WHOLE_FILE);
        else if (*entry != cvsTimeStamp(file))
            unsaved.insert(name, Unsaved::CHANGES);
    }
    return unsaved;
}

File AdministrativeFiles::_file(const char* name) const
{
    return File(name).addPath("CVS").addPath(m_directory);
}
