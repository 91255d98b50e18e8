/*
 * Numbers the commands and interprets their positional arguments by type. The table of translated
 * names is shared by all commands and filled separately.
 */
#include "cvs/CvsCommand.h"

#include "foundation/DebugOutput.h"

#include <QHash>
#include <QObject>

namespace {

// Real ids count up from 0, far from the highest value, which marks a default-made command.
CvsCommand::Id nextId = 0;

QHash<int, QString>& names()
{
    static QHash<int, QString> table;
    return table;
}

} // namespace

CvsCommand::CvsCommand(Type type) : Counter("CvsCommand"), m_id(nextId++), m_type(type) {}

CvsCommand& CvsCommand::operator<<(const QString& argument)
{
    m_arguments.append(argument);
    return *this;
}

QStringList CvsCommand::files() const
{
    // These types operate on no list of files. Otherwise an update of {dir, a, b} gives {a, b},
    // and a commit of {dir, comment, a} gives {a}.
    if (m_type & (LOG | CHECKOUT | REVISION_CHECKOUT))
        return {};
    return m_arguments.mid(m_type == COMMIT ? 2 : 1);
}

QString CvsCommand::commentFile() const
{
    return m_type == COMMIT ? m_arguments.value(1) : QString();
}

QString CvsCommand::name(Type type)
{
    DebugOutput::write("CvsCommand::name.\n");
    return names().value(type);
}

void CvsCommand::initializeNames()
{
    DebugOutput::write("CvsCommand::initializeNames.\n");
    names() = {
        {LOG, QObject::tr("cvs log")},
        {STATUS, QObject::tr("cvs status")},
        {FAKE_UPDATE, QObject::tr("cvs -n update")},
        {CHECKOUT, QObject::tr("cvs checkout")},
        {UPDATE, QObject::tr("cvs update")},
        {ADD, QObject::tr("cvs add")},
        {REMOVE, QObject::tr("cvs remove")},
        {COMMIT, QObject::tr("cvs commit")},
        {REVISION_CHECKOUT, QObject::tr("cvs checkout")},
    };
}
