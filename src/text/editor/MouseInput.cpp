/*
 * Tells repeated clicks, drawing a box and dragging one apart across press, move and release.
 * press() selects or starts a box, move() extends or drags it, and release() finishes or clears
 * it. A timer repeats the last extension while the pointer rests outside the viewport.
 */
#include "text/editor/MouseInput.h"

#include "foundation/DebugOutput.h"
#include "text/TextEditor.h"
#include "text/editor/BoxSelection.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

using namespace std::chrono_literals;

namespace {

enum Clicks : unsigned
{
    SingleClick = 1,
    WordClick,
    LineClick,
    WholeTextClick
};

} // namespace

MouseInput::MouseInput(TextEditor& editor, BoxSelection& box)
    : m_editor(editor), m_box(box), m_clicks(nullptr, WholeTextClick)
{
    m_autoScrollTimer.setInterval(100ms);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, [this] { _extendBox(m_lastPoint); });
}

bool MouseInput::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;

    const QTextCursor clicked = m_editor.cursorForPosition(event.pos());
    const unsigned clicks = m_clicks.increment(clicked.position());
    if (clicks == SingleClick)
        return _singleClick(event);

    m_box.clear();
    m_editor.setTextCursor(clicked);
    if (clicks == WordClick)
        m_editor.selectWord();
    else if (clicks == LineClick)
        m_editor.selectLine();
    else
        m_editor.selectAll();
    return true;
}

bool MouseInput::move(const QMouseEvent& event)
{
    if (event.buttons() != Qt::LeftButton)
        return false;

    // The state is tested before the modifiers, so a started box keeps growing after Control is
    // let go.
    if (m_box.state() == BoxSelection::Started) {
        _extendBox(event.pos());
    } else if (event.modifiers() == Qt::ControlModifier && m_box.checkEnabled() &&
               m_editor.viewport()->rect().contains(event.pos())) {
        m_box.start(event.pos());
    } else if (m_box.hasRows()) {
        if ((event.pos() - m_dragStart).manhattanLength() > QApplication::startDragDistance())
            _dragBox();
    } else {
        return false;
    }
    return true;
}

bool MouseInput::release(const QMouseEvent& event)
{
    m_autoScrollTimer.stop();
    if (event.button() == Qt::MiddleButton) {
        DebugOutput::write("TextEditor::mouseReleaseEvent - middle mouse button.\n");
        m_box.clear();
    }
    // The order matters: clear() runs only if finish() returns false, so a box just finished is
    // kept.
    if (event.button() != Qt::LeftButton || m_box.finish(event.pos()) || m_box.clear())
        return false;

    // The standard handling would undo the selection of a repeated click.
    return m_clicks.count() > SingleClick;
}

bool MouseInput::_singleClick(const QMouseEvent& event)
{
    // A plain press inside the box may begin a drag, so the box stays until move() or release()
    // decides.
    if (event.modifiers() == Qt::NoModifier && m_box.hasRows() && m_box.contains(event.pos())) {
        m_dragStart = event.pos();
        return false;
    }

    m_box.clear();
    return event.modifiers() == Qt::ControlModifier && m_box.checkEnabled() && m_box.start(event.pos());
}

void MouseInput::_extendBox(QPoint point)
{
    m_lastPoint = point;
    // Starting a running timer would begin its 100 ms anew, and steady movement could hold off the
    // timeout.
    if (!m_box.update(point) || m_editor.viewport()->rect().contains(point))
        m_autoScrollTimer.stop();
    else if (!m_autoScrollTimer.isActive())
        m_autoScrollTimer.start();
}

void MouseInput::_dragBox()
{
    // The editor as source is how DropInput::drop() recognizes its own box. The drag takes
    // ownership of the data, and Qt deletes the drag.
    auto* drag = new QDrag(&m_editor);
    drag->setMimeData(m_box.toMimeData().release());
    drag->exec(Qt::CopyAction);
}
