/*
 * Turns typed text or single words into a list, of which run() starts the first as a program and
 * passes on the rest.
 */
#include "foundation/Command.h"

#include "foundation/DebugOutput.h"

#include <QProcess>

Command& Command::operator<<(const QString& argument)
{
    append(argument);
    return *this;
}

Command& Command::operator<<(const QStringList& arguments)
{
    append(arguments);
    return *this;
}

QStringList Command::parse(const QString& text)
{
    DebugOutput::write("Command::parse.\n");

    QStringList words;
    bool quoted = false;
    for (const QString& piece : text.split(u'"')) {
        // Pieces alternate between unquoted and quoted: a "b c" d gives the words a, b c and d. A
        // quote left open reaches to the end of the text.
        if (!quoted)
            words += piece.simplified().split(u' ', Qt::SkipEmptyParts);
        else if (!piece.isEmpty())
            words += piece;
        quoted = !quoted;
    }

    for (const QString& word : std::as_const(words))
        DebugOutput::trace(1, "Command::parse - \"", word, '"');
    return words;
}

bool Command::run(const QString& directory) const
{
    DebugOutput::write("Command::run.\n");
    // first() needs an element, hence the test before it.
    return !isEmpty() && QProcess::startDetached(first(), mid(1), directory);
}
