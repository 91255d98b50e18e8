#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QObject>

#include <set>

/// Remembers the temporary files made during a run, so that they can be offered for removal at its end.
class ScratchFileMonitor : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit ScratchFileMonitor(QObject* parent = nullptr);

public slots:
    /// Remembers a scratch file, or a directory made to hold some.
    void add(const File& file);

    /// Asks which of the remaining files to remove and removes them, then the directories left empty.
    void deleteScratchFiles();

private:
    std::set<File> m_files;
};
