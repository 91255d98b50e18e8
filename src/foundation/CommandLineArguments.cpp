/*
 * Converts the arguments of a program from local 8-bit strings to QString and back.
 */
#include "foundation/CommandLineArguments.h"

#include "foundation/DebugOutput.h"

#include <span>

CommandLineArguments::CommandLineArguments(const QStringList& arguments)
    : QStringList(arguments), Counter("CommandLineArguments")
{}

CommandLineArguments::CommandLineArguments(int argc, const char* const* argv) : CommandLineArguments()
{
    DebugOutput::write("CommandLineArguments::CommandLineArguments.\n");
    for (const char* argument : std::span(argv, argc)) {
        // The pointer is tested before it is read. Dropping an empty argument moves the later ones
        // up: prog, "", x becomes prog, x.
        if (argument && *argument)
            append(QString::fromLocal8Bit(argument));
    }
}

QByteArrayList CommandLineArguments::argv() const
{
    QByteArrayList encoded;
    for (const QString& argument : *this)
        encoded.append(argument.toLocal8Bit());
    return encoded;
}
