#include "framework/DetailsDialog.h"

#include "foundation/DebugOutput.h"

#include <QLabel>

DetailsDialog::DetailsDialog(QWidget* parent, Flags flags, Qt::WindowFlags windowFlags)
    : CustomDialog(parent, flags, windowFlags)
{}

void DetailsDialog::setDetails(QWidget* widget)
{
    DebugOutput::write("DetailsDialog::setDetails.\n");

    if (m_details) {
        m_details->hide();
        m_details->deleteLater();
    }

    if (!m_detailsLabel) {
        m_detailsLabel = new QLabel(tr("<a href='details'>details...</a>"), this);
        m_detailsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mainLayout()->addWidget(m_detailsLabel);
        connect(m_detailsLabel, &QLabel::linkActivated, this, &DetailsDialog::showDetails);
    }

    m_details = widget;
    mainLayout()->addWidget(widget, 1);
    _setDetailsVisible(false);
}

void DetailsDialog::toggleDetails(bool show)
{
    DebugOutput::write("toggleDetails::showDetails.\n");
    if (!m_details)
        return;

    if (show && m_details->isHidden())
        m_collapsedSize = size();
    _setDetailsVisible(show);
    adjustSize();

    // The stored size is the one without the details, and has no room for them.
    if (show)
        resize(size().expandedTo(QDialog::sizeHint()));
    _setTransientSize(show ? (size() - m_collapsedSize).expandedTo({0, 0}) : QSize(0, 0));
}

void DetailsDialog::_setDetailsVisible(bool visible)
{
    m_details->setVisible(visible);
    m_detailsLabel->setHidden(visible);
    if (hasSeparator())
        separator()->setHidden(visible);
}
