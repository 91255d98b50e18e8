#pragma once

#include "foundation/Counter.h"

#include <QStringList>

/// A program followed by its arguments. No shell ever sees it.
class Command : public QStringList, private Counter
{
public:
    Command() : Counter("Command") {}
    explicit Command(const QStringList& words) : QStringList(words), Counter("Command") {}

    /// Splits a command line as the user types it in an option.
    explicit Command(const QString& text) : Command(parse(text)) {}

    using QStringList::count;

    /// Appends @p argument as it is.
    Command& operator<<(const QString& argument);
    Command& operator<<(const QStringList& arguments);

    /// Splits @p text at white space. A phrase in double quotes is one word, without its quotes.
    [[nodiscard]] static QStringList parse(const QString& text);

    /// Starts the program detached, in @p directory or else the current one. Returns whether it started.
    bool run(const QString& directory = {}) const;
};
