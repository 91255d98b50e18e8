/*
 * Shows the records of a file list as checkable actions and announces the chosen one with
 * fileSelected(). Each opening starts a validity check and rebuilds the entries; when the check
 * reports back, the existing entries are updated in place. m_entries ties each action to its
 * record and has to change together with the action group. The current file is kept apart from the
 * list and only decides which entry is checked.
 */
#include "navigation/RecentFilesMenu.h"

#include "files/FileList.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "framework/QuestionDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "widgets/QtUtil.h"

#include <QActionGroup>

#include <algorithm>

RecentFilesMenu::RecentFilesMenu(QWidget* parent, FileList& fileList)
    : QMenu(tr("Open Recent"), parent),
      Counter("RecentFilesMenu"),
      m_fileList(fileList),
      m_actionGroup(new QActionGroup(this))
{
    DebugOutput::write("RecentFilesMenu::RecentFilesMenu.\n");
    setIcon(IconEngine::get(IconNames::open));

    connect(this, &QMenu::triggered, this, &RecentFilesMenu::_open);
    // Slots run in the order of their connection, so the check is requested before _loadFiles()
    // reads the records. Its outcome reaches the entries through validFilesChecked.
    connect(this, &QMenu::aboutToShow, &m_fileList, &FileList::checkValidFiles);
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::_loadFiles);
    connect(&m_fileList, &FileList::validFilesChecked, this, &RecentFilesMenu::_updateActions);

    m_cleanAction = addAction(IconEngine::get(IconNames::trash), tr("Clean"), this, &RecentFilesMenu::_clean);
    m_cleanAction->setEnabled(false);
    addSeparator();
}

RecentFilesMenu::~RecentFilesMenu()
{
    DebugOutput::write("RecentFilesMenu::~RecentFilesMenu.\n");
}

void RecentFilesMenu::remove(const QString& name)
{
    // The name is expanded as in openFile(), so that both refer to the same entry of the list.
    m_fileList.remove(File(name).expand());
}

void RecentFilesMenu::openFile(const QString& name)
{
    emit fileSelected(m_fileList.add(File(name).expand()));
}

bool RecentFilesMenu::openLastValidFile()
{
    DebugOutput::write("RecentFilesMenu::openLastValidFile.\n");
    const FileRecord record = m_fileList.lastValidFile();
    // An empty file name is how the list says that it has no valid record.
    if (record.file().isEmpty())
        return false;

    emit fileSelected(record);
    return true;
}

void RecentFilesMenu::setCurrentFile(const File& file)
{
    // An empty file leaves both the list and the current record as they were.
    if (!file.isEmpty())
        setCurrentFile(m_fileList.add(file.expand()));
}

void RecentFilesMenu::setCurrentFile(const FileRecord& record)
{
    // A menu that is already open keeps its check mark; the new record is compared when the
    // entries are next built.
    m_currentFile = record;
}

void RecentFilesMenu::add(const QString& name)
{
    m_fileList.add(name);
}

void RecentFilesMenu::add(const File& file)
{
    m_fileList.add(file.expand());
}

void RecentFilesMenu::_loadFiles()
{
    DebugOutput::write("RecentFilesMenu::_loadFiles.\n");
    m_cleanAction->setEnabled(m_fileList.cleanEnabled());

    // Deleting an action also takes it out of the menu and the group. "Clean" and the separator
    // are not in the group and so survive.
    qDeleteAll(m_actionGroup->actions());
    // The keys now point to deleted actions, so the map must be emptied before new entries go in.
    m_entries.clear();

    FileRecord::List records = m_fileList.records();
    // By date, the earliest time comes first, and records with equal times keep the order of the
    // list.
    if (OptionStore::get().get<bool>("SORT_FILES_BY_DATE"))
        std::ranges::stable_sort(records, {}, &FileRecord::time);
    else
        std::sort(records.begin(), records.end());

    for (const FileRecord& record : std::as_const(records))
        _addEntry(record);
}

void RecentFilesMenu::_addEntry(const FileRecord& record)
{
    QAction* action = addAction(QtUtil::withoutMnemonic(record.file()));
    if (record.hasProperty("icon"))
        action->setIcon(IconEngine::get(record.property("icon")));

    action->setCheckable(true);
    action->setChecked(record == m_currentFile);
    m_actionGroup->addAction(action);
    // With checking off every entry can be chosen; with it on, the record must be valid and have a
    // name.
    action->setEnabled(!m_fileList.check() || (record.isValid() && !record.file().isEmpty()));
    m_entries.insert(action, record);
}

void RecentFilesMenu::_updateActions()
{
    DebugOutput::write("RecentFilesMenu::_updateActions.\n");

    // A check can move a record out of those that the list hands out; only invalid ones leave that way.
    const FileRecord::List records = m_fileList.records();
    // The binding refers to the value inside the map, so the new validity is also what _open()
    // later sends out.
    for (auto [action, record] : m_entries.asKeyValueRange()) {
        const qsizetype position = records.indexOf(record);
        record.setValid(position >= 0 && records.at(position).isValid());
        action->setEnabled(record.isValid());
    }
    m_cleanAction->setEnabled(m_fileList.cleanEnabled());
}

void RecentFilesMenu::_open(QAction* action)
{
    DebugOutput::write("RecentFilesMenu::_Open.\n");
    // The signal comes for "Clean" as well, which has no record and is passed over here. value()
    // returns a copy, which stays intact even if a receiver has the entries rebuilt.
    if (m_entries.contains(action))
        emit fileSelected(m_entries.value(action));
}

void RecentFilesMenu::_clean()
{
    QuestionDialog question(parentWidget(), m_fileList.check()
                                                ? tr("Remove invalid or duplicated files from list ?")
                                                : tr("Clear list ?"));
    if (question.exec() == QDialog::Accepted)
        m_fileList.clean();
}
