#pragma once

#include <QString>

/// Text for the terminal that is shown whatever the debug level. Each text is written in one piece, as it
/// is, and at once.
namespace Console {

void print(const QString& text);
void printError(const QString& text);

} // namespace Console
