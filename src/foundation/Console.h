#pragma once

#include <QString>

/// Text for the terminal that is shown whatever the debug level. Each text is written in one piece, as it
/// is, and at once. A text that standard output does not take is remembered, so that an answer that nobody
/// can read does not pass for given.
namespace Console {

/// Keeps standard output and standard error closed to writing where the caller closed them. Their numbers
/// would otherwise go to the next files or pipes that the process opens, and what is meant for the caller
/// would be written into those. To be called before anything is opened.
void holdClosedStreams();

void print(const QString& text);
void printError(const QString& text);

/// Returns the error of the first text that standard output did not take whole since the last call, or 0.
[[nodiscard]] int takeOutputError();

} // namespace Console
