#pragma once

#include "foundation/Counter.h"
#include "views/IconGridView.h"
#include "views/ItemFinder.h"
#include "views/SelectionKeeper.h"
#include "views/SortOptions.h"

class QDrag;
class QHeaderView;
class SelectionBand;

/// Shows the first column of a flat model as a grid of icons with their names below them.
///
/// It selects whole rows: a click or an arrow key one of them, Shift all from the anchor to that one, the
/// rubber band those that it touches.
class IconView : public IconGridView, private Counter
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

public slots:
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
    void noMatchFound();
    void matchFound();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    [[nodiscard]] QModelIndexList selectedIndexes() const override;

private:
    [[nodiscard]] bool _isSelected(const QModelIndex& index) const;
    void _selectFromAnchorTo(const QModelIndex& index);
    void _selectAlone(const QModelIndex& index);
    void _selectInBand(const QRect& rect);
    void _pressOnBackground(QMouseEvent* event);
    void _pressOnCell(QMouseEvent* event, const QModelIndex& index);
    void _setDragPixmap(QDrag& drag) const;
    void _updateConfiguration();

    QHeaderView* m_header;
    SelectionBand* m_band;
    ItemFinder m_finder;
    SelectionKeeper m_selectionKeeper;
    SortOptions m_sortOptions;

    QPersistentModelIndex m_anchor;
    QPoint m_pressPosition;
    bool m_isDragOver = false;
};
