#include "navigation/tips/BaseToolTipWidget.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int gap = 5;
constexpr int graceTime = 200;

/// The first and the last pixel of a rectangle, on one axis.
struct Span
{
    int first;
    int last;
};

Span span(const QRect& rect, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? Span{rect.left(), rect.right()} : Span{rect.top(), rect.bottom()};
}

/// Returns where a tip of @p length begins that is to lie before or after @p item: on the other side
/// when the screen has no room on that one.
int beside(Span item, Span screen, int length, bool after)
{
    const int before = item.first - gap - length;
    const int behind = item.last + gap;
    if (after)
        return behind > screen.last - length ? before : behind;
    return before < screen.first ? behind : before;
}

} // namespace

BaseToolTipWidget::BaseToolTipWidget(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Counter("BaseToolTipWidget")
{
    DebugOutput::write("BaseToolTipWidget::BaseToolTipWidget.\n");
    setAttribute(Qt::WA_TranslucentBackground);
    setPalette(QToolTip::palette());
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    if (parent)
        parent->installEventFilter(this);

    m_showTimer.setSingleShot(true);
    m_hiddenTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &BaseToolTipWidget::show);

    Singleton::followConfiguration(this, &BaseToolTipWidget::_updateConfiguration);
}

void BaseToolTipWidget::setEnabled(bool enabled)
{
    DebugOutput::write("BaseToolTipWidget::setEnabled.\n");
    m_enabled = enabled;
    if (!enabled)
        hide();
}

void BaseToolTipWidget::setDefaultDelay(int delay)
{
    if (delay >= 0)
        m_defaultDelay = delay;
}

void BaseToolTipWidget::setIndexRect(const QRect& rect)
{
    m_indexRect = rect;
    if (isVisible())
        _adjustPosition();
}

bool BaseToolTipWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == parent() && (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave))
        hide();
    return QWidget::eventFilter(object, event);
}

void BaseToolTipWidget::hide()
{
    DebugOutput::write("BaseToolTipWidget::hide.\n");
    m_showTimer.stop();
    if (isVisible())
        m_hiddenTimer.start(graceTime);
    QWidget::hide();
}

void BaseToolTipWidget::show()
{
    DebugOutput::write("BaseToolTipWidget::show.\n");
    m_showTimer.stop();
    if (m_indexRect.contains(QCursor::pos()))
        _appear();
}

void BaseToolTipWidget::showDelayed(int delay)
{
    if (!m_enabled)
        return;

    if (m_hiddenTimer.isActive()) {
        m_showTimer.stop();
        _appear();
    } else {
        hide();
        m_showTimer.start(delay < 0 ? m_defaultDelay : delay);
    }
}

void BaseToolTipWidget::mousePressEvent(QMouseEvent* event)
{
    hide();
    QWidget::mousePressEvent(event);
}

void BaseToolTipWidget::paintEvent(QPaintEvent* event)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    QStylePainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
}

void BaseToolTipWidget::_appear()
{
    _adjustPosition();
    QWidget::show();
}

void BaseToolTipWidget::_adjustPosition()
{
    adjustSize();
    const QSize size = sizeHint();

    // The tip's own screen is merely the one on which it was last shown.
    const QScreen* itemScreen = QGuiApplication::screenAt(m_indexRect.center());
    const QRect bounds = (itemScreen ? itemScreen : screen())->geometry();

    QPoint corner = m_followMouse
                        ? QCursor::pos()
                        : m_indexRect.topLeft() + QPoint((m_indexRect.width() - size.width()) / 2,
                                                         (m_indexRect.height() - size.height()) / 2);
    corner.setX(std::min(std::max(corner.x(), bounds.left()), bounds.right() - size.width()));
    corner.setY(std::min(std::max(corner.y(), bounds.top()), bounds.bottom() - size.height()));

    if (m_position == TOP || m_position == BOTTOM) {
        corner.setY(beside(span(m_indexRect, Qt::Vertical), span(bounds, Qt::Vertical), size.height(),
                           m_position == BOTTOM));
    } else {
        corner.setX(beside(span(m_indexRect, Qt::Horizontal), span(bounds, Qt::Horizontal), size.width(),
                           m_position == RIGHT));
    }
    move(corner);
}

void BaseToolTipWidget::_updateConfiguration()
{
    DebugOutput::write("BaseToolTipWidget::_updateConfiguration.\n");
    const Options& options = OptionStore::get();
    if (options.contains("SHOW_TOOLTIPS"))
        setEnabled(options.get<bool>("SHOW_TOOLTIPS"));
    if (options.contains("TOOLTIP_DELAY"))
        setDefaultDelay(options.get<int>("TOOLTIP_DELAY"));
}
