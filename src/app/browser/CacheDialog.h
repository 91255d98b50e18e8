#pragma once

#include "framework/CustomDialog.h"

class QAbstractItemModel;
class TreeView;

/// What the dialogs that list a cache have in common: one list, and one remembered size and set of columns.
class CacheDialog : public CustomDialog
{
public:
    [[nodiscard]] TreeView& list() const { return *m_list; }

protected:
    explicit CacheDialog(QWidget* parent);

    void _setModel(QAbstractItemModel& model);

private:
    TreeView* m_list;
};
