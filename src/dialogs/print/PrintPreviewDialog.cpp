/*
 * Joins an option menu, Qt's preview widget and a page navigator. The preview emits
 * paintRequested() when it needs its pages, whereupon the helper paints them and reports their
 * count to the navigator. A changed option goes to the helper and then makes the preview ask
 * again. Page numbers travel both ways between navigator and preview. The painting side is
 * connected only by setHelper().
 */
#include "dialogs/print/PrintPreviewDialog.h"

#include "dialogs/print/NavigationWidget.h"
#include "dialogs/print/OptionMenu.h"
#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QShortcut>

namespace {

constexpr QSize initialSize(600, 700);

} // namespace

PrintPreviewDialog::PrintPreviewDialog(QWidget* parent, Flags flags)
    : CustomDialog(parent, flags),
      m_optionMenu(new Print::OptionMenu(this)),
      m_preview(new QPrintPreviewWidget(this)),
      m_navigator(new Print::NavigationWidget(this))
{
    DebugOutput::write("PrintPreviewDialog::PrintPreviewDialog.\n");
    resize(initialSize);
    setOptionName("PRINT_PREVIEW_DIALOG");

    _removeMargins();
    mainLayout()->addWidget(m_optionMenu);
    mainLayout()->addWidget(m_preview, 1);
    mainLayout()->addWidget(m_navigator, 0, Qt::AlignCenter);

    m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(m_navigator, &Print::NavigationWidget::pageChanged, m_preview,
            &QPrintPreviewWidget::setCurrentPage);
    // Scrolling is observed at the view inside the preview widget. If there is no such view, the
    // navigator does not follow it.
    if (auto* view = m_preview->findChild<QGraphicsView*>()) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PrintPreviewDialog::_updatePage);
    }

    // The flags decide which buttons exist, so there may be none to relabel.
    if (okButton()) {
        okButton()->setText(tr("Print ..."));
        okButton()->setIcon(IconEngine::get(IconNames::print));
    }
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
}

void PrintPreviewDialog::setHelper(BasePrintHelper* helper)
{
    DebugOutput::write("PrintPreviewDialog::setHelper.\n");
    using Print::OptionMenu;

    // The menu starts from the helper's values, so the checked entries match the first painting.
    m_optionMenu->setOrientation(helper->orientation());
    m_optionMenu->setPageMode(helper->pageMode());

    // The helper learns of a change before it is asked to paint again.
    connect(m_optionMenu, &OptionMenu::orientationChanged, helper, &BasePrintHelper::setOrientation);
    connect(m_optionMenu, &OptionMenu::pageModeChanged, helper, &BasePrintHelper::setPageMode);
    // Qt calls slots in the order of connection; connected earlier, these would repaint with the
    // old value.
    connect(m_optionMenu, &OptionMenu::orientationChanged, m_preview, &QPrintPreviewWidget::updatePreview);
    connect(m_optionMenu, &OptionMenu::pageModeChanged, m_preview, &QPrintPreviewWidget::updatePreview);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, helper, &BasePrintHelper::print);
    connect(helper, &BasePrintHelper::pageCountChanged, m_navigator, &Print::NavigationWidget::setPages);
}

void PrintPreviewDialog::showMenu()
{
    m_optionMenu->show();
}

void PrintPreviewDialog::hideMenu()
{
    m_optionMenu->hide();
}

void PrintPreviewDialog::_updatePage()
{
    // setPage() emits nothing, so scrolling is not answered by another page turn.
    m_navigator->setPage(m_preview->currentPage());
}
