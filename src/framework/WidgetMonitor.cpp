#include "framework/WidgetMonitor.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int saveDelay = 200;

constexpr auto widthSuffix = "_WIDTH";
constexpr auto heightSuffix = "_HEIGHT";
constexpr auto xSuffix = "_X";
constexpr auto ySuffix = "_Y";

} // namespace

WidgetMonitor::WidgetMonitor(QWidget* parent) : QObject(parent), Counter("WidgetMonitor")
{
    parent->installEventFilter(this);
}

void WidgetMonitor::setOptionName(const QString& name)
{
    DebugOutput::write("WidgetMonitor::setOptionName.\n");
    m_optionName = name;
}

QSize WidgetMonitor::sizeHint() const
{
    if (!_hasStored(Size, widthSuffix, heightSuffix))
        return {};

    const Options& options = OptionStore::get();
    const QSize size(options.get<int>(m_optionName + widthSuffix),
                     options.get<int>(m_optionName + heightSuffix));
    DebugOutput::trace(1, "WidgetMonitor::sizeHint - (", size.width(), ",", size.height(), ")");
    return size;
}

QPoint WidgetMonitor::position() const
{
    if (!_hasStored(Position, xSuffix, ySuffix))
        return {};

    const Options& options = OptionStore::get();
    const QPoint point(options.get<int>(m_optionName + xSuffix), options.get<int>(m_optionName + ySuffix));
    DebugOutput::trace(1, "WidgetMonitor::position - (", point.x(), ",", point.y(), ")");
    return point;
}

void WidgetMonitor::restoreSize()
{
    // The size hint alone would not do: Qt cuts it to two thirds of the screen.
    if (const QSize size = sizeHint(); !size.isEmpty())
        _widget()->resize(size.boundedTo(_widget()->screen()->availableSize()));
}

bool WidgetMonitor::eventFilter(QObject* object, QEvent* event)
{
    const bool changed = (event->type() == QEvent::Resize && _watches(Size)) ||
                         (event->type() == QEvent::Move && _watches(Position));
    if (changed && object == parent() && _isShown())
        m_timer.start(saveDelay, this);
    return false;
}

void WidgetMonitor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);

    m_timer.stop();
    if (_watches(Size))
        _saveWindowSize();
    if (_watches(Position))
        _saveWindowPosition();
}

QWidget* WidgetMonitor::_widget() const
{
    return static_cast<QWidget*>(parent());
}

bool WidgetMonitor::_isShown() const
{
    // A hidden widget has no size of the user's. Its layout sizes it out of sight, and Qt hands it that size
    // as soon as the window is painted into a picture, as the status bar's clock does at every minute.
    for (const QWidget* widget = _widget(); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (widget->isHidden())
            return false;
    }
    return true;
}

bool WidgetMonitor::_watches(Mode mode) const
{
    return !m_optionName.isEmpty() && m_mode.testFlag(mode);
}

bool WidgetMonitor::_hasStored(Mode mode, const char* firstSuffix, const char* secondSuffix) const
{
    const Options& options = OptionStore::get();
    return _watches(mode) && options.contains(m_optionName + firstSuffix) &&
           options.contains(m_optionName + secondSuffix);
}

void WidgetMonitor::_saveWindowSize() const
{
    const QSize size = (_widget()->size() - m_transientSize).expandedTo({0, 0});
    DebugOutput::trace(1, "WidgetMonitor::_saveWindowSize - (", size.width(), ",", size.height(), ")");
    OptionStore::get().set<int>(m_optionName + widthSuffix, size.width());
    OptionStore::get().set<int>(m_optionName + heightSuffix, size.height());
}

void WidgetMonitor::_saveWindowPosition() const
{
    const QPoint point = _widget()->pos();
    DebugOutput::trace(1, "WidgetMonitor::_saveWindowPosition - (", point.x(), ",", point.y(), ")");
    OptionStore::get().set<int>(m_optionName + xSuffix, point.x());
    OptionStore::get().set<int>(m_optionName + ySuffix, point.y());
}
