/*
 * Builds the table of the editor's actions and keeps their enabled state in step with the
 * document, the selection and the clipboard. The constructor fills the table first, then connects
 * the signals, then brings the states up to date once. From then on signals of the editor and of
 * the clipboard call the small update methods, which read the present state again and pass it to
 * _enable(). Editing actions trigger slots of the editor, search actions those of the search
 * controller.
 */
#include "text/editor/TextEditorActions.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "text/TextEditor.h"
#include "text/editor/BoxSelection.h"
#include "text/search/SearchController.h"
#include "widgets/BaseContextMenu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// The three creating methods must run before updateAll() and before a signal can arrive: the
// update methods use what get() returns without a check, and an entry is null until _add() has
// filled it.
TextEditorActions::TextEditorActions(TextEditor& editor, SearchController& search) : m_editor(editor)
{
    DebugOutput::write("TextEditor::_installActions.\n");
    _createEditingActions();
    _createSearchActions(search);
    _createSwitches();

    const QClipboard* clipboard = QGuiApplication::clipboard();
    // dataChanged tells of the ordinary clipboard, which Paste reads; selectionChanged tells of
    // the mouse selection, which Find Selection reads.
    connect(clipboard, &QClipboard::dataChanged, this, &TextEditorActions::_updatePasteAction);
    connect(clipboard, &QClipboard::selectionChanged, this, &TextEditorActions::_updateFindSelectionActions);
    // The flag that these two signals carry is dropped. The slot asks the document itself, because
    // the read-only state counts as well.
    connect(&editor, &QTextEdit::undoAvailable, this, &TextEditorActions::_updateUndoRedoActions);
    connect(&editor, &QTextEdit::redoAvailable, this, &TextEditorActions::_updateUndoRedoActions);
    connect(&editor, &QTextEdit::copyAvailable, this, &TextEditorActions::_updateSelectionActions);
    updateAll();
}

// The menu gets the actions of the table themselves, so their enabled and checked states show
// there without further work. The backward variants are not listed: they have no text and are
// reached by their keys.
void TextEditorActions::fill(BaseContextMenu& menu, bool allActions) const
{
    const auto add = [&](std::initializer_list<Id> ids) {
        for (const Id id : ids)
            menu.addAction(get(id));
    };
    // Ends with a separator, which is why the last entries of the menu go through add() instead.
    const auto addGroup = [&](std::initializer_list<Id> ids) {
        add(ids);
        menu.addSeparator();
    };

    addGroup({ShowLineNumbers, WrapText});
    if (allActions)
        addGroup({Undo, Redo});
    addGroup({Cut, Copy, Paste, Clear});
    addGroup({SelectAll, UpperCase, LowerCase});
    if (allActions) {
        addGroup({Find, FindAgain, FindSelection});
        add({Replace, ReplaceAgain, GotoLine});
    } else {
        add({Find, Replace});
    }
}

void TextEditorActions::updateAll()
{
    DebugOutput::write("TextEditor::_updateReadOnlyActions.\n");
    // Finding stays possible in a read-only text; only the actions that would change it are
    // switched off.
    _enable({Replace, ReplaceAgain, ReplaceAgainBackward}, !m_editor.isReadOnly());
    _updateUndoRedoActions();
    // No signal supplies the flag here, so it is taken from the cursor.
    _updateSelectionActions(m_editor.textCursor().hasSelection());
    _updatePasteAction();
}

void TextEditorActions::_createEditingActions()
{
    // The slot is a template parameter because member pointers of different types may be passed.
    const auto run = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, &m_editor, slot);
    };
    run(_add(Undo, TextEditor::tr("Undo"), QKeySequence::Undo, IconNames::undo), &TextEditor::undo);
    run(_add(Redo, TextEditor::tr("Redo"), QKeySequence::Redo, IconNames::redo), &TextEditor::redo);
    run(_add(Cut, TextEditor::tr("Cut"), QKeySequence::Cut, IconNames::cut), &TextEditor::cut);
    run(_add(Copy, TextEditor::tr("Copy"), QKeySequence::Copy, IconNames::copy), &TextEditor::copy);
    run(_add(Paste, TextEditor::tr("Paste"), QKeySequence::Paste, IconNames::paste), &TextEditor::paste);
    run(_add(Clear, TextEditor::tr("Clear")), &TextEditor::clear);
    run(_add(SelectAll, TextEditor::tr("Select All"), QKeySequence::SelectAll), &TextEditor::selectAll);
    run(_add(UpperCase, TextEditor::tr("Upper Case"), {"Ctrl+U"}), &TextEditor::upperCase);
    run(_add(LowerCase, TextEditor::tr("Lower Case"), {"Ctrl+Shift+U"}), &TextEditor::lowerCase);
    run(_add(RemoveLine, TextEditor::tr("Remove Current Line"), {"Ctrl+K"}), &TextEditor::removeLine);

    // Widens the context that _add() has set: these five keys also work while another widget of
    // the same window has the focus. The loop has to follow the _add() calls, as it fetches the
    // actions from the table.
    for (const Id id : {Undo, Redo, Cut, Copy, Paste})
        get(id)->setShortcutContext(Qt::WindowShortcut);
}

void TextEditorActions::_createSearchActions(SearchController& search)
{
    using Search = SearchController;
    const auto run = [&search](QAction* action, auto slot) {
        connect(action, &QAction::triggered, &search, slot);
    };
    run(_add(Find, TextEditor::tr("Find..."), QKeySequence::Find, IconNames::find), &Search::openFindDialog);
    run(_add(FindAgain, TextEditor::tr("Find Again"), {"Ctrl+G"}), &Search::findAgainForward);
    // An empty text is enough for an action that serves its key alone.
    run(_add(FindAgainBackward, {}, {"Ctrl+Shift+G"}), &Search::findAgainBackward);
    run(_add(FindSelection, TextEditor::tr("Find Selection"), {"Ctrl+H"}), &Search::findSelectionForward);
    run(_add(FindSelectionBackward, {}, {"Ctrl+Shift+H"}), &Search::findSelectionBackward);
    // The standard Replace key is unbound on plain X11, and is the key of Find Selection on GNOME.
    run(_add(Replace, TextEditor::tr("Replace..."), {"Ctrl+R"}, IconNames::find), &Search::openReplaceDialog);
    run(_add(ReplaceAgain, TextEditor::tr("Replace Again"), {"Ctrl+T"}), &Search::replaceAgainForward);
    run(_add(ReplaceAgainBackward, {}, {"Ctrl+Shift+T"}), &Search::replaceAgainBackward);
    run(_add(GotoLine, TextEditor::tr("Goto Line Number..."), {"Ctrl+L"}), &Search::openSelectLineDialog);
}

// Makes the actions that hold a state. No slot is attached here; a change shows in the checked
// state of the action, which get() gives access to. Wrap Text takes its first state from the
// editor, while the others start unchecked.
void TextEditorActions::_createSwitches()
{
    _add(HighlightParagraph, TextEditor::tr("Highlight Current Paragraph"), Qt::Key_F12)->setCheckable(true);
    _add(WrapText, TextEditor::tr("Wrap Text"), Qt::Key_F10)->setCheckable(true);
    _add(EmulateTabs, TextEditor::tr("Emulate Tabs"))->setCheckable(true);
    _add(ShowLineNumbers, TextEditor::tr("Show Line Numbers"), Qt::Key_F11)->setCheckable(true);
    get(ShowLineNumbers)->setToolTip(TextEditor::tr("Show/hide line numbers"));
    get(WrapText)->setChecked(m_editor.lineWrapMode() == QTextEdit::WidgetWidth);
}

// Makes the action through the editor and files it under its id. An id outside the table makes
// at() throw.
QAction* TextEditorActions::_add(Id id, const QString& text, const QKeySequence& shortcut,
                                 const QString& icon)
{
    QAction* action = m_editor.addAction(text, shortcut);
    // The key works only while the editor itself has the focus, unless the caller widens the
    // context afterwards.
    action->setShortcutContext(Qt::WidgetShortcut);
    if (!icon.isEmpty())
        action->setIcon(IconEngine::get(icon));
    // Returns the stored pointer, so that a caller can connect the action or make it checkable in
    // the same statement.
    return m_actions.at(id) = action;
}

// Each id must have been through _add() before. The method can be const because it changes the
// actions, not the table.
void TextEditorActions::_enable(std::initializer_list<Id> ids, bool enabled) const
{
    for (const Id id : ids)
        get(id)->setEnabled(enabled);
}

void TextEditorActions::_updateUndoRedoActions()
{
    // A read-only editor may still hold undo steps in its document, so both conditions are needed.
    _enable({Undo}, !m_editor.isReadOnly() && m_editor.document()->isUndoAvailable());
    _enable({Redo}, !m_editor.isReadOnly() && m_editor.document()->isRedoAvailable());
}

void TextEditorActions::_updateSelectionActions(bool hasSelection)
{
    DebugOutput::trace(1, "TextEditor::_updateSelectionActions - hasSelection: ", hasSelection);
    // A box selection counts too, although the text cursor may have no selection then: with
    // hasSelection false and a box that has rows, Copy stays enabled.
    const bool selected = hasSelection || m_editor.boxSelection().hasRows();
    _enable({Copy}, selected);
    _enable({Cut, UpperCase, LowerCase}, selected && !m_editor.isReadOnly());
}

void TextEditorActions::_updatePasteAction()
{
    DebugOutput::write("TextEditor::_updatePasteAction.\n");
    // Only text counts: an image alone on the clipboard leaves Paste disabled. For a read-only
    // editor the clipboard is not asked at all.
    _enable({Paste}, !m_editor.isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
}

void TextEditorActions::_updateFindSelectionActions()
{
    DebugOutput::write("TextEditor::_updateClipboardActions.\n");
    // Fetching the text would convert a large selection again at every move of the mouse.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Selection);
    // A null pointer counts as no selection. hasText() asks only whether text is on offer.
    _enable({FindSelection, FindSelectionBackward}, data && data->hasText());
}
