#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"
#include "navigation/path/PathEditorButton.h"

class DragMonitor;

/// One component of the path in the location bar: its name, and an arrow unless it is the last.
class PathEditorItem : public PathEditorButton, private Counter
{
    Q_OBJECT

public:
    /// The type of a dragged component. Its data is that of BaseFileInfo::mimeType, with one record.
    static inline const QString mimeType = QStringLiteral("internal/path-editor-item");

    explicit PathEditorItem(QWidget* parent);

    /// Makes the button stand for @p path. Without a @p name it shows the path's last component.
    void setPath(const File& path, const QString& name = {});
    [[nodiscard]] const File& path() const { return m_path; }

    /// Both go into the data of a drag.
    void setPrefix(const QString& prefix) { m_prefix = prefix; }
    void setIsLocal(bool local) { m_isLocal = local; }

    /// A button that is not selectable stands for a file: it leads nowhere.
    void setIsSelectable(bool selectable);
    [[nodiscard]] bool isSelectable() const { return m_selectable; }

    void setIsLast(bool last);
    [[nodiscard]] bool isLast() const { return m_isLast; }

    /// Disabled at first.
    [[nodiscard]] DragMonitor& dragMonitor() const { return *m_dragMonitor; }

    void updateMinimumSize();
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void _paint(QPainter& painter) const override;

private:
    [[nodiscard]] QFont _font() const;
    [[nodiscard]] int _arrowWidth() const;
    void _startDrag(const QPoint& origin);

    File m_path;
    QString m_prefix;
    bool m_isLocal = true;
    bool m_selectable = true;
    bool m_isLast = false;
    DragMonitor* m_dragMonitor;
};
