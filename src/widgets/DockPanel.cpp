/*
 * Moves one frame with the contents back and forth between a panel and a frameless window of its
 * own. A toggleRequested() from the DetachControl reaches _toggleDock(), which picks _attach() or
 * _detach() by the state the control holds, and each of them updates that state. The frame is not
 * rebuilt: adding it to the other layout gives it a new parent. The window exists, hidden, from
 * construction on, so detaching only has to fill, place and show it. The check states of the
 * actions are read from the option store, under names that start with the option name.
 */
#include "widgets/DockPanel.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "widgets/PopupLook.h"
#include "widgets/QtUtil.h"
#include "widgets/WidgetDragMonitor.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int spacing = 5;
constexpr int attachedFrameStyle = int(QFrame::StyledPanel) | int(QFrame::Raised);
constexpr auto staysOnTopSuffix = "_STAYS_ON_TOP";
constexpr auto stickySuffix = "_STICKY";

class LocalWidget : public QFrame, public Counter
{
public:
    explicit LocalWidget(QWidget* parent) : QFrame(parent), Counter("Private::LocalWidget") {}
};

/// The floating window. Closing it from the window manager attaches the panel again.
class LocalDockWidget : public QWidget, public Counter
{
public:
    explicit LocalDockWidget(DetachControl* control)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          Counter("Private::LocalDockWidget"),
          m_control(control)
    {
        PopupLook::prepare(*this);
        // Without this, Qt would count the floating window when it decides whether the last window
        // has been closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        // The monitor sees the window's own events this way too, before the window handles them.
        installEventFilter(&control->dragMonitor());
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Quitting closes every window, and gives up at the first that refuses.
        if (!event->spontaneous())
            return;
        // The window stays open for now. Hiding it is left to _attach(), once the frame has moved
        // back.
        event->ignore();
        if (m_control->isDetached())
            m_control->detachAction().trigger();
    }

    void paintEvent(QPaintEvent*) override { PopupLook::paint(*this); }
    void resizeEvent(QResizeEvent*) override { PopupLook::updateMask(*this); }

private:
    DetachControl* m_control;
};

QVBoxLayout* tightLayout(QWidget* widget)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

} // namespace

// Each initialiser needs the one before it: the control takes the frame, the window takes the
// control, and the title takes the window as its parent. The members must therefore keep their
// order in the class.
DockPanel::DockPanel(QWidget* parent)
    : QWidget(parent),
      Counter("DockPanel"),
      m_main(new LocalWidget(this)),
      m_panelLayout(new QVBoxLayout(m_main)),
      m_control(new DetachControl(m_main)),
      m_window(std::make_unique<LocalDockWidget>(m_control)),
      m_titleLabel(new QLabel(m_window.get()))
{
    DebugOutput::write("DockPanel::DockPanel.\n");
    m_main->setFrameStyle(attachedFrameStyle);
    m_panelLayout->setContentsMargins(spacing, spacing, spacing, spacing);
    m_panelLayout->setSpacing(spacing);
    tightLayout(this)->addWidget(m_main);

    m_titleLabel->setAlignment(Qt::AlignHCenter);
    m_titleLabel->setFont(QtUtil::titleFont(m_titleLabel->font()));
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_window->setWindowIcon(windowIcon());
    QVBoxLayout* windowLayout = tightLayout(m_window.get());
    // _detach() counts this gap and the title as the height above the contents, so anything added
    // here must be counted there as well.
    windowLayout->addSpacing(spacing);
    windowLayout->addWidget(m_titleLabel);

    staysOnTopAction().setToolTip(tr("Keep window on top of all others"));
    connect(m_control, &DetachControl::toggleRequested, this, &DockPanel::_toggleDock);
    connect(m_control, &DetachControl::staysOnTopApplied, this, &DockPanel::_saveStaysOnTop);
    Singleton::followConfiguration(this, &DockPanel::_updateConfiguration);
}

// If the panel is detached, the frame is a child of the window at this point and is deleted along
// with it.
DockPanel::~DockPanel()
{
    DebugOutput::write("DockPanel::~DockPanel.\n");
}

void DockPanel::setOptionName(const QString& name)
{
    m_optionName = name;
    // The constructor had no name to read options with, so they are read here.
    _updateConfiguration();
}

void DockPanel::hideEvent(QHideEvent* event)
{
    emit visibilityChanged(false);
    QWidget::hideEvent(event);
}

void DockPanel::_toggleDock()
{
    DebugOutput::write("DockPanel::_toggleDock.\n");
    if (isDetached())
        _attach();
    else
        _detach();
}

void DockPanel::_attach()
{
    m_control->setDetached(false);
    m_main->setFrameStyle(attachedFrameStyle);
    layout()->addWidget(m_main);
    // A widget becomes hidden when its parent changes, so it has to be shown again.
    m_main->show();
    m_window->hide();

    emit attached(true);
    emit attached();
}

void DockPanel::_detach()
{
    // The contents keep their place on the screen, and the title appears above them.
    const QRect place(m_main->mapToGlobal(QPoint()), m_main->size());
    // The title may never have been laid out, so its hint stands in for its height. With a hint of
    // 16, contents of 300 x 150 at (100, 200) get a window of 300 x 171 at (100, 179).
    const int titleHeight = spacing + m_titleLabel->sizeHint().height();

    m_main->setFrameStyle(QFrame::NoFrame);
    m_window->layout()->addWidget(m_main);
    m_main->show();
    // The frame is inside the window by now, which setDetached() requires.
    m_control->setDetached(true);
    m_window->setGeometry(place.adjusted(0, -titleHeight, 0, 0));
    m_window->show();

    // The signals come last, so their slots find the move complete and isDetached() up to date.
    emit attached(false);
    emit detached();
}

void DockPanel::_saveStaysOnTop(bool staysOnTop)
{
    if (!m_optionName.isEmpty())
        OptionStore::get().set<bool>(m_optionName + staysOnTopSuffix, staysOnTop);
}

void DockPanel::_updateConfiguration()
{
    DebugOutput::write("DockPanel::_updateConfiguration.\n");
    if (m_optionName.isEmpty())
        return;

    // An option that was never stored leaves its action as it is, instead of unchecking it.
    const auto restore = [](QAction& action, const QString& option) {
        if (OptionStore::get().contains(option))
            action.setChecked(OptionStore::get().get<bool>(option));
    };
    restore(staysOnTopAction(), m_optionName + staysOnTopSuffix);
    restore(stickyAction(), m_optionName + stickySuffix);
}
