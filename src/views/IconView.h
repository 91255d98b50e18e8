#pragma once

#include "foundation/Counter.h"
#include "views/HoverIndex.h"
#include "views/ItemFinder.h"
#include "views/SelectionKeeper.h"
#include "views/SortOptions.h"

#include <QAbstractItemView>

class QHeaderView;
class SelectionBand;

/// Shows the first column of a flat model as a grid of icons with their names below them.
///
/// It selects whole rows: a click or an arrow key one of them, Shift all from the anchor to that one, the
/// rubber band those that it touches.
class IconView : public QAbstractItemView, private Counter
{
    Q_OBJECT

public:
    explicit IconView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    /// The hidden header whose sort indicator sorts the view; it serves a ColumnSortingMenu.
    [[nodiscard]] QHeaderView* header() const { return m_header; }
    void setSortingEnabled(bool enabled);

    /// Keeps the order in the options @p name + "_SORT_COLUMN" and "_SORT_ORDER". They are applied when both
    /// exist, else created. Returns whether the name is a new one.
    bool setOptionName(const QString& name);
    [[nodiscard]] bool hasOptionName() const { return m_sortOptions.hasName(); }
    [[nodiscard]] QString sortColumnOptionName() const { return m_sortOptions.columnOptionName(); }
    [[nodiscard]] QString sortOrderOptionName() const { return m_sortOptions.orderOptionName(); }

    void setFindEnabled(bool enabled) { m_finder.setEnabled(enabled); }
    /// Returns what "Find Selection" would search for.
    [[nodiscard]] TextSelection selection() const { return m_finder.selection(); }

    [[nodiscard]] QModelIndex hoverIndex() const { return m_hoverIndex.get(); }

    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;
    [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
    /// Scrolls just far enough to show the cell, whatever the hint.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QSize minimumSizeHint() const override;

public slots:
    void doItemsLayout() override;

    void sortByColumn(int column, Qt::SortOrder order);
    void updateSortOrder() { m_sortOptions.update(); }
    void saveSortOrder() { m_sortOptions.save(); }

    /// Selects the next row that matches, and emits matchFound() or noMatchFound().
    void find(const TextSelection& selection) { m_finder.find(selection); }
    void findSelectionForward() { m_finder.findSelectionForward(); }
    void findSelectionBackward() { m_finder.findSelectionBackward(); }
    void findAgainForward() { m_finder.findAgainForward(); }
    void findAgainBackward() { m_finder.findAgainBackward(); }

    void storeSelectedIndexes() { m_selectionKeeper.store(); }
    void restoreSelectedIndexes() { m_selectionKeeper.restore(); }

signals:
    /// The pointer has moved to another cell; the index is invalid when it is over none.
    void hovered(const QModelIndex& index);
    void noMatchFound();
    void matchFound();

private:
    QHeaderView* m_header;
    ItemFinder m_finder;
    SelectionKeeper m_selectionKeeper;
    SortOptions m_sortOptions;
    HoverIndex m_hoverIndex;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection& selection) const override;
};
