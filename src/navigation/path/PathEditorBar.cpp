/*
 * Turns a directory and an optional file into a row of buttons and decides which of them have
 * room. setPath() splits the path, brings the row to the right length, labels the buttons and then
 * settles which are visible; a resize or a font change settles that again. Directories without a
 * visible button are offered by a menu. Clicks on buttons and menu entries end in pathSelected(),
 * which changes nothing here: the row stays as it is until setPath() is called.
 */
#include "navigation/path/PathEditorBar.h"

#include "foundation/DebugOutput.h"
#include "navigation/path/PathEditorItem.h"
#include "navigation/path/PathEditorMenuButton.h"
#include "navigation/path/PathEditorSwitch.h"
#include "widgets/DragMonitor.h"
#include "widgets/QtUtil.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include <algorithm>

PathEditorBar::PathEditorBar(QWidget* parent)
    : QWidget(parent),
      m_itemView(new QListView(this)),
      m_prefixLabel(new QLabel(this)),
      m_menuButton(new PathEditorMenuButton(this)),
      m_itemLayout(new QHBoxLayout)
{
    m_itemView->hide();
    m_prefixLabel->setTextFormat(Qt::PlainText);
    m_prefixLabel->setMargin(3);
    m_prefixLabel->hide();
    m_menuButton->setView(m_itemView);
    m_menuButton->hide();
    auto* editorSwitch = new PathEditorSwitch(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_prefixLabel);
    layout->addWidget(m_menuButton);
    layout->addLayout(m_itemLayout);
    // The stretch gives the switch the width that the buttons leave over, so a click behind them
    // asks for editing.
    layout->addWidget(editorSwitch, 1);

    connect(m_menuButton, &QAbstractButton::clicked, this, &PathEditorBar::_menuButtonClicked);
    connect(editorSwitch, &QAbstractButton::clicked, this, &PathEditorBar::editingRequested);
}

void PathEditorBar::setPath(const File& directory, const File& file)
{
    // Read before the row changes, because _setItemCount() may drop the focused button. The focus
    // then goes to whichever button is last afterwards.
    const bool lastHadFocus = !m_items.isEmpty() && m_items.last()->hasFocus();

    QList<Component> components = _components(directory);
    // Counted before the file joins the list, so that the file's button alone is not selectable:
    // /usr/lib with a file gives three directories, and index 3 is the file.
    const qsizetype directoryCount = components.size();
    if (!file.isEmpty())
        components.append({file.addPath(directory), {}});

    _setItemCount(components.size());
    for (qsizetype index = 0; index < components.size(); ++index) {
        PathEditorItem* item = m_items.at(index);
        item->setPath(components.at(index).path, components.at(index).name);
        item->setIsSelectable(index < directoryCount);
        item->setIsLast(item == m_items.last());
    }

    // Has to follow the loop, since labels and the last flag change the size hints measured here.
    _updateButtonVisibility();
    if (lastHadFocus)
        m_items.last()->setFocus();
}

void PathEditorBar::setPrefix(const QString& prefix, bool shown)
{
    m_prefix = prefix;
    m_prefixLabel->setText(prefix);
    m_prefixLabel->setVisible(shown);
    _configureItems();
}

void PathEditorBar::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    _configureItems();
}

void PathEditorBar::setIsLocal(bool local)
{
    m_isLocal = local;
    _configureItems();
}

File PathEditorBar::parentDirectory() const
{
    // Selectable buttons stand at the front of the row, so their count locates the directory
    // shown. With /, usr, lib and a file the count is 3, and index 1 holds the parent, /usr.
    const auto directoryCount = std::ranges::count_if(m_items, &PathEditorItem::isSelectable);
    return directoryCount > 1 ? m_items.at(directoryCount - 2)->path() : File();
}

QSize PathEditorBar::minimumSizeHint() const
{
    int width = _prefixWidth();
    // Asks whether the menu button could be needed at some width, not whether it shows now, so the
    // hint does not change as the bar is resized.
    if (m_roots.size() > 1 || m_items.size() > 1 || !m_home.isEmpty())
        width += m_menuButton->sizeHint().width();
    if (!m_items.isEmpty())
        width += m_items.last()->sizeHint().width();
    return {width, m_menuButton->sizeHint().height()};
}

void PathEditorBar::changeEvent(QEvent* event)
{
    // Queued, because the buttons get the new font after their parent.
    if (event->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(this, &PathEditorBar::_updateSizes, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

void PathEditorBar::resizeEvent(QResizeEvent* event)
{
    // Queued, because showing a button while the layout is at work would start it again.
    QMetaObject::invokeMethod(this, &PathEditorBar::_updateButtonVisibility, Qt::QueuedConnection);
    QWidget::resizeEvent(event);
}

File PathEditorBar::_rootOf(const File& path) const
{
    // The first match wins, so the order of m_roots decides when one root lies inside another.
    const auto root =
        std::ranges::find_if(m_roots, [&path](const File& each) { return path.startsWith(each); });
    return root == m_roots.end() ? File() : *root;
}

QList<PathEditorBar::Component> PathEditorBar::_components(const File& directory) const
{
    const File root = _rootOf(directory);
    File path = root.isEmpty() ? File("/") : root;

    QList<Component> components{{path, path == m_home ? tr("Home") : tr("Root")}};
    // Only the part behind the root is split. Root /media/disk with directory /media/disk/a/b
    // gives /media/disk, /media/disk/a and /media/disk/a/b; without a root the row starts at /.
    for (const File name : directory.mid(root.size()).split(u'/', Qt::SkipEmptyParts)) {
        path = name.addPath(path);
        components.append({path, path == m_home ? tr("Home") : QString()});
    }
    return components;
}

int PathEditorBar::_prefixWidth() const
{
    // isVisible() would be false as long as the bar itself is not on screen, and the label's width
    // would then be missed.
    return m_prefixLabel->isHidden() ? 0 : m_prefixLabel->sizeHint().width();
}

qsizetype PathEditorBar::_homeIndex() const
{
    // Index 0 means either that home comes first or that it is not in the row; in both cases no
    // button is hidden on its account.
    const auto home = std::ranges::find(m_items, m_home, &PathEditorItem::path);
    return home == m_items.end() ? 0 : home - m_items.begin();
}

void PathEditorBar::_setItemCount(qsizetype count)
{
    // This may run inside the click of the very button that is dropped, hence deleteLater(). Until
    // then the button is still in the layout, so it is hidden at once to give up its room.
    while (m_items.size() > count) {
        PathEditorItem* item = m_items.takeLast();
        item->hide();
        item->deleteLater();
    }
    while (m_items.size() < count) {
        auto* item = new PathEditorItem(this);
        item->setView(m_itemView);
        connect(item, &QAbstractButton::clicked, this, [this, item] {
            // A copy, since the receivers give the button another path.
            if (item->isSelectable())
                emit pathSelected(File(item->path()));
        });
        m_itemLayout->addWidget(item);
        m_items.append(item);
    }
    // New buttons know nothing yet of the bar's prefix, locality and drag setting.
    _configureItems();
}

void PathEditorBar::_configureItems()
{
    for (PathEditorItem* item : std::as_const(m_items)) {
        item->setPrefix(m_prefix);
        item->setIsLocal(m_isLocal);
        item->dragMonitor().setDragEnabled(m_dragEnabled);
    }
}

void PathEditorBar::_updateSizes()
{
    // Size hints derive from the minimum sizes, so these are renewed before the visibility is
    // worked out.
    m_menuButton->updateMinimumSize();
    std::ranges::for_each(m_items, &PathEditorItem::updateMinimumSize);
    _updateButtonVisibility();
}

void PathEditorBar::_updateButtonVisibility()
{
    if (m_items.isEmpty())
        return;
    DebugOutput::trace(1, "PathEditor::_updateButtonVisibility - path: ", m_items.last()->path());

    int needed = 0;
    for (const PathEditorItem* item : std::as_const(m_items))
        needed += item->sizeHint().width();

    const qsizetype homeIndex = _homeIndex();
    int available = width() - _prefixWidth();
    // Showing the menu button costs room as well, so a row that overflows slightly can lose a
    // further button to it.
    const bool needsMenu = m_roots.size() > 1 || homeIndex > 0 || (needed > available && m_items.size() > 1);
    if (needsMenu)
        available -= m_menuButton->sizeHint().width();
    m_menuButton->setVisible(needsMenu);

    for (qsizetype index = 0; index < m_items.size(); ++index) {
        PathEditorItem* item = m_items.at(index);
        // At this point needed is the width from this button to the end of the row. With widths
        // 50, 60 and 40 and 110 available it runs 150, 100, 40: the first button is hidden, the
        // other two are shown. The last one is shown even when it does not fit.
        item->setVisible(item->isLast() || (index >= homeIndex && needed <= available));
        needed -= item->sizeHint().width();
    }
}

void PathEditorBar::_menuButtonClicked()
{
    QMenu menu(this);
    const auto addEntry = [&menu](const File& path) {
        QAction* action = menu.addAction(QtUtil::withoutMnemonic(path));
        // The data keeps the path itself, as the text has passed through withoutMnemonic() and may
        // differ from it.
        action->setData(path);
        return action;
    };

    if (m_roots.size() > 1) {
        QFont bold = menu.font();
        bold.setBold(true);
        // The first button stands for the root in use, which is set in bold.
        for (const File& root : std::as_const(m_roots))
            addEntry(root)->setFont(root == m_items.first()->path() ? bold : menu.font());
        menu.addSeparator();
    }
    for (const PathEditorItem* item : std::as_const(m_items)) {
        if (item->isSelectable())
            addEntry(item->path());
        // The first button on view ends the list but is still part of it: with two of four
        // directories hidden, the menu has three entries.
        if (!item->isHidden())
            break;
    }

    const QAction* chosen = menu.exec(m_menuButton->mapToGlobal(m_menuButton->rect().bottomLeft()));
    // The pointer may have moved elsewhere while exec() was running, so the highlight is reset by
    // hand.
    m_menuButton->setMouseOver(false);
    m_menuButton->update();
    if (chosen)
        emit pathSelected(chosen->data().toString());
}
