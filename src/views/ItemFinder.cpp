/*
 * Searches the cells of an item view for a text or pattern and selects the match, driven by
 * shortcuts, a dialog or direct calls. The searches all end in _find(), which walks the cells with
 * a CellWalk and wraps around at the end. What was last searched for lives in
 * TextEditor::lastSelection(), not in this object; _find() writes it, and "Find Again" and
 * selection() read it.
 */
#include "views/ItemFinder.h"

#include "foundation/DebugOutput.h"
#include "framework/InformationDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "text/BaseFindDialog.h"
#include "text/TextEditor.h"
#include "text/TextSelection.h"
#include "views/CellWalk.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTreeView>

namespace {

// Plain text is escaped, so "a.b" matches just that and not "axb". STARTS_WITH ties it to the
// beginning of the cell's text, and has no effect on a regular expression.
QRegularExpression patternOf(const TextSelection& selection)
{
    QString pattern = selection.text();
    if (!selection.flag(TextSelection::REGEXP))
        pattern =
            (selection.flag(TextSelection::STARTS_WITH) ? "^" : "") + QRegularExpression::escape(pattern);

    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    options.setFlag(QRegularExpression::CaseInsensitiveOption,
                    !selection.flag(TextSelection::CASE_SENSITIVE));
    return QRegularExpression(pattern, options);
}

/// Tells whether the user sees a whole row as current, rather than one cell.
bool focusesRows(const QAbstractItemView& view)
{
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    return tree ? tree->allColumnsShowFocus() : view.selectionBehavior() == QAbstractItemView::SelectRows;
}

} // namespace

ItemFinder::ItemFinder(QAbstractItemView& view, const char* viewName)
    : m_view(view),
      m_viewName(viewName),
      m_selectAllAction(view.addAction(tr("Select All"), QKeySequence::SelectAll))
{
    // The shortcuts work only while the view itself has the focus, so several views in one window
    // can use the same keys without becoming ambiguous.
    m_selectAllAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_selectAllAction, &QAction::triggered, &view, &QAbstractItemView::selectAll);

    _addFindAction(tr("Find"), QKeySequence::Find, &ItemFinder::_findFromDialog)
        ->setIcon(IconEngine::get(IconNames::find));
    _addFindAction(tr("Find Again"), Qt::CTRL | Qt::Key_G, &ItemFinder::findAgainForward);
    _addFindAction({}, Qt::SHIFT | Qt::CTRL | Qt::Key_G, &ItemFinder::findAgainBackward);
    _addFindAction(tr("Find Selection"), Qt::CTRL | Qt::Key_H, &ItemFinder::findSelectionForward);
    _addFindAction({}, Qt::SHIFT | Qt::CTRL | Qt::Key_H, &ItemFinder::findSelectionBackward);
}

// "Select All" is not in m_findActions and stays as it is.
void ItemFinder::setEnabled(bool enabled)
{
    for (QAction* action : std::as_const(m_findActions))
        action->setEnabled(enabled);
}

TextSelection ItemFinder::selection() const
{
    DebugOutput::trace(1, m_viewName, "::selection.");
    const TextSelection& last = TextEditor::lastSelection();

    // The text marked with the mouse comes first, on platforms that have such a selection;
    // elsewhere this is empty and the current cell decides, then the last search.
    QString text = QApplication::clipboard()->text(QClipboard::Selection);
    if (text.isEmpty())
        text = _currentText();
    if (text.isEmpty())
        text = last.text();
    // The other flags are dropped. Without REGEXP, the text is taken literally even if the last
    // search was a regular expression.
    return TextSelection(text, {},
                         last.flags() & (TextSelection::CASE_SENSITIVE | TextSelection::ENTIRE_WORD));
}

void ItemFinder::find(const TextSelection& selection)
{
    DebugOutput::trace(1, m_viewName, "::find.");
    if (_find(selection, selection.flag(TextSelection::BACKWARD) ? Direction::Backward : Direction::Forward))
        emit matchFound();
    else
        emit noMatchFound();
}

void ItemFinder::findSelectionForward()
{
    // The result is dropped: a search from here emits neither matchFound() nor noMatchFound(), as
    // only find() does that.
    _find(selection(), Direction::Forward);
}

void ItemFinder::findSelectionBackward()
{
    _find(selection(), Direction::Backward);
}

void ItemFinder::findAgainForward()
{
    _findAgain(Direction::Forward);
}

void ItemFinder::findAgainBackward()
{
    _findAgain(Direction::Backward);
}

QAction* ItemFinder::_addFindAction(const QString& text, const QKeySequence& shortcut,
                                    void (ItemFinder::*slot)())
{
    QAction* action = m_view.addAction(text, shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, slot);
    m_findActions.append(action);
    return action;
}

QString ItemFinder::_currentText() const
{
    const QModelIndex current = m_view.currentIndex();
    QString text = current.data().toString();
    if (!current.isValid() || !focusesRows(m_view))
        return text;

    const CellWalk walk(m_view);
    const QModelIndex row = current.siblingAtColumn(0);
    // When the current cell is empty, the first text in its row stands in for it. The walk stops
    // as soon as it leaves the row, which also covers an invalid cell at the end.
    for (QModelIndex cell = row; text.isEmpty() && cell.siblingAtColumn(0) == row; cell = walk.after(cell))
        text = walk.text(cell);
    return text;
}

void ItemFinder::_findAgain(Direction direction)
{
    // A search made while typing starts at the current cell; repeated like that, it would never move on.
    TextSelection again = TextEditor::lastSelection();
    again.setFlag(TextSelection::NO_INCREMENT, false);
    _find(again, direction);
}

bool ItemFinder::_find(const TextSelection& selection, Direction direction)
{
    const bool forward = direction == Direction::Forward;
    DebugOutput::trace(1, m_viewName, forward ? "::_findForward." : "::_findBackward.");
    if (selection.text().isEmpty())
        return false;
    // The search is stored before the checks that follow, so even one that fails or has an invalid
    // pattern is what "Find Again" repeats.
    TextEditor::lastSelection() = selection;
    if (!m_view.model() || !m_view.selectionModel())
        return false;

    const QRegularExpression pattern = patternOf(selection);
    if (!pattern.isValid()) {
        InformationDialog(&m_view, tr("Invalid regular expression. Find canceled")).exec();
        return false;
    }

    const CellWalk walk(m_view);
    const auto next = [&](const QModelIndex& cell) { return forward ? walk.after(cell) : walk.before(cell); };
    const QModelIndex current = m_view.currentIndex();
    // With NO_INCREMENT the current cell is tested first, so a match that still fits a longer text
    // is kept. Otherwise the search starts at its neighbour, and the current cell comes last.
    const QModelIndex start = selection.flag(TextSelection::NO_INCREMENT) ? current : next(current);

    // From the start to the end of the view, then from its other end back to the start.
    for (const auto& [from, to] :
         {std::pair(start, QModelIndex()), {forward ? walk.first() : walk.last(), start}}) {
        // Searching forward through cells 0 to 4 with a start of 3, the first pass tests 3 and 4
        // and the second 0, 1 and 2, so no cell is tested twice. If the start is invalid, the
        // first pass is empty and the second covers the whole view.
        for (QModelIndex cell = from; cell.isValid() && cell != to; cell = next(cell)) {
            // Empty cells are skipped, or a pattern that can match nothing, such as "x*", would
            // stop at them.
            if (const QString text = walk.text(cell); !text.isEmpty() && text.contains(pattern)) {
                _select(cell);
                return true;
            }
        }
    }
    return false;
}

void ItemFinder::_select(const QModelIndex& cell)
{
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
    // Where the user sees the whole row as current, the whole row is selected as well, not just
    // the cell that matched.
    command.setFlag(QItemSelectionModel::Rows, focusesRows(m_view));
    m_view.selectionModel()->setCurrentIndex(cell, command);
    m_view.scrollTo(cell);
}

void ItemFinder::_findFromDialog()
{
    DebugOutput::trace(1, m_viewName, "::_findFromDialog.");
    // The dialog is created on first use and then kept, as a child of the view.
    if (!m_dialog)
        _createBaseFindDialog();
    m_dialog->propose(selection().text());
}

void ItemFinder::_createBaseFindDialog()
{
    DebugOutput::trace(1, m_viewName, "::_createBaseFindDialog.");
    m_dialog = new BaseFindDialog(&m_view);
    m_dialog->setWindowTitle(tr("Find in List"));
    m_dialog->enableEntireWord(false);
    m_dialog->enableRegExp(true);

    // The dialog's request goes through find() rather than _find(), since it relies on the two
    // signals below to learn the outcome.
    connect(m_dialog, &BaseFindDialog::find, this, &ItemFinder::find);
    connect(this, &ItemFinder::matchFound, m_dialog, &BaseFindDialog::matchFound);
    connect(this, &ItemFinder::noMatchFound, m_dialog, &BaseFindDialog::noMatchFound);
}
