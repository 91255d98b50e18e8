#pragma once

#include "options/BaseConfigurationDialog.h"

class FileList;
class OptionForm;

/// The program's settings: the library's general pages, and five of its own.
class ConfigurationDialog : public BaseConfigurationDialog
{
    Q_OBJECT

public:
    ConfigurationDialog(QWidget* parent, FileList& recentFiles);

signals:
    /// The user wants the caches emptied now, however the dialog is closed.
    void clearCache();

private:
    [[nodiscard]] OptionForm _addForm(const QString& iconName, const QString& title,
                                      const QString& description, bool expand = false);

    void _addAppearancePage();
    void _addToolTipsPage();
    void _addRecentFilesPage(FileList& recentFiles);
    void _addCachePage();
    void _addApplicationsPage();

    void _clearCache();
};
