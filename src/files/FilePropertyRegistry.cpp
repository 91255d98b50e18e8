#include "files/FilePropertyRegistry.h"

#include <QStringList>

namespace {

/// A name's id is its position. There are only ever a handful.
QStringList& names()
{
    static QStringList list;
    return list;
}

} // namespace

int FilePropertyRegistry::get(const QString& name)
{
    if (!names().contains(name))
        names().append(name);
    return static_cast<int>(names().indexOf(name));
}

QString FilePropertyRegistry::get(int id)
{
    return names().value(id);
}
