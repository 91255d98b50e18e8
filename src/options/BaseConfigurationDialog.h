#pragma once

#include "dialogs/TabbedDialog.h"
#include "options/StandardPages.h"
#include "options/widgets/OptionWidgetList.h"

class QPushButton;

/// A dialog of pages with option widgets, and the buttons that move their values into the option table.
///
/// "Apply" and "Reset" are enabled just while the widgets differ from the table. Once the dialog has
/// changed the table, "Cancel" returns to it as it was when the dialog was built.
class BaseConfigurationDialog : public TabbedDialog, public OptionWidgetList
{
    Q_OBJECT

public:
    enum Page
    {
        Base = 0x1,
        List = 0x4,
        TextEdition = 0x8,
        Animations = 0x10
    };

    enum TextEditionPart
    {
        TabEmulation = 0x20,
        ParagraphHighlight = 0x40,
        Margins = 0x80,
        TextEditionOptions = 0x100,
        AllTextEdition = TabEmulation | ParagraphHighlight | Margins | TextEditionOptions
    };

    /// Builds and reads the standard pages that @p pages names. Without any, that is left to the caller.
    explicit BaseConfigurationDialog(QWidget* parent, int pages = 0);

    // Each of these fills the page that it is given, or else a new one, and returns the last box that it
    // made.

    QWidget* baseConfiguration(QWidget* page, int pages) { return m_pages.baseConfiguration(page, pages); }
    QWidget* listConfiguration(QWidget* page = nullptr) { return m_pages.listConfiguration(page); }
    QWidget* animationConfiguration(QWidget* page = nullptr) { return m_pages.animationConfiguration(page); }
    QWidget* textEditConfiguration(QWidget* page = nullptr, int parts = AllTextEdition)
    {
        return m_pages.textEditConfiguration(page, parts);
    }

    using OptionWidgetList::read;
    /// Shows the values of the option table.
    void read();

signals:
    void modified();

    // One for each button, emitted after the dialog has done its part.
    void apply();
    void ok();
    void cancel();
    void reset();
    void restoreDefaults();

    /// The dialog has changed the option table.
    void configurationChanged();

private:
    using Step = void (BaseConfigurationDialog::*)();

    QPushButton* _addButton(const QString& iconName, const QString& text, const QString& toolTip,
                            std::initializer_list<Step> steps);
    void _addButtons();

    void debugModification(const OptionWidget& member) const override;
    bool _checkModified();

    void _apply();
    void _save();
    void _cancel();
    void _reset();
    void _restoreDefaults();
    [[nodiscard]] bool _confirmDefaults();
    void _showReplacedTable();

    const Options m_backup;
    bool m_tableChanged = false;
    StandardPages m_pages{*this};
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_resetButton = nullptr;
};
