#include "cvs/CvsRoot.h"

#include <QRegularExpression>

namespace {

/// Captures the method and the user that stand before a password.
const QRegularExpression& login()
{
    static const QRegularExpression expression("^(:[^:]+:[^:@/]*):.+@");
    return expression;
}

} // namespace

QString CvsRoot::masked(QString root)
{
    return root.replace(login(), "\\1:***@");
}

QString CvsRoot::withoutPassword(QString root)
{
    return root.replace(login(), "\\1@");
}
