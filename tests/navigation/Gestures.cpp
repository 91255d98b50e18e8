/*
 * Drives widgets as a user would and reports what they show. Menus and drags block their caller in
 * an event loop of their own, so both are handled from timers started beforehand. Menu clicks are
 * simulated by Qt, whereas drags move the real pointer through the xdotool program.
 */
#include "Gestures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

constexpr int pollInterval = 10;

/// Takes the mnemonic marks out of the text of an action.
QString asRead(QString text)
{
    // Each match takes the mark and the character behind it, so "&Open" becomes "Open" and "&&"
    // becomes "&".
    return text.replace(QRegularExpression("&(.)"), "\\1");
}

void xdotool(const QString& command)
{
    // Waits until the program has ended, so successive commands keep their order. The command is
    // split at spaces, so an argument cannot contain one.
    QProcess::execute("xdotool", command.split(u' '));
}

void movePointer(const QPoint& global)
{
    xdotool(QString("mousemove %1 %2").arg(global.x()).arg(global.y()));
}

/// Notes how far a drag has come over a widget.
class DragSpy : public QObject
{
public:
    explicit DragSpy(QWidget& target) { target.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DragMove)
            position = static_cast<QDropEvent*>(event)->position().toPoint();
        dropped |= event->type() == QEvent::Drop;
        // The target still receives every event; the spy only watches.
        return false;
    }

    // Lies outside the widget, so it cannot pass for a position already reached.
    QPoint position{-1, -1};
    bool dropped = false;
};

} // namespace

bool Gestures::showActive(QWidget& window)
{
    // The window manager would shift a framed window at a moment of its own choosing.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, patience);
}

QStringList Gestures::useMenu(const std::function<void()>& open, const QString& choice)
{
    QStringList entries;
    QTimer timer;
    timer.setSingleShot(true);
    // The references stay valid because open() is called from this function, and the timer is
    // destroyed on return.
    timer.callOnTimeout(&timer, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The menu may not be up yet, so the single shot is started again until it is.
        if (!menu)
            return timer.start(pollInterval);

        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            entries << asRead(action->text());
            if (entries.last() == choice)
                chosen = action;
        }
        // Without a match the menu is closed, as open() would otherwise not return. An empty
        // choice therefore just lists the entries.
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    timer.start(pollInterval);
    open();
    return entries;
}

QStringList Gestures::useContextMenu(QWidget& widget, const QPoint& position, const QString& choice)
{
    // Sent to the window, which makes the request for the menu out of the press.
    QWidget* window = widget.window();
    return useMenu(
        [&] {
            // The window has to be shown before, since windowHandle() is null until a native
            // window exists.
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget.mapTo(window, position));
        },
        choice);
}

bool Gestures::drag(QWidget& source, QWidget& target, const QPoint& position,
                    const std::function<void()>& beforeDrop)
{
    const QPoint start = source.mapToGlobal(source.rect().center());
    movePointer(start);
    xdotool("mousedown 1");
    // Going beyond the start distance makes the source see a drag instead of a click.
    movePointer(start + QPoint(QApplication::startDragDistance() + 2, 0));

    // The drag runs an event loop of its own, so it has to be steered from a timer.
    const DragSpy spy(target);
    const QDeadlineTimer deadline(patience);
    QTimer steering;
    steering.callOnTimeout(&steering, [&] {
        // The target itself has to report the position before the button is released. After the
        // deadline it is released anyway, so that it does not stay pressed.
        if (spy.position == position || deadline.hasExpired()) {
            // Stopped first, so that an event loop run by beforeDrop() cannot enter this function
            // again.
            steering.stop();
            if (beforeDrop)
                beforeDrop();
            xdotool("mouseup 1");
        } else if (source.findChild<QDrag*>()) {
            movePointer(target.mapToGlobal(position));
        }
    });
    steering.start(pollInterval);
    // Reaching the target may use up patience once, so the drop gets as much again. A drop
    // elsewhere gives false.
    return QTest::qWaitFor([&] { return spy.dropped && !source.findChild<QDrag*>(); }, 2 * patience);
}

QStringList Gestures::labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        const QString text = label->text();
        // isVisibleTo() ignores whether the widget itself is on the screen, so hidden windows can
        // be read too. Text that a label would render as markup is replaced, which makes a
        // comparison with the plain text fail.
        if (label->isVisibleTo(&widget) && !text.isEmpty())
            texts << (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text) ? "(markup)" : text);
    }
    return texts;
}
