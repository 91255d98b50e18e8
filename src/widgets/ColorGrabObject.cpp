/*
 * A click on the button opens a modal dialog off the screen, which grabs the mouse. Its mouse
 * events pass through eventFilter(), which has the pixel under the pointer read during a left drag
 * and on the left button's release. _clearCapture() ends the capture on a release, on rejection of
 * the dialog, before a new capture and on destruction; it does nothing if no capture is running.
 */
#include "widgets/ColorGrabObject.h"

#include "foundation/DebugOutput.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <utility>

namespace {

constexpr QPoint outOfSight(-1000, -1000);

} // namespace

ColorGrabObject::ColorGrabObject(QAbstractButton* parent) : QObject(parent), Counter("ColorGrabObject")
{
    DebugOutput::write("ColorGrabObject::ColorGrabObject.\n");
    connect(parent, &QAbstractButton::clicked, this, &ColorGrabObject::_grabColor);
}

ColorGrabObject::~ColorGrabObject()
{
    _clearCapture();
}

bool ColorGrabObject::eventFilter(QObject* object, QEvent* event)
{
    if (object != m_captureWindow)
        return false;

    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;

    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool released = type == QEvent::MouseButtonRelease;
    const bool dragged = type == QEvent::MouseMove && mouse->buttons().testFlag(Qt::LeftButton);
    // The release of another button ends the capture too, but picks nothing. The mouse is let go
    // before the signal goes out, so receivers do not run under the grab.
    if (released)
        _clearCapture();
    if (dragged || (released && mouse->button() == Qt::LeftButton))
        _selectColorAt(mouse->globalPosition().toPoint());
    return true;
}

void ColorGrabObject::_grabColor()
{
    DebugOutput::write("ColorGrabObject::_grabColor.\n");
    _clearCapture();

    // The dialog has no parent to delete it; _clearCapture() disposes of it.
    m_captureWindow = new QDialog(nullptr, Qt::X11BypassWindowManagerHint);
    connect(m_captureWindow, &QDialog::rejected, this, &ColorGrabObject::_clearCapture);
    m_captureWindow->installEventFilter(this);
    m_captureWindow->move(outOfSight);
    m_captureWindow->setModal(true);
    m_captureWindow->show();
    m_captureWindow->grabMouse(Qt::CrossCursor);
}

void ColorGrabObject::_clearCapture()
{
    QDialog* window = std::exchange(m_captureWindow, nullptr);
    if (!window)
        return;

    DebugOutput::write("ColorGrabObject::_clearCapture.\n");
    window->releaseMouse();
    window->hide();
    // The call may come from an event or a signal of this very window, which must outlive it, so
    // deletion waits for the event loop.
    window->deleteLater();
}

void ColorGrabObject::_selectColorAt(const QPoint& position)
{
    DebugOutput::trace(1, "ColorGrabObject::_selectColorFromMouseEvent - (", position.x(), ",", position.y(),
                       ")");
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        return;

    // Some platforms do not let a program read the screen; nothing is picked there.
    const QPoint onScreen = position - screen->geometry().topLeft();
    // grabWindow() counts from the corner of the screen: on one that starts at x = 1920, the
    // global x of 2000 becomes 80.
    const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
    if (!pixel.isNull())
        emit colorSelected(QColor::fromRgb(pixel.pixel(0, 0)));
}
