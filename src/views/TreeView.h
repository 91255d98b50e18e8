#pragma once

#include "foundation/Counter.h"
#include "views/HoverIndex.h"
#include "views/ItemFinder.h"
#include "views/RowRewrites.h"
#include "views/SelectionKeeper.h"
#include "views/SightAnchor.h"
#include "views/SortOptions.h"

#include <QTreeView>

/// The list and tree widget. It keeps its columns, order and header in options, takes its look from options,
/// can be searched, and holds on to the selection while the rows of an ItemModel change.
class TreeView : public QTreeView, private Counter
{
    Q_OBJECT

public:
    explicit TreeView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

    /// Keeps the state in the options @p name + "_MASK", "_SORT_COLUMN", "_SORT_ORDER" and "_SHOW_HEADER".
    /// Those that exist are applied, the others are created. Returns whether the name is a new one.
    bool setOptionName(const QString& name);
    [[nodiscard]] bool hasOptionName() const { return !m_maskOptionName.isEmpty(); }
    [[nodiscard]] QString maskOptionName() const { return m_maskOptionName; }
    [[nodiscard]] QString sortColumnOptionName() const { return m_sortOptions.columnOptionName(); }
    [[nodiscard]] QString sortOrderOptionName() const { return m_sortOptions.orderOptionName(); }
    [[nodiscard]] QString showHeaderOptionName() const { return m_showHeaderOptionName; }

    [[nodiscard]] int visibleColumnCount() const;
    /// Bit i of a mask is set when column i is shown.
    [[nodiscard]] unsigned int mask() const;
    void setMask(unsigned int mask);

    /// Also hands the item margin to a TreeViewItemDelegate. The delegate that is replaced may be deleted.
    void setItemDelegate(QAbstractItemDelegate* delegate);

    // Each of these overrules its option from then on.
    void setItemMargin(int margin);
    void setIconSize(const QSize& size);
    void forceAlternatingRowColors();

    /// Until this is called, the rows of a long list share one height, unless a foreign delegate draws them.
    void setUniformRowHeights(bool uniform);

    [[nodiscard]] int itemMargin() const { return m_itemMargin; }

    [[nodiscard]] QAction* showHeaderAction() const { return m_showHeaderAction; }
    [[nodiscard]] QAction* selectAllAction() const { return m_finder.selectAllAction(); }
    void setFindEnabled(bool enabled) { m_finder.setEnabled(enabled); }

    /// Returns what "Find Selection" would search for.
    [[nodiscard]] TextSelection selection() const { return m_finder.selection(); }

public slots:
    void doItemsLayout() override;

    /// Fits the shown columns, or those of @p mask, to their contents.
    void resizeColumns();
    void resizeColumns(unsigned int mask);
    void toggleShowHeader(bool shown);

    void updateMask();
    void saveMask();
    void updateSortOrder() { m_sortOptions.update(); }
    void saveSortOrder() { m_sortOptions.save(); }

    /// Selects the next cell that matches, and emits matchFound() or noMatchFound().
    void find(const TextSelection& selection) { m_finder.find(selection); }
    void findSelectionForward() { m_finder.findSelectionForward(); }
    void findSelectionBackward() { m_finder.findSelectionBackward(); }
    void findAgainForward() { m_finder.findAgainForward(); }
    void findAgainBackward() { m_finder.findAgainBackward(); }

    void storeSelectedIndexes() { m_selectionKeeper.store(); }
    void restoreSelectedIndexes() { m_selectionKeeper.restore(); }
    void storeExpandedIndexes();
    void restoreExpandedIndexes();

signals:
    /// The pointer has moved to another cell; the index is invalid when it is over none.
    void hovered(const QModelIndex& index);
    void noMatchFound();
    void matchFound();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Paints again those of the rows in sight that are among @p rows, which are in order.
    void _updateShownRows(const QList<int>& rows);
    [[nodiscard]] QModelIndexList _rowsInSight() const;
    void _installShowHeaderAction();
    void _setItemMargin(int margin);
    void _indexEntered(const QModelIndex& index);
    void _setHoverIndex(const QModelIndex& index);
    void _raiseHeaderMenu();
    void _tintSortColumn();
    void _updateConfiguration();

    ItemFinder m_finder;
    SelectionKeeper m_selectionKeeper;
    RowRewrites m_rewrites;
    SightAnchor m_sightAnchor;
    int m_laidOutRowCount = -1;
    SortOptions m_sortOptions;
    HoverIndex m_hoverIndex;
    QAction* m_showHeaderAction = nullptr;

    QString m_maskOptionName;
    QString m_showHeaderOptionName;

    int m_itemMargin = 2;
    bool m_itemMarginFromOptions = true;
    bool m_iconSizeFromOptions = true;
    bool m_uniformWhenLong = true;
    bool m_forceAlternatingRowColors = false;
    bool m_useSelectedColumnColor = false;
};
