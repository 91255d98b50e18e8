/*
 * Keeps a tool bar's visibility in the option of its name, and its area in the option of that name
 * with "_LOCATION" added. The visibility action joins the two sides: it shows and hides the bar,
 * and the bar's own show and hide events update it, so both ways end in the stored option. A
 * configuration change applies the look and the stored place again. Restoring the place needs both
 * an option name and a QMainWindow as the parent.
 */
#include "framework/CustomToolBar.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "framework/BaseMainWindow.h"
#include "widgets/ToolButtonOptions.h"

#include <QAction>

namespace {

// Falls back to the top when the option is missing or holds no single area. Qt numbers the areas
// 1, 2, 4 and 8 for left, right, top and bottom, so a stored 8 gives the bottom, while 0 or 3
// gives the top.
Qt::ToolBarArea storedArea(const QString& optionName)
{
    const Options& options = OptionStore::get();
    const int stored = options.contains(optionName) ? options.get<int>(optionName) : 0;
    for (const Qt::ToolBarArea area : {Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::BottomToolBarArea}) {
        if (stored == area)
            return area;
    }
    return Qt::TopToolBarArea;
}

QString areaName(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
        return CustomToolBar::tr("Left");
    case Qt::RightToolBarArea:
        return CustomToolBar::tr("Right");
    case Qt::TopToolBarArea:
        return CustomToolBar::tr("Top");
    case Qt::BottomToolBarArea:
        return CustomToolBar::tr("Bottom");
    default:
        return CustomToolBar::tr("None");
    }
}

} // namespace

CustomToolBar::CustomToolBar(const QString& title, QWidget* parent, const QString& optionName)
    : QToolBar(title, parent), Counter("CustomToolBar"), m_optionName(optionName)
{
    DebugOutput::write("CustomToolBar::CustomToolBar.\n");
    setObjectName(optionName);
    // The action has to exist before the configuration is followed, because _restorePlace() uses
    // it without a check.
    _installActions();
    Singleton::followConfiguration(this, &CustomToolBar::_updateConfiguration);
}

CustomToolBar::~CustomToolBar()
{
    DebugOutput::write("~CustomToolBar::CustomToolBar.\n");
}

void CustomToolBar::setMovable(bool value)
{
    m_lockFromOptions = false;
    QToolBar::setMovable(value);
}

// Covers a bar that is shown by other code than its action. This does not go round in circles:
// _toggleVisibility() asks for the state that the bar already has, and the action emits nothing
// when its state stays the same.
void CustomToolBar::showEvent(QShowEvent* event)
{
    DebugOutput::trace(1, "CustomToolBar::showEvent - name: ", m_optionName);
    if (!isHidden())
        m_visibilityAction->setChecked(true);
    QToolBar::showEvent(event);
}

void CustomToolBar::hideEvent(QHideEvent* event)
{
    DebugOutput::trace(1, "CustomToolBar::hideEvent - name: ", m_optionName);
    // A tool bar that merely goes with its window is not hidden itself.
    if (isHidden())
        m_visibilityAction->setChecked(false);
    QToolBar::hideEvent(event);
}

// Dragging the bar to another area moves it, so the new area is stored here. Moves of a floating
// bar are skipped.
void CustomToolBar::moveEvent(QMoveEvent* event)
{
    if (!isFloating())
        _saveLocation();
    QToolBar::moveEvent(event);
}

void CustomToolBar::_installActions()
{
    DebugOutput::write("CustomToolBar::_installActions.\n");
    m_visibilityAction = new QAction('&' + windowTitle(), this);
    m_visibilityAction->setCheckable(true);
    connect(m_visibilityAction, &QAction::toggled, this, &CustomToolBar::_toggleVisibility);

    // A bar that has no stored state yet starts as visible.
    if (!m_optionName.isEmpty() && !OptionStore::get().contains(m_optionName))
        OptionStore::get().set<bool>(m_optionName, true);
}

void CustomToolBar::_toggleVisibility(bool state)
{
    DebugOutput::trace(1, "CustomToolBar::_toggleVisibility - name: ", m_optionName, " state: ", int(state));
    if (!m_optionName.isEmpty())
        OptionStore::get().set<bool>(m_optionName, state);
    _saveLocation();
    setVisible(state);
}

void CustomToolBar::_updateConfiguration()
{
    DebugOutput::write("CustomToolBar::_updateConfiguration.\n");
    setIconSize(ToolButtonOptions::iconSize(*this));
    setToolButtonStyle(ToolButtonOptions::textPosition(*this));
    _updateLock();
    _restorePlace();
    DebugOutput::trace(1, "CustomToolBar::_updateConfiguration - optionName: ", m_optionName,
                       " visibility: ", int(!isHidden()));
}

void CustomToolBar::_updateLock()
{
    const auto* mainWindow = qobject_cast<BaseMainWindow*>(window());
    if (!m_lockFromOptions || !mainWindow)
        return;

    const QString name = mainWindow->lockToolBarsOptionName();
    if (OptionStore::get().contains(name))
        setMovable(!OptionStore::get().get<bool>(name));
}

void CustomToolBar::_restorePlace()
{
    QMainWindow* host = _host();
    if (!host)
        return;

    const Options& options = OptionStore::get();
    // Both options are read before anything is applied, because the steps below can cause move,
    // show and hide events, whose handlers write these options.
    const bool visible = !options.contains(m_optionName) || options.get<bool>(m_optionName);
    const Qt::ToolBarArea area = storedArea(_locationOptionName());
    const Qt::ToolBarArea currentArea = host->toolBarArea(this);
    DebugOutput::trace(1, "CustomToolBar::_updateConfiguration - ", m_optionName,
                       " currentVisibility: ", int(isVisible()), " currentLocation: ", areaName(currentArea));
    DebugOutput::trace(1, "CustomToolBar::_updateConfiguration - ", m_optionName,
                       " visibility: ", int(visible), " location: ", areaName(area));

    // Adding the bar again to the area it is already in would put it behind the other bars there.
    if (area != currentArea)
        host->addToolBar(area, this);
    m_visibilityAction->setChecked(visible);
    // The direct call is needed because setChecked() emits nothing when the state stays the same.
    // For example, the action starts unchecked, so with a stored false only this call hides the
    // bar.
    _toggleVisibility(visible);
}

void CustomToolBar::_saveLocation()
{
    if (const QMainWindow* host = _host())
        OptionStore::get().set<int>(_locationOptionName(), host->toolBarArea(this));
}

QString CustomToolBar::_locationOptionName() const
{
    return m_optionName + "_LOCATION";
}

// Without an option name there is no host, which keeps unnamed bars from sharing one option called
// "_LOCATION". The parent is used because window() of a floating bar is the bar itself.
QMainWindow* CustomToolBar::_host() const
{
    return m_optionName.isEmpty() ? nullptr : qobject_cast<QMainWindow*>(parentWidget());
}
