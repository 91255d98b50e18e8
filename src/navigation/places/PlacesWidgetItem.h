#pragma once

#include "files/LocalFileInfo.h"
#include "navigation/ItemButton.h"

class DragMonitor;

/// One entry of the places panel: an icon and a label, or a separator line.
class PlacesWidgetItem : public ItemButton
{
    Q_OBJECT

public:
    /// The type of an entry that is dragged within its panel. It has no data.
    static inline const QString mimeType = QStringLiteral("internal/places-widget-item");

    explicit PlacesWidgetItem(QWidget* parent);

    /// The place; empty for a separator.
    [[nodiscard]] const BaseFileInfo& fileInfo() const { return m_fileInfo; }
    void setFileInfo(const BaseFileInfo& fileInfo) { m_fileInfo = fileInfo; }

    void setIcon(const QIcon& icon);
    void setText(const QString& label);

    /// Sets the edge of the icon in pixels; 0 gives the style's size for buttons.
    void setIconExtent(int extent);

    /// An entry whose folder is gone is not valid, and is drawn disabled.
    [[nodiscard]] bool isValid() const { return m_valid; }

    /// Returns whether that is a change.
    bool setIsValid(bool valid);

    /// Whether this is the panel's selected entry, which has nothing to do with the keyboard focus.
    [[nodiscard]] bool hasFocus() const { return m_focus; }
    void setFocus(bool focus);

    /// A combination of LocalFileInfo::Flag values.
    [[nodiscard]] int flags() const { return m_flags; }
    [[nodiscard]] bool hasFlag(int flag) const { return m_flags & flag; }
    void setFlags(int flags);
    void setFlag(int flag, bool on) { setFlags(on ? m_flags | flag : m_flags & ~flag); }

    [[nodiscard]] bool isSeparator() const { return hasFlag(LocalFileInfo::SEPARATOR); }
    void setIsSeparator(bool separator) { setFlag(LocalFileInfo::SEPARATOR, separator); }

    /// Disabled at first.
    [[nodiscard]] DragMonitor& dragMonitor() const { return *m_dragMonitor; }

    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

protected:
    void changeEvent(QEvent* event) override;
    void _paint(QPainter& painter) const override;

private:
    [[nodiscard]] QSize _margins() const;
    [[nodiscard]] int _textIndent(const QSize& margins) const;
    void _paintSeparator(QPainter& painter) const;
    /// Measures the label, which only its text and the font change, and then the entry.
    void _measureLabel();
    void _updateMinimumSize();
    void _startDrag(const QPoint& origin);
    void _updateConfiguration();

    DragMonitor* m_dragMonitor;
    BaseFileInfo m_fileInfo;
    QSize m_labelSize{0, 0};
    int m_flags = 0;
    bool m_valid = true;
    bool m_focus = false;
};
