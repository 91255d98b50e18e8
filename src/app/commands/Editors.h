#pragma once

#include "foundation/File.h"

#include <QCoreApplication>

class QWidget;

/// Starts the user's editors, and leaves them to themselves. When one does not start, the user is told in a
/// dialog over `parent` and the result is false.
class Editors
{
    Q_DECLARE_TR_FUNCTIONS(Editors)

public:
    Editors() = delete;

    /// Opens @p file in the program that the option `EDITOR` names.
    static bool edit(QWidget* parent, const File& file);

    /// Compares two files in the program that the option `DIFF_EDITOR` names.
    static bool compare(QWidget* parent, const File& first, const File& second);

private:
    static bool _start(QWidget* parent, const QString& option, const File::List& files,
                       const QString& complaint);
};
