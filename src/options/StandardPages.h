#pragma once

#include <QObject>

class BaseConfigurationDialog;
class CustomDialog;
class IconThemeDialog;
class OptionForm;

/// Builds the library's own pages of a BaseConfigurationDialog, and runs the two dialogs that they open.
/// The public functions are those of the dialog.
class StandardPages : public QObject
{
    Q_OBJECT

public:
    explicit StandardPages(BaseConfigurationDialog& dialog) : m_dialog(dialog) {}

    QWidget* baseConfiguration(QWidget* page, int flags);
    QWidget* listConfiguration(QWidget* page);
    QWidget* textEditConfiguration(QWidget* page, int parts);
    QWidget* animationConfiguration(QWidget* page);

private:
    [[nodiscard]] QWidget* _addPage(const QString& iconName, const QString& title,
                                    const QString& description);

    /// Returns the form of a new page, or, when there is a @p page already, of a new group on that.
    [[nodiscard]] OptionForm _section(QWidget* page, const QString& iconName, const QString& title,
                                      const QString& description);

    void _fillGeneral(OptionForm form);

    // Each of these returns the box that it has filled.
    static QWidget* _fillFonts(OptionForm form);
    static QWidget* _fillTabEmulation(OptionForm form);
    static QWidget* _fillHighlight(OptionForm form);
    static QWidget* _fillMargin(OptionForm form);
    static QWidget* _fillTextOptions(OptionForm form);

    void _editPixmapPathList();
    void _editIconTheme();

    BaseConfigurationDialog& m_dialog;
    CustomDialog* m_pixmapPathDialog = nullptr;
    IconThemeDialog* m_iconThemeDialog = nullptr;
};
