#pragma once

#include <QString>

/// A repository's root may read ":pserver:user:password@host:/path". These keep that password out of what
/// is shown and stored.
namespace CvsRoot {

/// Returns @p root with asterisks in place of its password.
[[nodiscard]] QString masked(QString root);

/// Returns a root that names the same repository, and leaves the password to `cvs login`.
[[nodiscard]] QString withoutPassword(QString root);

} // namespace CvsRoot
