#pragma once

#include "foundation/Counter.h"

#include <QStringList>

/// The program as it was called, followed by its arguments.
class CommandLineArguments : public QStringList, private Counter
{
public:
    CommandLineArguments() : CommandLineArguments(QStringList()) {}
    CommandLineArguments(const QStringList& arguments);

    /// Takes the arguments of `main`, except the empty ones.
    CommandLineArguments(int argc, const char* const* argv);

    using QStringList::count;

    /// Returns the arguments in the local 8-bit encoding.
    [[nodiscard]] QByteArrayList argv() const;
};
