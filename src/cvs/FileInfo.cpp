/*
 * Pairs a file's details with its cvs status and the time the record was made, and converts all
 * this to and from XML attributes. Status and details have separate paths: the status is set
 * directly, while the details wait behind a flag until update() or updateFrom() reads them. Giving
 * the record another file raises that flag again.
 */
#include "cvs/FileInfo.h"

#include "foundation/DebugOutput.h"
#include "foundation/TimeStamp.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

const QString statusAttribute = QStringLiteral("Status");
const QString creationAttribute = QStringLiteral("Creation");

} // namespace

FileInfo::FileInfo(const File& file, int type, Status status)
    : BaseFileInfo(file, type), Counter("FileInfo"), m_creation(TimeStamp::now().unixTime()), m_status(status)
{}

// The status stays at the empty set of flags, which is UNKNOWN. With the flag down, update() won't
// read the details again.
FileInfo::FileInfo(const BaseFileInfo& record)
    : BaseFileInfo(record),
      Counter("FileInfo"),
      m_creation(TimeStamp::now().unixTime()),
      m_needsRefresh(false)
{}

// A missing or unreadable number becomes 0, so such a record has status UNKNOWN or counts as older
// than any fresh one. The details still wait for update().
FileInfo::FileInfo(const QXmlStreamAttributes& attributes)
    : BaseFileInfo(attributes),
      Counter("FileInfo"),
      m_creation(attributes.value(creationAttribute).toLongLong()),
      m_status(Status::fromInt(attributes.value(statusAttribute).toUInt()))
{
    DebugOutput::write("FileInfo::FileInfo (dom).\n");

    // The stored type includes the status, with which this record would equal no fresh one of its file.
    setType(baseType() & baseTypeMask);
}

QXmlStreamAttributes FileInfo::xmlAttributes() const
{
    DebugOutput::write("FileInfo::DomElement.\n");
    QXmlStreamAttributes attributes = BaseFileInfo::xmlAttributes();
    attributes.append(statusAttribute, QString::number(m_status.toInt()));
    attributes.append(creationAttribute, QString::number(m_creation));
    return attributes;
}

QString FileInfo::statusText(Status status)
{
    static constexpr std::array<std::pair<StatusFlag, const char*>, 9> texts = {{
        {UP_TO_DATE, QT_TRANSLATE_NOOP("QObject", "Up to date")},
        {LOCALLY_MODIFIED, QT_TRANSLATE_NOOP("QObject", "Needs commit (modified locally)")},
        {LOCALLY_ADDED, QT_TRANSLATE_NOOP("QObject", "Needs commit (new file)")},
        {LOCALLY_REMOVED, QT_TRANSLATE_NOOP("QObject", "Needs commit (removed locally)")},
        {REMOTELY_MODIFIED, QT_TRANSLATE_NOOP("QObject", "Needs update (modified remotely)")},
        {REMOTELY_ADDED, QT_TRANSLATE_NOOP("QObject", "Needs update (new file in repository)")},
        {REMOTELY_REMOVED, QT_TRANSLATE_NOOP("QObject", "Needs update (removed from repository)")},
        {MERGE, QT_TRANSLATE_NOOP("QObject", "Needs merge with repository version")},
        {CONFLICT, QT_TRANSLATE_NOOP("QObject", "Conflicts with repository version")},
    }};

    QStringList phrases;
    // Flags can combine, and their phrases follow the order of the table: 0x012 gives the text for
    // LOCALLY_MODIFIED, then that for REMOTELY_MODIFIED. UNKNOWN has no bit to test and gives an
    // empty text.
    for (const auto& [flag, text] : texts) {
        if (status.testFlag(flag))
            phrases.append(QObject::tr(text));
    }
    return phrases.join(u' ');
}

void FileInfo::setFile(const File& file)
{
    BaseFileInfo::setFile(file);
    m_needsRefresh = true;
}

void FileInfo::update()
{
    // The flag drops before the read, so further calls do nothing until setFile() or
    // setNeedsRefresh() raises it.
    if (std::exchange(m_needsRefresh, false))
        BaseFileInfo::update();
}

void FileInfo::updateFrom(const FileInfo& other)
{
    // Shares its flag with update(), so whichever of the two runs first supplies the details.
    if (std::exchange(m_needsRefresh, false))
        BaseFileInfo::updateFrom(other);
}
