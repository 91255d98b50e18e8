#pragma once

#include "cvs/FileInfo.h"

#include <QCoreApplication>

class DirectoryContents;
class QAction;
class QWidget;
class BaseContextMenu;

/// The actions of the file browser: how they look, and when they can be used. The browser connects them.
struct FileBrowserActions
{
    Q_DECLARE_TR_FUNCTIONS(FileBrowserActions)

public:
    /// Makes the actions as those of @p owner.
    explicit FileBrowserActions(QWidget& owner);

    /// Enables and words the actions that work on the @p selection, which is among @p contents.
    void update(const FileInfo::List& selection, const DirectoryContents& contents) const;

    /// Appends those that a context menu offers.
    void addTo(BaseContextMenu& menu) const;

    QAction* showHiddenFiles;
    QAction* edit;
    QAction* deleteFiles;
    QAction* previousDirectory;
    QAction* nextDirectory;
    QAction* parentDirectory;
    QAction* homeDirectory;
    QAction* cvsCheckOut;
    QAction* cvsUpdate;
    QAction* cvsAdd;
    QAction* cvsRemove;
    QAction* cvsCommit;
    QAction* cvsUpdateDirectory;
    QAction* cvsCommitDirectory;
    QAction* fileProperties;
};
