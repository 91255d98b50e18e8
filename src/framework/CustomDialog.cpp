/*
 * Lays out a dialog as a column: the caller's area, which takes the spare height, then an optional
 * line and the row of buttons. The flags decide which parts are made, and the buttons end the
 * dialog through accept() and reject().
 */
#include "framework/CustomDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

namespace {

constexpr int spacing = 5;
constexpr QMargins windowMargins(10, 10, 10, 10);
constexpr QMargins buttonMargins(5, 5, 5, 5);

} // namespace

CustomDialog::CustomDialog(QWidget* parent, Flags flags, Qt::WindowFlags windowFlags)
    : BaseDialog(parent, windowFlags),
      Counter("CustomDialog"),
      m_mainLayout(new QVBoxLayout),
      m_buttonLayout(new QHBoxLayout)
{
    DebugOutput::write("CustomDialog::CustomDialog.\n");

    // This layout belongs to the dialog and takes over the two inner ones, which were created
    // without a parent, through addLayout().
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(spacing);
    layout->setContentsMargins(windowMargins);

    m_mainLayout->setSpacing(spacing);
    layout->addLayout(m_mainLayout, 1);

    if (flags.testFlag(Separator)) {
        m_separator = new QFrame(this);
        m_separator->setFrameShape(QFrame::HLine);
        m_separator->setFrameShadow(QFrame::Sunken);
        layout->addWidget(m_separator);
    }

    m_buttonLayout->setSpacing(spacing);
    // The stretch comes first and pushes the buttons added after it to the end of the row.
    m_buttonLayout->addStretch(1);
    layout->addLayout(m_buttonLayout);

    if (flags.testFlag(OkButton)) {
        // A lone button reads "Close" but still accepts, so exec() returns Accepted.
        m_okButton = flags.testFlag(CancelButton) ? _addButton(IconNames::dialogOk, tr("Ok"))
                                                  : _addButton(IconNames::dialogClose, tr("Close"));
        m_okButton->setDefault(true);
        connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    }

    if (flags.testFlag(CancelButton)) {
        m_cancelButton = _addButton(IconNames::dialogCancel, tr("Cancel"));
        m_cancelButton->setShortcut(Qt::Key_Escape);
        connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    }
}

void CustomDialog::_removeMargins()
{
    layout()->setContentsMargins({});
    layout()->setSpacing(0);
    m_mainLayout->setSpacing(0);
    // The buttons get a margin of their own because the window's margin, which kept them off the
    // edge, is gone.
    m_buttonLayout->setContentsMargins(buttonMargins);
}

QPushButton* CustomDialog::_addButton(const QString& iconName, const QString& text)
{
    auto* button = new QPushButton(IconEngine::get(iconName), text, this);
    m_buttonLayout->addWidget(button);
    return button;
}
