/*
 * Declares a delegate that replaces the editing steps of its base class and overrides no painting.
 */
#pragma once

#include "foundation/Counter.h"
#include "views/TreeViewItemDelegate.h"

/// Edits the displayed text of a cell in place.
class TextEditionDelegate : public TreeViewItemDelegate, private Counter
{
public:
    explicit TextEditionDelegate(QObject* parent = nullptr);

    // The editor becomes a child of the parent; the option and the index do not affect it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Writes under Qt::EditRole, so the model must accept the displayed text there.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
