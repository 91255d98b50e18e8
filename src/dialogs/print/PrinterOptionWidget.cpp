/*
 * Offers two groups of radio buttons and opens a preview through a borrowed helper. _addChoice()
 * builds both groups, and setHelper() checks the buttons that match the helper's settings. Clicks
 * go out as signals, so a choice reaches the preview only once a receiver has applied it to the
 * helper.
 */
#include "dialogs/print/PrinterOptionWidget.h"

#include "dialogs/print/PrintPreviewDialog.h"
#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>

PrinterOptionWidget::PrinterOptionWidget(QWidget* parent)
    : QWidget(parent), Counter("Print::PrinterOptionWidget")
{
    setWindowTitle(tr("Pages"));

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    m_orientations = _addChoice(*row, tr("Orientation"), {tr("Portrait"), tr("Landscape")});
    // idClicked comes from clicks and not from setChecked(), so setHelper() can select buttons
    // without sending the helper's own values back as changes.
    connect(m_orientations, &QButtonGroup::idClicked, this,
            [this] { emit orientationChanged(orientation()); });

    // An entry's position becomes its id and is cast to a PageMode, so the order here has to
    // follow the values of that enum.
    m_pageModes =
        _addChoice(*row, tr("Pages Per Sheet"),
                   {tr("One page per sheet"), tr("Two pages per sheet"), tr("Four pages per sheet")});
    connect(m_pageModes, &QButtonGroup::idClicked, this, [this] { emit pageModeChanged(pageMode()); });

    m_previewButton = new QPushButton(IconEngine::get(IconNames::printPreview), tr("Preview"), this);
    m_previewButton->setEnabled(false);
    layout->addWidget(m_previewButton, 0, Qt::AlignRight);
    connect(m_previewButton, &QPushButton::clicked, this, &PrinterOptionWidget::_preview);
}

void PrinterOptionWidget::setHelper(BasePrintHelper* helper)
{
    m_helper = helper;
    m_previewButton->setEnabled(helper != nullptr);
    if (!helper)
        return;

    m_orientations->button(helper->orientation())->setChecked(true);
    m_pageModes->button(helper->pageMode())->setChecked(true);
}

QPageLayout::Orientation PrinterOptionWidget::orientation() const
{
    return QPageLayout::Orientation(m_orientations->checkedId());
}

BasePrintHelper::PageMode PrinterOptionWidget::pageMode() const
{
    return BasePrintHelper::PageMode(m_pageModes->checkedId());
}

void PrinterOptionWidget::_preview()
{
    DebugOutput::write("PrinterOptionWidget::_preview");
    // The QPointer turns null when the helper is destroyed, while the button stays enabled until
    // the next setHelper().
    if (!m_helper)
        return;

    PrintPreviewDialog dialog(this, {});
    dialog.setWindowTitle(tr("Print Preview - %1").arg(QCoreApplication::applicationName()));
    dialog.setHelper(m_helper);
    dialog.hideMenu();
    dialog.exec();
}

QButtonGroup* PrinterOptionWidget::_addChoice(QBoxLayout& row, const QString& title,
                                              const QStringList& entries)
{
    auto* box = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(this);
    for (const QString& entry : entries) {
        auto* button = new QRadioButton(entry, box);
        // The group's size is taken before the button joins it, which gives the ids 0, 1, 2.
        group->addButton(button, int(group->buttons().size()));
        layout->addWidget(button);
    }
    layout->addStretch();
    // One checked button in an exclusive group keeps checkedId() from being -1. This needs at
    // least one entry.
    group->button(0)->setChecked(true);
    row.addWidget(box);
    return group;
}
