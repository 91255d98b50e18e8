/*
 * Each page is kept in two places, as a widget in the stack and as a row of the model whose item
 * points to that widget. When the current row changes, _display() looks up the item and shows its
 * page, so list and stack are tied by pointer and not by position. addPage() builds the page from
 * a heading and a scroll area, and returns the widget inside that area which the caller fills.
 */
#include "dialogs/TabbedDialog.h"

#include "foundation/DebugOutput.h"
#include "models/ListModel.h"
#include "views/SimpleListView.h"
#include "widgets/AnimatedStackedWidget.h"
#include "widgets/QtUtil.h"
#include "widgets/ScrollObject.h"

#include <QLabel>
#include <QScrollArea>
#include <QShortcut>

namespace {

constexpr int spacing = 5;
constexpr int titleSpacing = 10;

QVBoxLayout* addColumnLayout(QWidget* widget, int rowSpacing)
{
    auto* layout = new QVBoxLayout(widget);
    // Columns are nested here, page around contents around top, so default margins would add up.
    layout->setContentsMargins({});
    layout->setSpacing(rowSpacing);
    return layout;
}

/// A page that shows @p heading above @p contents, which scroll.
QWidget* makePage(const QString& heading, QWidget* contents)
{
    auto* label = new QLabel(heading);
    label->setMargin(spacing);
    label->setFont(QtUtil::titleFont(label->font()));

    auto* area = new QScrollArea;
    // The contents grow with the area, which pages added with expand need in order to fill the
    // height.
    area->setWidgetResizable(true);
    area->setFrameStyle(QFrame::NoFrame);
    area->setWidget(contents);
    new ScrollObject(area);

    auto* page = new QWidget;
    QVBoxLayout* layout = addColumnLayout(page, titleSpacing);
    layout->addWidget(label);
    layout->addWidget(area);
    return page;
}

} // namespace

/// A row of the list, and the page that it stands for.
class TabbedDialog::Item : public Counter
{
public:
    explicit Item(const QString& name = {}, QWidget* page = nullptr, const QIcon& icon = {})
        : Counter("TabbedDialog::Item"), m_name(name), m_page(page), m_icon(icon)
    {}

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] QWidget* page() const { return m_page; }
    [[nodiscard]] const QIcon& icon() const { return m_icon; }

    // The page alone identifies a row, so two pages with the same title and icon remain distinct.
    bool operator==(const Item& other) const { return m_page == other.m_page; }

private:
    QString m_name;
    QWidget* m_page;
    QIcon m_icon;
};

/// The pages, in the order in which they were added.
class TabbedDialog::Model : public ListModel<Item>
{
public:
    using ListModel::ListModel;

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return 1; }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};

        const Item item = get(index);
        if (role == Qt::DisplayRole)
            return item.name();
        // A row without an icon reports no decoration at all, instead of a null icon.
        if (role == Qt::DecorationRole && !item.icon().isNull())
            return item.icon();
        return {};
    }

protected:
    void _sort(int, Qt::SortOrder) override {}
};

TabbedDialog::TabbedDialog(QWidget* parent)
    : BaseDialog(parent),
      Counter("TabbedDialog"),
      m_model(new Model(this)),
      m_list(new SimpleListView(this)),
      m_stack(new AnimatedStackedWidget(this)),
      m_buttonLayout(new QHBoxLayout)
{
    DebugOutput::write("TabbedDialog::TabbedDialog.\n");

    m_list->setProperty("_kde_side_panel_view", true);
    m_list->setModel(m_model);
    // setModel() gives the view a new selection model, so connecting earlier would watch the wrong
    // one.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TabbedDialog::_display);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, spacing, 0);
    row->addWidget(m_list);
    row->addWidget(m_stack);

    m_buttonLayout->setContentsMargins(spacing, spacing, spacing, spacing);
    m_buttonLayout->setSpacing(spacing);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(row);
    layout->addLayout(m_buttonLayout);

    new QShortcut(QKeySequence::Quit, this, this, &QWidget::close);
}

TabbedDialog::~TabbedDialog()
{
    DebugOutput::write("TabbedDialog::~TabbedDialog.\n");
}

QWidget& TabbedDialog::addPage(const QString& title, const QString& tooltip, bool expand)
{
    return addPage(QIcon(), title, tooltip, expand);
}

QWidget& TabbedDialog::addPage(const QIcon& icon, const QString& title, const QString& tooltip, bool expand)
{
    auto* contents = new QWidget;
    // QScrollArea expects a widget to have its layout before setWidget(), so this comes before
    // makePage().
    QVBoxLayout* layout = addColumnLayout(contents, spacing);

    QWidget* page = makePage(tooltip.isEmpty() ? title : tooltip, contents);
    // The page enters the stack before its row can become current, because selecting the row makes
    // _display() ask the stack for it at once.
    m_stack->addWidget(page);
    m_model->add(Item(title, page, icon));

    // Only the first page finds no current index and is selected. Pages added later leave the
    // user's choice alone.
    if (QItemSelectionModel* selection = m_list->selectionModel(); !selection->currentIndex().isValid())
        selection->setCurrentIndex(m_model->index(0, 0),
                                   QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);

    if (expand)
        return *contents;

    // The stretch below takes the spare height, so this widget keeps its preferred height at the
    // top. With expand the caller fills the outer widget directly, and no stretch competes for the
    // room.
    auto* top = new QWidget(contents);
    addColumnLayout(top, spacing);
    layout->addWidget(top);
    layout->addStretch(1);
    return *top;
}

void TabbedDialog::_display(const QModelIndex& index)
{
    DebugOutput::write("TabbedDialog::_display.\n");
    // An invalid index, which means that no row is current, leaves the page shown as it is.
    if (index.isValid())
        m_stack->setCurrentWidget(m_model->get(index).page());
}
