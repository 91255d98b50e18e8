#pragma once

#include "views/HoverIndex.h"
#include "views/IconGrid.h"
#include "views/RowRewrites.h"
#include "views/SightAnchor.h"
#include "views/TextWrapper.h"

#include <QAbstractItemView>

/// The half of IconView that shows: it keeps a grid of cells in step with the first column of a flat model,
/// paints and scrolls it, and knows which cell is under the pointer.
class IconGridView : public QAbstractItemView
{
    Q_OBJECT

public:
    using Item = IconViewItem;

    [[nodiscard]] QModelIndex hoverIndex() const { return m_hoverIndex.get(); }

    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;
    [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
    /// Scrolls just far enough to show the cell, whatever the hint.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    void setModel(QAbstractItemModel* model) override;

public slots:
    void doItemsLayout() override;

signals:
    /// The pointer has moved to another cell; the index is invalid when it is over none.
    void hovered(const QModelIndex& index);

protected:
    explicit IconGridView(QWidget* parent);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex&) const override { return false; }

    void _setPixmapSize(QSize size);

    /// Emits hovered() for a change, but for a valid index only when @p announce is set.
    void _setHoverIndex(const QModelIndex& index, bool announce = true);

    /// Returns the rows whose cells touch @p rect of the viewport.
    [[nodiscard]] QModelIndexList _indexesIn(const QRect& rect) const;

    /// Paints the cells of @p indexes with a @p painter that has the coordinates of the viewport.
    void _paintCells(QPainter& painter, const QModelIndexList& indexes) const;

private:
    /// Returns the grid, after catching up with the model.
    [[nodiscard]] const IconGrid& _grid() const;
    /// Returns the cells in sight, the current one first.
    [[nodiscard]] QModelIndexList _cellsInSight() const;
    [[nodiscard]] QPoint _scrollOffset() const { return {horizontalOffset(), verticalOffset()}; }
    [[nodiscard]] QModelIndex _indexOf(int cell) const;
    [[nodiscard]] int _cellAfter(int cell, CursorAction action) const;
    [[nodiscard]] QStyleOptionViewItem _viewOptions(const QModelIndex& index) const;
    /// Returns whether the cell has another size now.
    bool _measure(int cell);
    void _layoutItems();
    void _updateHoverIndex();

    IconGrid m_grid;
    TextWrapper m_wrapper;
    QSize m_pixmapSize{48, 48};
    HoverIndex m_hoverIndex;
    RowRewrites m_rewrites;
    SightAnchor m_sightAnchor;
};
