#include "framework/DockWidget.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "framework/BaseMainWindow.h"
#include "framework/WidgetMonitor.h"
#include "widgets/ScrollObject.h"

#include <QAction>
#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

void addTightLayout(QWidget* widget)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins({});
    layout->setSpacing(0);
}

/// What fills the panel below its title. The main window sizes a panel by the hint of this widget.
class MainWidget : public QWidget
{
public:
    MainWidget(QWidget* parent, const QString& optionName) : QWidget(parent), m_monitor(this)
    {
        m_monitor.setOptionName(optionName);
        addTightLayout(this);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        const QSize stored = m_monitor.sizeHint();
        return stored.isValid() ? stored : QWidget::sizeHint();
    }

    [[nodiscard]] bool hasStoredSize() const { return m_monitor.sizeHint().isValid(); }

private:
    WidgetMonitor m_monitor;
};

QWidget* makeScrollArea(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameStyle(QFrame::NoFrame);
    new ScrollObject(area);
    return area;
}

QWidget* makePlainContainer(QWidget* parent)
{
    auto* container = new QWidget(parent);
    addTightLayout(container);
    return container;
}

void discard(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}

} // namespace

DockWidget::DockWidget(const QString& title, QWidget* parent, const QString& optionName)
    : QDockWidget(title, parent), m_optionName(optionName)
{
    DebugOutput::write("DockWidget::DockWidget.\n");
    setObjectName(optionName);
    _installActions();
    setWidget(new MainWidget(this, optionName));
    setUseScrollArea(false);
    Singleton::followConfiguration(this, &DockWidget::_updateConfiguration);
}

bool DockWidget::hasStoredSize() const
{
    return static_cast<const MainWidget*>(widget())->hasStoredSize();
}

void DockWidget::setMainWidget(QWidget* widget)
{
    DebugOutput::write("DockWidget::setMainWidget.\n");
    _releaseMainWidget();
    discard(m_mainWidget);
    m_mainWidget = widget;
    _embedMainWidget();
}

void DockWidget::setUseScrollArea(bool value)
{
    DebugOutput::trace(1, "DockWidget::setUseScrollArea - value: ", int(value));
    if (m_container && value == (_scrollArea() != nullptr))
        return;

    _releaseMainWidget();
    discard(m_container);
    m_container = value ? makeScrollArea(widget()) : makePlainContainer(widget());
    widget()->layout()->addWidget(m_container);
    _embedMainWidget();
}

void DockWidget::setLocked(bool value)
{
    DebugOutput::trace(1, "DockWidget::setLocked - value: ", int(value));
    if (value == m_locked)
        return;

    m_locked = value;
    setFeatures(value ? NoDockWidgetFeatures : DockWidgetClosable | DockWidgetMovable);
    _updateFloatable();
}

void DockWidget::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        m_visibilityAction->setChecked(false);
}

void DockWidget::_installActions()
{
    DebugOutput::write("DockWidget::_installActions.\n");
    m_visibilityAction = new QAction(windowTitle(), this);
    m_visibilityAction->setCheckable(true);
    m_visibilityAction->setChecked(true);
    connect(m_visibilityAction, &QAction::toggled, this, &DockWidget::_toggleVisibility);

    if (!m_optionName.isEmpty() && !OptionStore::get().contains(m_optionName))
        OptionStore::get().set<bool>(m_optionName, true);
}

void DockWidget::_toggleVisibility(bool state)
{
    DebugOutput::trace(1, "DockWidget::_toggleVisibility - name: ", m_optionName, " state: ", int(state));
    if (!m_optionName.isEmpty())
        OptionStore::get().set<bool>(m_optionName, state);

    // A floating panel would otherwise come up before its window.
    if (!state || (parentWidget() && parentWidget()->isVisible()))
        setVisible(state);
}

void DockWidget::_updateConfiguration()
{
    DebugOutput::write("DockWidget::_updateConfiguration.\n");
    const Options& options = OptionStore::get();

    const auto* mainWindow = qobject_cast<BaseMainWindow*>(window());
    if (mainWindow && options.contains(mainWindow->lockPanelsOptionName()))
        setLocked(options.get<bool>(mainWindow->lockPanelsOptionName()));

    if (options.contains(m_optionName))
        m_visibilityAction->setChecked(options.get<bool>(m_optionName));

    _updateFloatable();
}

void DockWidget::_updateFloatable()
{
    const bool floatable = !m_locked && OptionStore::get().get<bool>("FLOATABLE_DOCK_WIDGETS_ENABLED");
    setFeatures(features().setFlag(DockWidgetFloatable, floatable));
}

QScrollArea* DockWidget::_scrollArea() const
{
    return qobject_cast<QScrollArea*>(m_container);
}

void DockWidget::_embedMainWidget()
{
    if (!m_mainWidget)
        return;

    if (QScrollArea* area = _scrollArea())
        area->setWidget(m_mainWidget);
    else
        m_container->layout()->addWidget(m_mainWidget);
}

void DockWidget::_releaseMainWidget()
{
    // A scroll area would go on sizing the widget, and delete it at once when given another.
    if (QScrollArea* area = _scrollArea())
        area->takeWidget();
}
