#pragma once

#include "foundation/Counter.h"
#include "text/editor/Cursors.h"

#include <QBrush>
#include <QClipboard>
#include <QObject>
#include <QTextCursor>

#include <functional>

class QMimeData;
class QTextEdit;
class TabStops;

/// A rectangle of text, rows by columns, in an editor whose font has a fixed pitch.
///
/// It is started, updated and finished with points of the viewport. Finishing gives it the rows, on which the
/// text operations work; they follow the edits of the document. An operation in the wrong state, and any edit
/// of a read-only editor, does nothing and returns false.
class BoxSelection : public QObject, public Counter
{
    Q_OBJECT

public:
    enum State
    {
        Empty,
        Started,
        Finished
    };

    /// The rows of a box, top to bottom, each from its left edge to its right. They are positions, not
    /// cursors: the document would move thousands of cursors at each edit of a row.
    class CursorList : public QList<TextSpan>, public Counter
    {
    public:
        explicit CursorList(int firstColumn = 0, int columnCount = 0)
            : Counter("CursorList"), m_firstColumn(firstColumn), m_columnCount(columnCount)
        {}

        [[nodiscard]] int firstColumn() const { return m_firstColumn; }
        [[nodiscard]] int columnCount() const { return m_columnCount; }

    private:
        int m_firstColumn;
        int m_columnCount;
    };

    static constexpr QLatin1StringView mimeType{"text/boxSelection"};

    BoxSelection(QTextEdit& editor, const TabStops& tabs);

    /// Takes the colours from the palette and the options, and drops a box that the font no longer allows.
    void updateConfiguration();
    [[nodiscard]] bool checkEnabled() const;

    [[nodiscard]] State state() const { return m_state; }

    /// Whether there are rows to work on. A box that only mirrors that of a clone has none.
    [[nodiscard]] bool hasRows() const { return !m_rows.isEmpty(); }
    [[nodiscard]] const CursorList& cursorList() const { return m_rows; }
    [[nodiscard]] QTextCursor rowCursor(qsizetype row) const;

    /// What is drawn, in the coordinates of the document.
    [[nodiscard]] QRect rect() const { return m_rect; }
    [[nodiscard]] bool contains(QPoint point) const;
    void paint(QPainter& painter) const;

    bool start(QPoint point);
    bool update(QPoint point);
    bool finish(QPoint point);
    bool clear();

    /// Shows the rectangle of @p other.
    void synchronize(const BoxSelection& other);

    /// The rows, padded with spaces to the width of the box.
    [[nodiscard]] QString toString() const;
    [[nodiscard]] std::unique_ptr<QMimeData> toMimeData() const;
    bool toClipboard(QClipboard::Mode mode) const;

    /// Replaces the rows by the lines of @p text, all padded to one width. Surplus lines become new lines.
    bool fromString(const QString& text);
    bool fromClipboard();

    bool removeSelectedText();
    bool toUpper();
    bool toLower();
    bool mergeCharFormat(const QTextCharFormat& format);

signals:
    /// The state or the rectangle has changed, other than by synchronize().
    void changed();

private:
    void _moveEndTo(QPoint point);
    void _setRect(const QRect& rect);
    void _store();
    void _follow(int position, int removed, int added);
    bool _editRows(const std::function<void(QTextCursor&)>& edit);
    bool _convert(const std::function<QString(const QString&)>& convert);

    QTextEdit& m_editor;
    const TabStops& m_tabs;
    QColor m_color;
    QBrush m_brush;

    State m_state = Empty;
    QPoint m_begin;
    QPoint m_end;
    QRect m_rect;
    CursorList m_rows;
    QMetaObject::Connection m_following;
    bool m_isEditing = false;
};
