#pragma once

#include <QPoint>

class BoxSelection;
class QDropEvent;
class QMimeData;
class QString;
class QTextEdit;

/// The drops that an editor treats differently from a plain text edit: boxes, and text that lands on a box
/// or on the selection.
class DropInput
{
public:
    DropInput(QTextEdit& editor, BoxSelection& box) : m_editor(editor), m_box(box) {}

    /// Returns false when the drop is left to the standard handling.
    [[nodiscard]] bool drop(const QDropEvent& event);

private:
    [[nodiscard]] bool _dropWithBox(const QMimeData& data, QPoint point, bool isOwn);
    [[nodiscard]] bool _dropWithSelection(const QString& text, QPoint point, bool isOwn);
    void _moveBox(const QString& text, QPoint point);
    void _writeBox(const QString& text, QPoint top, QPoint bottom);

    QTextEdit& m_editor;
    BoxSelection& m_box;
};
