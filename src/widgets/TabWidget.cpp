#include "widgets/TabWidget.h"

#include "foundation/DebugOutput.h"
#include "widgets/PopupLook.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QSizeGrip>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int margin = 5;
constexpr int spacing = 2;

class InvisibleSizeGrip : public QSizeGrip
{
public:
    using QSizeGrip::QSizeGrip;

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

TabWidget::TabWidget(QTabWidget* tabWidget)
    : Counter("TabWidget"),
      m_tabWidget(tabWidget),
      m_control(new DetachControl(this)),
      m_main(new QWidget(this)),
      m_sizeGrip(new InvisibleSizeGrip(this))
{
    DebugOutput::write("TabWidget::TabWidget.\n");
    PopupLook::prepare(*this);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* contents = new QVBoxLayout(m_main);
    contents->setContentsMargins(margin, margin, margin, margin);
    contents->setSpacing(spacing);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(m_main, 0, 0);
    grid->addWidget(m_sizeGrip, 0, 0, Qt::AlignBottom | Qt::AlignRight);
    m_sizeGrip->hide();

    staysOnTopAction().setToolTip(tr("Keep window above all others"));
    connect(m_control, &DetachControl::toggleRequested, this, &TabWidget::_toggleDock);
    connect(tabWidget, &QObject::destroyed, this, [this] {
        if (isDetached())
            delete this;
    });
}

void TabWidget::closeEvent(QCloseEvent* event)
{
    DebugOutput::write("TabWidget::closeEvent.\n");
    // Quitting closes every window, and gives up at the first that refuses.
    if (isDetached() && !event->spontaneous())
        return event->accept();

    // The window manager's close puts the page back.
    event->ignore();
    // Attaching destroys the native window, which is still delivering this event.
    if (isDetached())
        QMetaObject::invokeMethod(this, &TabWidget::_attach, Qt::QueuedConnection);
}

void TabWidget::paintEvent(QPaintEvent*)
{
    if (isDetached())
        PopupLook::paint(*this);
}

void TabWidget::resizeEvent(QResizeEvent*)
{
    PopupLook::updateMask(*this);
}

void TabWidget::_toggleDock()
{
    DebugOutput::write("TabWidget::_toggleDock.\n");
    if (parentWidget())
        _detach();
    else
        _attach();
}

void TabWidget::_attach()
{
    if (parentWidget())
        return;

    m_control->setDetached(false);
    m_sizeGrip->hide();
    const int index =
        m_tabWidget->insertTab(m_tab.index, this, m_tab.icon, m_title.isEmpty() ? m_tab.text : m_title);
    m_tabWidget->setTabToolTip(index, m_tab.toolTip);
    m_tabWidget->setCurrentIndex(index);
    emit attached();
}

void TabWidget::_detach()
{
    const int index = m_tabWidget->indexOf(this);
    m_tab = {index, m_tabWidget->tabText(index), m_tabWidget->tabToolTip(index), m_tabWidget->tabIcon(index)};
    const QRect place(parentWidget()->mapToGlobal(QPoint()), parentWidget()->size());

    m_tabWidget->removeTab(index);
    setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    setGeometry(place);
    setWindowTitle(m_title.isEmpty() ? m_tab.text : m_title);
    m_control->setDetached(true);
    m_sizeGrip->show();
    show();
    emit detached();
}
