#include "widgets/ScrollObject.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "widgets/Animation.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimeLine>
#include <QWheelEvent>

ScrollObject::ScrollObject(QAbstractScrollArea* parent)
    : QObject(parent), Counter("ScrollObject"), m_area(parent), m_timeLine(new QTimeLine(1000, this))
{
    DebugOutput::write("ScrollObject::ScrollObject.\n");
    connect(m_timeLine, &QTimeLine::frameChanged, this, &ScrollObject::_scroll);
    connect(m_timeLine, &QTimeLine::finished, this, &ScrollObject::_stop);

    m_area->installEventFilter(this);
    m_area->viewport()->installEventFilter(this);
    m_area->verticalScrollBar()->installEventFilter(this);
    m_area->horizontalScrollBar()->installEventFilter(this);

    Singleton::followConfiguration(this, &ScrollObject::_updateConfiguration);
}

bool ScrollObject::isScrolling() const
{
    return m_timeLine->state() == QTimeLine::Running;
}

void ScrollObject::glideTo(QScrollBar* bar, int value)
{
    m_timeLine->stop();
    m_bar = bar;
    m_start = bar->value();
    m_reached = m_start;
    m_distance = value - m_start;
    if (!m_enabled || m_distance == 0) {
        _stop();
        bar->setValue(value);
        return;
    }
    m_timeLine->start();
}

void ScrollObject::shift(QScrollBar* bar, int distance)
{
    const bool isGliding = isScrolling() && bar == m_bar;
    bar->setValue(bar->value() + distance);
    if (isGliding) {
        m_start += distance;
        m_reached = bar->value();
    }
}

bool ScrollObject::eventFilter(QObject* object, QEvent* event)
{
    if (!m_enabled)
        return false;

    switch (event->type()) {
    case QEvent::KeyPress:
        return _keyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        return _wheelTurned(*static_cast<QWheelEvent*>(event), object == m_area->horizontalScrollBar()
                                                                   ? m_area->horizontalScrollBar()
                                                                   : m_area->verticalScrollBar());
    case QEvent::MouseButtonPress:
        _stop();
        return false;
    default:
        return false;
    }
}

bool ScrollObject::_keyPressed(QKeyEvent* event)
{
    if (m_isPassingKey || (event->key() != Qt::Key_PageUp && event->key() != Qt::Key_PageDown))
        return false;
    if (m_pageKeysMoveCurrent) {
        _glideAfter(event);
        return true;
    }
    if (event->modifiers() != Qt::NoModifier)
        return false;

    QScrollBar* bar = m_area->verticalScrollBar();
    _glideBy(bar, event->key() == Qt::Key_PageUp ? -bar->pageStep() : bar->pageStep());
    return true;
}

void ScrollObject::_glideAfter(QKeyEvent* event)
{
    // A page is too far to jump: the eye would lose its place. The area moves its current item and scrolls to
    // it as it would without us, but the bar moves unheard, and is put back to glide from where it was.
    QScrollBar* bar = m_area->verticalScrollBar();
    const int from = bar->value();
    int to = from;
    {
        const QSignalBlocker blocker(bar);

        // The area looks from where a glide on its way will end: the item it is going to show may be out of
        // sight yet, and a key that cannot move the item further must leave that glide to end there.
        if (isScrolling() && bar == m_bar)
            bar->setValue(std::clamp(m_start + m_distance, bar->minimum(), bar->maximum()));
        m_isPassingKey = true;
        QCoreApplication::sendEvent(m_area, event);
        m_isPassingKey = false;
        to = bar->value();
        bar->setValue(from);
    }
    glideTo(bar, to);
}

bool ScrollObject::_wheelTurned(const QWheelEvent& event, QScrollBar* bar)
{
    const QPoint angle = event.angleDelta();
    if (event.modifiers() != Qt::NoModifier)
        return false;

    // Sideways swipes and the small steps of a touchpad are smooth already.
    const int lines = QApplication::wheelScrollLines() * angle.y() / QWheelEvent::DefaultDeltasPerStep;
    if (lines == 0 || qAbs(angle.x()) > qAbs(angle.y()))
        return false;

    _glideBy(bar, -lines * bar->singleStep());
    return true;
}

void ScrollObject::_glideBy(QScrollBar* bar, int distance)
{
    // What is left of a glide goes on from where it would have ended; beyond the ends it would be lost.
    const int from = isScrolling() && bar == m_bar
                         ? std::clamp(m_start + m_distance, bar->minimum(), bar->maximum())
                         : bar->value();
    glideTo(bar, from + distance);
}

void ScrollObject::_scroll(int frame)
{
    // If something else has moved the bar meanwhile, going on would pull it back.
    if (!m_bar || m_bar->value() != m_reached) {
        _stop();
        return;
    }

    m_reached = m_start + static_cast<int>(qint64(m_distance) * frame / m_timeLine->endFrame());
    const bool inRange = m_reached >= m_bar->minimum() && m_reached <= m_bar->maximum();
    m_bar->setValue(m_reached);
    if (!inRange)
        _stop();
}

void ScrollObject::_stop()
{
    m_timeLine->stop();
    m_bar = nullptr;
}

void ScrollObject::_updateConfiguration()
{
    DebugOutput::write("ScrollObject::_updateConfiguration.\n");
    m_enabled = OptionStore::get().get<bool>("SMOOTH_SCROLLING_ENABLED");
    Animation::configure(*m_timeLine, "SMOOTH_SCROLLING_DURATION");
}
