/*
 * Lays out a list above a button row, and takes a new snapshot whenever the added button is
 * clicked. Subclasses set the model on the list and fill it in _fillModel().
 */
#include "debug/DiagnosticDialog.h"

#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "views/AnimatedTreeView.h"

DiagnosticDialog::DiagnosticDialog(QWidget* parent, const QString& updateText)
    : CustomDialog(parent, OkButton, Qt::Window), m_list(new AnimatedTreeView(this))
{
    _removeMargins();
    mainLayout()->addWidget(m_list);

    auto* button = new QPushButton(IconEngine::get(IconNames::reload), updateText, this);
    // Otherwise the Enter key could trigger this button, as push buttons in a dialog are
    // auto-default.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &DiagnosticDialog::update);
    buttonLayout()->insertWidget(1, button);
}

// Hides QWidget::update(), which is not virtual: through a QWidget pointer the same call would
// only schedule a repaint.
void DiagnosticDialog::update()
{
    _fillModel();
    m_list->resizeColumns();
}
