/*
 * Asks whether to delete the given files, and shows them in a plain list without selection, so
 * that the answer covers them all.
 */
#include "app/commands/RemoveFilesDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "views/TreeView.h"

#include <QScrollBar>

namespace {

constexpr int listPadding = 10;

// Wide enough for the longest name beside the vertical scroll bar, but only one line high. With a
// bar of 15 pixels and a longest name of 300, the width is 15 + 300 + 10 = 325. It serves as a
// minimum, so the list can still grow.
QSize sizeThatShows(const FileInfo::List& files, const TreeView& list)
{
    const QFontMetrics metrics = list.fontMetrics();
    int widest = 0;
    for (const FileInfo& record : files)
        widest = std::max(widest, metrics.horizontalAdvance(record.file()));
    return {list.verticalScrollBar()->sizeHint().width() + widest + listPadding,
            metrics.height() + listPadding};
}

} // namespace

RemoveFilesDialog::RemoveFilesDialog(QWidget* parent, const FileInfo::List& files) : QuestionDialog(parent)
{
    DebugOutput::write("RemoveFilesDialog::RemoveFilesDialog.\n");
    setOptionName("REMOVE_FILES_DIALOG");

    okButton()->setText(tr("Delete"));
    okButton()->setIcon(IconEngine::get(IconNames::trash));
    setText(tr("Permanently delete %1 ?").arg(files.description(FileInfo::SAY_THIS | FileInfo::LOWER_CASE)));

    m_model.setShowIcons(false);
    m_model.add(files);

    auto* list = new TreeView(this);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setModel(&m_model);
    list->toggleShowHeader(false);
    list->setMask(1);
    list->setMinimumSize(sizeThatShows(files, *list));
    setDetails(list);
}
