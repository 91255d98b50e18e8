#pragma once

#include <QAbstractButton>

class QMimeData;

/// A flat button that paints itself like an item of a list, and can be dragged as one.
class ItemButton : public QAbstractButton
{
    Q_OBJECT

public:
    [[nodiscard]] bool isMouseOver() const { return m_mouseOver; }
    void setMouseOver(bool over) { m_mouseOver = over; }

    /// Sets the item view in whose name the background is drawn; some styles draw none for other widgets.
    void setView(const QWidget* view) { m_view = view; }

    /// The text as it was given. QAbstractButton::text() has every "&" doubled.
    [[nodiscard]] const QString& label() const { return m_label; }

protected:
    explicit ItemButton(QWidget* parent);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// Paints the whole button, on the screen or into the picture of a drag.
    virtual void _paint(QPainter& painter) const = 0;

    /// Paints the background of an item that is under the pointer or @p selected; otherwise nothing.
    void _paintBackground(QPainter& painter, bool selected = false) const;

    void _setLabel(const QString& label);

    /// Drags @p mimeData, which it takes over, from the point @p origin. Returns when the drag has ended.
    void _drag(QMimeData* mimeData, const QPoint& origin);

private:
    const QWidget* m_view = nullptr;
    QString m_label;
    bool m_mouseOver = false;
};
