#pragma once

#include "framework/CustomDialog.h"

class BrowsedLineEditor;
class CustomComboBox;

/// Asks where to export a document as HTML, and with which command to open it.
/// The commands that have been used are kept in the option HTML_COMMAND.
class HtmlDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit HtmlDialog(QWidget* parent);

    [[nodiscard]] QString file() const;
    [[nodiscard]] QString command() const;

    /// Offers one more command.
    void addCommand(const QString& command);

    /// Takes @p widgets over as tabs below the command, each under its window title.
    void setOptionWidgets(const QList<QWidget*>& widgets);

private slots:
    void _browseCommand();
    void _saveCommands();

private:
    BrowsedLineEditor* m_fileEditor;
    CustomComboBox* m_commandBox;
};
