#pragma once

#include <QRubberBand>
#include <QTimer>

class QAbstractScrollArea;

/// The rubber band of a view. It scrolls the view while the pointer is above or below it, and its start stays
/// on the same contents meanwhile.
class SelectionBand : public QRubberBand
{
    Q_OBJECT

public:
    explicit SelectionBand(QAbstractScrollArea& view);

    // All points and rectangles are in the coordinates of the viewport.
    void start(QPoint pointer);
    void stretchTo(QPoint pointer);
    void finish();

signals:
    void stretched(const QRect& rect);

private:
    [[nodiscard]] QPoint _scrollOffset() const;
    void _follow();
    void _autoScroll();

    QAbstractScrollArea& m_view;
    QPoint m_origin; ///< In the coordinates of the contents.
    QPoint m_pointer;
    QTimer m_autoScrollTimer;
};
