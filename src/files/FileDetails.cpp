#include "files/FileDetails.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Remembers the names of owners or groups, each of which may take a network request to look up.
class NameCache
{
public:
    explicit NameCache(QString (File::*lookUp)() const) : m_lookUp(lookUp) {}

    /// @p example is a file that belongs to @p id.
    QString name(uint id, const File& example)
    {
        const QMutexLocker lock(&m_mutex);
        if (const auto known = m_names.constFind(id); known != m_names.cend())
            return *known;

        // The example may have gone in the meantime, and then tells nothing about the id.
        const QString name = (example.*m_lookUp)();
        if (example.exists())
            m_names.insert(id, name);
        return name;
    }

private:
    QString (File::*m_lookUp)() const;
    QMutex m_mutex;
    QHash<uint, QString> m_names;
};

std::vector<gid_t> groupsOfProcess()
{
    std::vector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    groups.resize(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0));
    groups.push_back(getegid());
    return groups;
}

QFile::Permissions permissionsOf(const struct stat& status)
{
    static const uid_t self = geteuid();
    static const std::vector<gid_t> groups = groupsOfProcess();

    const uint owner = (status.st_mode & S_IRWXU) >> 6;
    const uint group = (status.st_mode & S_IRWXG) >> 3;
    const uint others = status.st_mode & S_IRWXO;

    uint user = others;
    if (self == 0)
        user = R_OK | W_OK | (S_ISDIR(status.st_mode) ? X_OK : (owner | group | others) & X_OK);
    else if (self == status.st_uid)
        user = owner;
    else if (std::ranges::find(groups, status.st_gid) != groups.end())
        user = group;

    // Qt gives each triple a hexadecimal digit.
    return QFile::Permissions::fromInt(owner << 12 | user << 8 | group << 4 | others);
}

} // namespace

FileDetails FileDetails::read(const File& file)
{
    static NameCache users(&File::userName);
    static NameCache groups(&File::groupName);

    FileDetails details;
    const QByteArray name = QFile::encodeName(file);
    struct stat status = {};
    if (lstat(name.constData(), &status) != 0)
        return details;

    details.isLink = S_ISLNK(status.st_mode);
    if (details.isLink && stat(name.constData(), &status) != 0)
        return details;

    details.exists = true;
    details.isDirectory = S_ISDIR(status.st_mode);
    details.size = status.st_size;
    details.lastModified = status.st_mtime;
    details.user = users.name(status.st_uid, file);
    details.group = groups.name(status.st_gid, file);
    details.permissions = permissionsOf(status);
    return details;
}
