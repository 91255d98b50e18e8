#pragma once

#include "dialogs/HelpItem.h"
#include "framework/CustomDialog.h"

class AnimatedTextEditor;
class AnimatedTreeView;

namespace Base {

class HelpModel;

/// A window on the handbook: the topics at the left, the chosen page at the right.
/// It deletes itself when it is closed.
class HelpDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget* parent = nullptr);

    /// Lists @p items, and shows the first.
    void setItems(const HelpItem::List& items);

private slots:
    void _display(const QModelIndex& current);
    void _updateConfiguration();

private:
    HelpModel* m_model;
    AnimatedTreeView* m_list;
    AnimatedTextEditor* m_htmlEditor;
};

} // namespace Base
