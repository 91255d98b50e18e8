#pragma once

#include <QString>

/// Numbers the names of FileRecord properties in the order of their first use. Main thread only.
namespace FilePropertyRegistry {

/// Returns the id of @p name; a new name gets the next one.
[[nodiscard]] int get(const QString& name);

/// Returns the name that has @p id.
[[nodiscard]] QString get(int id);

} // namespace FilePropertyRegistry
