/*
 * Builds a dialog with two tabs of key and value rows, which start hidden and are filled through
 * setters. The text setters end in _setText(), which changes one row and then has
 * _updateSizeHint() measure the dialog anew; missing data becomes an empty text on the way there.
 * Rows that callers add are kept in m_extraItems and addressed by their index.
 */
#include "navigation/BaseFileInformationDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/File.h"
#include "foundation/TimeStamp.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "icons/IconSize.h"
#include "navigation/FilePermissionsWidget.h"
#include "widgets/AnimatedTabWidget.h"
#include "widgets/GridLayout.h"

#include <QLabel>
#include <QShortcut>

namespace {

constexpr int spacing = 5;

QVBoxLayout* createPageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(spacing, spacing, spacing, spacing);
    layout->setSpacing(spacing);
    return layout;
}

// The grid joins its parent at once, because createRow() asks it for its parent widget, and a
// nested layout has one only while it hangs below a widget's layout.
GridLayout* createGrid(QBoxLayout* parent)
{
    auto* grid = new GridLayout;
    grid->setMaxCount(2);
    parent->addLayout(grid);
    return grid;
}

// The row starts hidden, so a property that is never set leaves no lone key on the page.
GridLayoutItem* createRow(GridLayout* grid, const QString& key, GridLayoutItem::Flags flags = {})
{
    auto* row = new GridLayoutItem(grid->parentWidget(), grid, flags);
    row->setKey(key);
    row->hide();
    return row;
}

// An invalid time becomes an empty text, which _setText() treats like any other missing value.
QString timeText(const TimeStamp& time)
{
    return time.isValid() ? time.toString() : QString();
}

} // namespace

BaseFileInformationDialog::BaseFileInformationDialog(QWidget* parent) : CustomDialog(parent, OkButton)
{
    DebugOutput::write("BaseFileInformationDialog::BaseFileInformationDialog.\n");
    setOptionName("FILE_INFORMATION_DIALOG");
    // This must come before the pages are made: _createGeneralPage() calls setIcon(), which takes
    // the pixmap's size from iconSize().
    setIconSize(IconSize(IconSize::Oversized));
    _removeMargins();

    m_tabs = new AnimatedTabWidget(this);
    m_tabs->addTab(_createGeneralPage(), tr("General"));
    m_tabs->addTab(_createPermissionsPage(), tr("Permissions"));
    mainLayout()->addWidget(m_tabs);

    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
}

void BaseFileInformationDialog::setIcon(const QIcon& icon)
{
    if (!icon.isNull())
        m_iconLabel->setPixmap(icon.pixmap(iconSize()));
}

void BaseFileInformationDialog::setFile(const QString& name)
{
    _setText(m_fileItem, name);
}

void BaseFileInformationDialog::setType(const QString& type)
{
    _setText(m_typeItem, type);
}

void BaseFileInformationDialog::setLocation(const QString& location)
{
    _setText(m_locationItem, location);
}

// Zero and negative sizes give an empty text, so an empty file has no size row.
void BaseFileInformationDialog::setSize(qint64 bytes)
{
    _setText(m_sizeItem, bytes > 0
                             ? tr("%1 (%2)").arg(File::sizeString(bytes), File::integerSizeString(bytes))
                             : QString());
}

void BaseFileInformationDialog::setCreated(const TimeStamp& time)
{
    _setText(m_createdItem, timeText(time));
}

void BaseFileInformationDialog::setModified(const TimeStamp& time)
{
    _setText(m_modifiedItem, timeText(time));
}

void BaseFileInformationDialog::setAccessed(const TimeStamp& time)
{
    _setText(m_accessedItem, timeText(time));
}

// The check boxes stay hidden until the permissions are known, since blank boxes would read as a
// file that nobody may use. No text row changes here, so the size hint is updated directly.
void BaseFileInformationDialog::setPermissions(QFile::Permissions permissions)
{
    m_permissionsWidget->setPermissions(permissions);
    m_permissionsWidget->show();
    _updateSizeHint();
}

void BaseFileInformationDialog::setUser(const QString& user)
{
    _setText(m_userItem, user);
}

void BaseFileInformationDialog::setGroup(const QString& group)
{
    _setText(m_groupItem, group);
}

// The index is the row's place in m_extraItems: the first call returns 0, the second 1. Rows are
// only appended, so an index keeps naming the same row.
int BaseFileInformationDialog::addRow(const QString& key, const QString& value, GridLayoutItem::Flags flags)
{
    m_extraItems.append(createRow(m_generalGrid, key, flags));
    _setText(m_extraItems.last(), value);
    return static_cast<int>(m_extraItems.size()) - 1;
}

void BaseFileInformationDialog::setRowKey(int index, const QString& key)
{
    // QList::value() gives a null pointer for an index out of range, so an unknown row is ignored,
    // here and in setRowValue().
    if (GridLayoutItem* row = m_extraItems.value(index))
        row->setKey(key);
    _updateSizeHint();
}

void BaseFileInformationDialog::setRowValue(int index, const QString& value)
{
    if (GridLayoutItem* row = m_extraItems.value(index))
        _setText(row, value);
}

void BaseFileInformationDialog::_setText(GridLayoutItem* row, const QString& text)
{
    row->setText(text);
    _updateSizeHint();
}

// Works from the inside out: the pages recompute their layouts, the tab widget announces its new
// hint, and the main layout drops what it had cached. Each tab's page must have a layout of its
// own, as createPageLayout() provides.
void BaseFileInformationDialog::_updateSizeHint()
{
    // Until they are on the screen, nested layouts keep the size hints that they had while empty.
    for (int page = 0; page < m_tabs->count(); ++page)
        m_tabs->widget(page)->layout()->activate();
    m_tabs->updateGeometry();
    mainLayout()->invalidate();
}

QWidget* BaseFileInformationDialog::_createGeneralPage()
{
    auto* page = new QWidget(this);
    QVBoxLayout* layout = createPageLayout(page);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    layout->addStretch();

    m_iconLabel = new QLabel(page);
    // The label must exist by now, since setIcon() writes to it. This picture stays until a caller
    // sets an icon that is not null.
    setIcon(IconEngine::get(IconNames::information));

    auto* details = new QVBoxLayout;
    columns->addWidget(m_iconLabel, 0, Qt::AlignTop);
    columns->addStretch();
    columns->addLayout(details);
    columns->addStretch();
    // By now details hangs below columns, and columns below the page's layout, so the grid finds
    // the page as its parent widget. Made any earlier, it would hand its rows a null parent.
    m_generalGrid = createGrid(details);
    details->addStretch();

    const GridLayoutItem::Flags longText = GridLayoutItem::Elide | GridLayoutItem::Selectable;
    m_fileItem = createRow(m_generalGrid, tr("File name:"), longText);
    m_typeItem = createRow(m_generalGrid, tr("Type:"));
    m_locationItem = createRow(m_generalGrid, tr("Location:"), longText);
    m_sizeItem = createRow(m_generalGrid, tr("Size:"), GridLayoutItem::Selectable);
    m_createdItem = createRow(m_generalGrid, tr("Created:"));
    m_modifiedItem = createRow(m_generalGrid, tr("Modified:"));
    m_accessedItem = createRow(m_generalGrid, tr("Accessed:"));
    return page;
}

QWidget* BaseFileInformationDialog::_createPermissionsPage()
{
    auto* page = new QWidget(this);
    QVBoxLayout* layout = createPageLayout(page);

    m_permissionsWidget = new FilePermissionsWidget(page);
    m_permissionsWidget->hide();
    layout->addWidget(m_permissionsWidget);
    layout->addWidget(new QLabel(tr("Ownership:"), page));

    GridLayout* grid = createGrid(layout);
    // Column 1 holds the values and takes the spare width, which keeps the keys close beside them.
    grid->setColumnStretch(1, 1);
    m_userItem = createRow(grid, tr("User:"));
    m_groupItem = createRow(grid, tr("Group:"));
    layout->addStretch();
    return page;
}
