#pragma once

#include "framework/CustomDialog.h"

class BasePrintHelper;
class QPrintPreviewWidget;

namespace Print {
class NavigationWidget;
class OptionMenu;
} // namespace Print

/// Shows what a print helper would print, between a menu of its options and a page navigator.
class PrintPreviewDialog : public CustomDialog
{
    Q_OBJECT

public:
    /// An OK button, if @p flags ask for one, reads "Print ...".
    explicit PrintPreviewDialog(QWidget* parent, Flags flags = {OkButton, CancelButton});

    /// Previews through @p helper, which stays the caller's.
    void setHelper(BasePrintHelper* helper);

public slots:
    void showMenu();
    void hideMenu();

private slots:
    void _updatePage();

private:
    Print::OptionMenu* m_optionMenu;
    QPrintPreviewWidget* m_preview;
    Print::NavigationWidget* m_navigator;
};
