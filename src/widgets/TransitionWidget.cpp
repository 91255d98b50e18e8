#include "widgets/TransitionWidget.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "widgets/Animation.h"

#include <QPainter>

TransitionWidget::TransitionWidget(QWidget* parent, Flags flags)
    : QWidget(parent), Counter("TransitionWidget"), m_flags(flags)
{
    DebugOutput::write("TransitionWidget::TransitionWidget.\n");
    hide();
    connect(&m_timeLine, &QTimeLine::frameChanged, this, qOverload<>(&QWidget::update));
    connect(&m_timeLine, &QTimeLine::finished, this, &TransitionWidget::_finish);
    Singleton::followConfiguration(this, &TransitionWidget::_updateConfiguration);
}

TransitionWidget::~TransitionWidget()
{
    DebugOutput::write("TransitionWidget::~TransitionWidget.\n");
}

void TransitionWidget::setTransitionEnabled(bool enabled)
{
    m_enableFromOptions = false;
    m_enabled = enabled;
}

bool TransitionWidget::canFade() const
{
    return m_enabled && parentWidget() && parentWidget()->isVisible();
}

void TransitionWidget::initialize(QWidget* widget, QRect rect)
{
    if (!widget)
        widget = parentWidget();
    if (rect.isNull())
        rect = widget->rect();
    const auto rectIn = [&](const QWidget* ancestor) {
        return rect.translated(widget->mapTo(ancestor, QPoint()));
    };

    // The earlier picture may still be showing, and must not get into the new one.
    m_picture = QPixmap();
    QWidget* source = m_flags.testFlag(FROM_WINDOW) ? widget->window() : widget;
    m_picture = source->grab(rectIn(source));
    if (m_picture.isNull()) {
        // The widget is out of sight. An overlay that no fade ever ends would swallow a click.
        _finish();
        return;
    }

    setGeometry(rectIn(parentWidget()));
    if (m_flags.testFlag(SHOW)) {
        show();
        raise();
    }
    update();
}

void TransitionWidget::start()
{
    if (m_picture.isNull())
        return;

    show();
    raise();
    if (m_timeLine.state() != QTimeLine::Running)
        m_timeLine.start();
}

void TransitionWidget::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_timeLine.state() == QTimeLine::Running)
        painter.setOpacity(1 - qreal(m_timeLine.currentFrame()) / m_timeLine.endFrame());
    painter.drawPixmap(0, 0, m_picture);
}

void TransitionWidget::mousePressEvent(QMouseEvent*)
{
    _finish();
}

void TransitionWidget::hideEvent(QHideEvent*)
{
    // By the time the parent is shown again, the picture would be out of date.
    _finish();
}

void TransitionWidget::_finish()
{
    m_timeLine.stop();
    m_picture = QPixmap();
    hide();
}

void TransitionWidget::_updateConfiguration()
{
    DebugOutput::write("TransitionWidget::_updateConfiguration.\n");
    if (m_enableFromOptions)
        m_enabled = OptionStore::get().get<bool>("SMOOTH_TRANSITION_ENABLED");
    Animation::configure(m_timeLine, "SMOOTH_TRANSITION_DURATION");
}
