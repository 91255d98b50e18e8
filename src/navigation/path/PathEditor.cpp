#include "navigation/path/PathEditor.h"

#include "files/XmlPathHistory.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "navigation/path/PathEditorBar.h"
#include "navigation/path/PathEditorField.h"
#include "widgets/QtUtil.h"

#include <QMenu>

#include <utility>

namespace {

/// Fills @p menu with @p records, the first of which has the position @p position in the history.
void fillMenu(QMenu& menu, const FileRecord::List& records, qsizetype position)
{
    // Deleted later, because this may be the answer to one of them.
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        action->deleteLater();
    }
    for (const FileRecord& record : records)
        menu.addAction(QtUtil::withoutMnemonic(record.file()))->setData(position++);
}

} // namespace

PathEditor::PathEditor(QWidget* parent)
    : QStackedWidget(parent),
      Counter("PathEditor"),
      m_bar(new PathEditorBar(this)),
      m_field(new PathEditorField(this)),
      m_history(new XmlPathHistory(this)),
      m_previousMenu(new QMenu(this)),
      m_nextMenu(new QMenu(this))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    addWidget(m_bar);
    addWidget(m_field);

    connect(m_bar, &PathEditorBar::pathSelected, this, &PathEditor::_navigate);
    connect(m_bar, &PathEditorBar::editingRequested, this, &PathEditor::_showEditor);
    connect(m_field, &PathEditorField::pathEntered, this, &PathEditor::_returnPressed);
    connect(m_field, &PathEditorField::finished, this, &PathEditor::_showBrowser);
    connect(m_previousMenu, &QMenu::triggered, this, &PathEditor::selectFromMenu);
    connect(m_nextMenu, &QMenu::triggered, this, &PathEditor::selectFromMenu);

    Singleton::followConfiguration(this, &PathEditor::_updateConfiguration);
}

void PathEditor::setPath(const File& path, const File& file)
{
    DebugOutput::trace(1, "PathEditor::setPath - ", path);
    m_answered = true;
    m_directory = path;
    m_file = file;
    _refresh();
    _remember();
}

File PathEditor::path() const
{
    return m_file.addPath(m_directory);
}

void PathEditor::setHomePath(const File& path)
{
    if (std::exchange(m_homePath, path) != path)
        _refresh();
}

void PathEditor::setRootPathList(const File::List& roots)
{
    m_bar->setRoots(roots);
    _refresh();
}

void PathEditor::setPrefix(const QString& prefix)
{
    if (std::exchange(m_prefix, prefix) != prefix)
        _updatePrefix();
}

void PathEditor::setUsePrefix(bool use)
{
    if (std::exchange(m_usePrefix, use) != use)
        _updatePrefix();
}

void PathEditor::setDragEnabled(bool enabled)
{
    m_bar->setDragEnabled(enabled);
}

void PathEditor::setIsLocal(bool local)
{
    m_bar->setIsLocal(local);
}

void PathEditor::setHistoryTagName(const QString& tagName)
{
    m_history->setTagName(tagName);
    _updatePathMenus();
}

bool PathEditor::hasParent() const
{
    return !m_bar->parentDirectory().isEmpty();
}

bool PathEditor::hasPrevious() const
{
    return m_history->hasPrevious();
}

bool PathEditor::hasNext() const
{
    return m_history->hasNext();
}

QSize PathEditor::sizeHint() const
{
    return minimumSizeHint();
}

QSize PathEditor::minimumSizeHint() const
{
    return {m_bar->minimumSizeHint().width(), QStackedWidget::minimumSizeHint().height()};
}

void PathEditor::selectParent()
{
    if (hasParent())
        _navigate(m_bar->parentDirectory());
}

void PathEditor::selectPrevious()
{
    DebugOutput::write("PathEditor::selectPrevious.\n");
    if (hasPrevious())
        _navigateInHistory(_historyPosition() - 1);
}

void PathEditor::selectNext()
{
    DebugOutput::write("PathEditor::selectNext.\n");
    if (hasNext())
        _navigateInHistory(_historyPosition() + 1);
}

void PathEditor::selectFromMenu(QAction* action)
{
    DebugOutput::write("PathEditor::selectFromMenu.\n");
    bool isPosition = false;
    const int position = action->data().toInt(&isPosition);
    if (isPosition)
        _navigateInHistory(position);
}

bool PathEditor::_navigate(const File& path)
{
    // A holder that goes elsewhere, a file's directory say, answers with that; one that cannot go there
    // does not answer, and the bar goes back to what it showed.
    m_answered = false;
    emit pathChanged(path);
    if (!m_answered)
        _refresh();
    return m_answered;
}

void PathEditor::_navigateInHistory(qsizetype position)
{
    const bool back = position < _historyPosition();
    for (;;) {
        const qsizetype shown = _historyPosition();
        const File target = m_history->selectPath(position);
        if (_navigate(target))
            return;

        // Every later move would stop at a directory that has gone since it was shown, and go no further.
        m_history->selectPath(shown);
        if (position == shown || !m_bar->isLocal() || target.exists())
            break;

        // The move goes on to the neighbour of the gap in its direction. When the two neighbours were one
        // directory, they are one record now: going forward, that is the one before the gap; and the one
        // shown is passed, as a step to it would seem to do nothing.
        const qsizetype count = m_history->size();
        m_history->remove(position);
        if (back || m_history->size() < count - 1)
            --position;
        if (position == _historyPosition())
            position += back ? -1 : 1;
        if (position < 0 || position >= m_history->size())
            break;
    }
    _updatePathMenus();
}

qsizetype PathEditor::_historyPosition() const
{
    return m_history->previousPathList().size();
}

void PathEditor::_returnPressed(const File& typed)
{
    if (typed.isEmpty())
        return _refresh();
    _navigate(typed);
}

void PathEditor::_refresh()
{
    m_bar->setHome(m_useTruncation ? m_homePath : File());
    m_bar->setPath(m_directory, m_file);
    m_field->setPath(path());
    updateGeometry();
}

void PathEditor::_remember()
{
    m_history->addPath(m_directory);
    _updatePathMenus();
}

void PathEditor::_showBrowser()
{
    setCurrentWidget(m_bar);
}

void PathEditor::_showEditor()
{
    m_field->setPath(path());
    setCurrentWidget(m_field);
    m_field->setFocus();
}

void PathEditor::_setUseTruncation(bool use)
{
    if (std::exchange(m_useTruncation, use) != use)
        _refresh();
}

void PathEditor::_updatePrefix()
{
    DebugOutput::write("PathEditor::_updatePrefix.\n");
    const bool shown = m_usePrefix && !m_prefix.isEmpty();
    m_bar->setPrefix(m_prefix, shown);
    m_field->setPrefix(shown ? m_prefix : QString());
    _refresh();
}

void PathEditor::_updatePathMenus()
{
    DebugOutput::write("PathEditor::_updatePathMenus.\n");
    const FileRecord::List earlier = m_history->previousPathList();
    fillMenu(*m_previousMenu, earlier, 0);
    fillMenu(*m_nextMenu, m_history->nextPathList(), earlier.size() + 1);
}

void PathEditor::_updateConfiguration()
{
    DebugOutput::write("PathEditor::_updateConfiguration.\n");
    const Options& options = OptionStore::get();
    if (options.contains("USE_PREFIX"))
        setUsePrefix(options.get<bool>("USE_PREFIX"));
    if (options.contains("USE_TRUNCATION"))
        _setUseTruncation(options.get<bool>("USE_TRUNCATION"));
}
