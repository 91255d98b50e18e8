#pragma once

#include "foundation/Counter.h"

#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>

/// Turns a burst of changes into one report for each directory, half a second after the first change.
class FileSystemWatcher : public QFileSystemWatcher, private Counter
{
    Q_OBJECT

public:
    explicit FileSystemWatcher(QObject* parent = nullptr);

signals:
    void directoryChangedDelayed(const QString& directory);

private:
    void _addModifiedDirectory(const QString& directory);
    void _report();

    QStringList m_modifiedDirectories;
    QTimer m_timer;
};
