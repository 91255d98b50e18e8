/*
 * Turns queued commands into table cells: an icon and name, an id and the first argument as path.
 * Storage and row signals come from the list model below; add() and remove() pass commands on to
 * it, and a change of configuration resets the model.
 */
#include "app/commands/CvsCommandModel.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

namespace {

// Types without a case of their own, such as a status, share the icon of the default branch.
QString iconName(CvsCommand::Type type)
{
    switch (type) {
    case CvsCommand::CHECKOUT:
    case CvsCommand::REVISION_CHECKOUT:
        return IconNames::remotelyAdded;
    case CvsCommand::ADD:
        return IconNames::locallyAdded;
    case CvsCommand::REMOVE:
        return IconNames::locallyRemoved;
    case CvsCommand::COMMIT:
        return IconNames::locallyModified;
    default:
        return IconNames::remotelyModified;
    }
}

} // namespace

CvsCommandModel::CvsCommandModel(QObject* parent) : ListModel(parent), Counter("CvsCommandModel")
{
    DebugOutput::write("CvsCommandModel::CvsCommandModel.\n");
    Singleton::followConfiguration(this, &CvsCommandModel::_updateConfiguration);
}

QVariant CvsCommandModel::data(const QModelIndex& index, int role) const
{
    DebugOutput::write("CvsCommandModel::data.\n");
    if (!contains(index))
        return {};

    const CvsCommand& command = valueAt(index);
    // Only the command column has an icon. Other roles and columns go on to the display text or
    // yield nothing.
    if (role == Qt::DecorationRole && index.column() == COMMAND)
        return IconEngine::get(iconName(command.type()));
    if (role != Qt::DisplayRole)
        return {};

    switch (index.column()) {
    case ID:
        return command.id();
    case COMMAND:
        return command.name();
    default:
        // A command without arguments shows an empty path, since there is no argument 0 to read.
        return command.argumentCount() > 0 ? command.argument(0) : QString();
    }
}

QVariant CvsCommandModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles stand in the order of Column. A section outside 0 to 2 gives an invalid value,
    // not a failure.
    return QVariantList{tr("Id"), tr("Command"), tr("Path")}.value(section);
}

void CvsCommandModel::add(const CvsCommand& command)
{
    DebugOutput::write("CvsCommandModel::add.\n");
    ListModel::add(command);
}

void CvsCommandModel::remove(const CvsCommand& command)
{
    DebugOutput::write("CvsCommandModel::remove.\n");
    // A command that is not in the list is ignored, so removing one twice does no harm.
    if (index(command).isValid())
        ListModel::remove(command);
}

void CvsCommandModel::_updateConfiguration()
{
    DebugOutput::write("CvsCommandModel::_updateConfiguration.\n");

    // The icon theme may be another one now: the views have to ask again.
    beginResetModel();
    endResetModel();
}
