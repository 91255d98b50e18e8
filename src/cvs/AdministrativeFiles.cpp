#include "cvs/AdministrativeFiles.h"

#include "cvs/parsers/LineBuffer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMutex>

namespace {

std::optional<QStringList> readLines(const File& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;

    LineBuffer buffer;
    const QStringList lines = buffer.feed(file.readAll());
    return lines + buffer.takeRest();
}

std::optional<QString> readFirstLine(const File& name)
{
    const auto lines = readLines(name);
    return lines ? std::optional(lines->value(0).trimmed()) : std::nullopt;
}

QByteArray digestOf(const QStringList& names)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : names) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(name.utf16()), name.size() * 2));
        hash.addData("/"); // No name holds one.
    }
    return hash.result();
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

std::optional<QStringList> AdministrativeFiles::entries() const
{
    const auto lines = readLines(_file("Entries"));
    if (!lines)
        return std::nullopt;

    // "/name/revision/..." for a file, "D/name/..." for a subdirectory.
    QStringList entries;
    for (const QString& line : *lines) {
        const qsizetype start = line.indexOf(u'/') + 1;
        if (start > 0)
            entries.append(line.mid(start, line.indexOf(u'/', start) - start));
    }
    return entries;
}

std::shared_ptr<const QSet<QString>> AdministrativeFiles::entryNames() const
{
    // Several owners ask for the set of one large directory (the browser, the revisions, each status),
    // and each copy would cost about 90 bytes a name. The last set read is watched, not kept.
    static QMutex mutex;
    static QByteArray lastDigest;
    static std::weak_ptr<const QSet<QString>> last;

    const auto names = entries();
    if (!names)
        return nullptr;

    const QByteArray digest = digestOf(*names);
    const QMutexLocker lock(&mutex);
    if (auto shared = last.lock(); shared && digest == lastDigest)
        return shared;

    auto set = std::make_shared<const QSet<QString>>(names->begin(), names->end());
    last = set;
    lastDigest = digest;
    return set;
}

File AdministrativeFiles::_file(const char* name) const
{
    return File(name).addPath("CVS").addPath(m_directory);
}
