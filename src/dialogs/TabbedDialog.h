#pragma once

#include "foundation/Counter.h"
#include "framework/BaseDialog.h"

#include <QBoxLayout>
#include <QIcon>

class AnimatedStackedWidget;
class SimpleListView;

/// A dialog of scrollable pages, chosen from a list at their left, above an empty row for buttons.
class TabbedDialog : public BaseDialog, public Counter
{
    Q_OBJECT

public:
    explicit TabbedDialog(QWidget* parent);
    ~TabbedDialog() override;

    /// Adds a page headed by @p tooltip, or by @p title without one, and returns the widget, with a vertical
    /// layout, that takes its contents. Unless they @p expand, the contents stay at the top of the page.
    QWidget& addPage(const QIcon& icon, const QString& title, const QString& tooltip = {},
                     bool expand = false);
    QWidget& addPage(const QString& title, const QString& tooltip = {}, bool expand = false);

    [[nodiscard]] QBoxLayout* buttonLayout() const { return m_buttonLayout; }

protected:
    [[nodiscard]] SimpleListView* _list() const { return m_list; }
    [[nodiscard]] AnimatedStackedWidget* _stack() const { return m_stack; }

private slots:
    void _display(const QModelIndex& index);

private:
    class Item;
    class Model;

    Model* m_model;
    SimpleListView* m_list;
    AnimatedStackedWidget* m_stack;
    QBoxLayout* m_buttonLayout;
};
