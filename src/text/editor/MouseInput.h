#pragma once

#include "widgets/MultipleClickCounter.h"

#include <QPoint>
#include <QTimer>

class BoxSelection;
class QMouseEvent;
class TextEditor;

/// What the mouse does in an editor beyond a plain text edit: repeated clicks select a word, a line and
/// everything; with Control it draws a box; and it drags a finished box.
///
/// Each handler returns false when the event is left to the standard handling.
class MouseInput : public QObject
{
public:
    MouseInput(TextEditor& editor, BoxSelection& box);

    [[nodiscard]] bool press(const QMouseEvent& event);
    [[nodiscard]] bool move(const QMouseEvent& event);
    [[nodiscard]] bool release(const QMouseEvent& event);

private:
    [[nodiscard]] bool _singleClick(const QMouseEvent& event);
    void _extendBox(QPoint point);
    void _dragBox();

    TextEditor& m_editor;
    BoxSelection& m_box;
    MultipleClickCounter m_clicks;
    QPoint m_dragStart;

    /// Keeps a box growing while the mouse rests outside the viewport, at m_lastPoint.
    QTimer m_autoScrollTimer;
    QPoint m_lastPoint;
};
