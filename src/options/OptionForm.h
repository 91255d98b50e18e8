#pragma once

#include "options/widgets/OptionCheckBox.h"
#include "options/widgets/OptionSpinBox.h"
#include "options/widgets/OptionWidgetList.h"
#include "widgets/GridLayout.h"

#include <QBoxLayout>

class QLabel;

/// Fills one box of a configuration page from the top down, so that a page's code reads like the page.
/// Every option widget that it makes joins the given list.
class OptionForm
{
public:
    /// What a spin box offers.
    struct Range
    {
        int minimum;
        int maximum;
        QString suffix{};
    };

    /// Fills @p box, which gets a vertical layout unless it has one.
    OptionForm(OptionWidgetList& list, QWidget* box);

    [[nodiscard]] QWidget* box() const { return m_box; }

    /// Appends a group box, and returns the form that fills it.
    [[nodiscard]] OptionForm addGroup(const QString& title, int stretch = 0);

    void add(QWidget* widget, int stretch = 0);
    void add(QLayout* layout);

    /// Appends a row of widgets that keep to the left.
    void addRow(std::initializer_list<QWidget*> widgets);

    /// Appends a row of two columns, which line up with those of the form's other such rows.
    void addPair(QWidget* left, QWidget* right);

    /// The same with a label, which is returned, on the left.
    QLabel* addPair(const QString& label, QWidget* field);

    // These make a widget for an option, but do not place it.

    [[nodiscard]] OptionCheckBox* checkBox(const QString& text, const QString& option,
                                           const QString& toolTip = {});
    [[nodiscard]] OptionSpinBox* spinBox(const QString& option, const Range& range,
                                         const QString& toolTip = {});

    template <typename Editor>
    [[nodiscard]] Editor* editor(const QString& option, const QString& toolTip = {})
    {
        return _enlist(new Editor(m_box, option), toolTip);
    }

    /// Keeps @p widget enabled just while @p checkBox is checked.
    static void enableWith(QCheckBox* checkBox, QWidget* widget);

private:
    template <typename Widget>
    Widget* _enlist(Widget* widget, const QString& toolTip)
    {
        widget->setToolTip(toolTip);
        m_list.addOptionWidget(widget);
        return widget;
    }

    GridLayout& _grid();

    OptionWidgetList& m_list;
    QWidget* m_box;
    QBoxLayout* m_column;
    GridLayout* m_grid = nullptr;
};
