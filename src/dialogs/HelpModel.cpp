/*
 * Gives the view a topic's label as display text, and an empty QVariant for another role or an
 * invalid index.
 */
#include "dialogs/HelpModel.h"

#include "foundation/DebugOutput.h"

namespace Base {

HelpModel::HelpModel(QObject* parent) : ListModel(parent), Counter("HelpModel")
{
    DebugOutput::write("HelpModel::HelpModel.\n");
}

QVariant HelpModel::data(const QModelIndex& index, int role) const
{
    return index.isValid() && role == Qt::DisplayRole ? get(index).label() : QVariant();
}

} // namespace Base
