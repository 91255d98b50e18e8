/*
 * Carries out find and replace requests on the editor's document, whether they come from actions
 * or from dialogs. Single searches go through _find() and bulk replacements through _replaceAll();
 * both have _accept() check the request before TextSearch does the work.
 * TextEditor::lastSelection() is the shared memory: _accept() writes it, and the repeating
 * commands, selection() and the replace dialog read it. find() reports its outcome through signals
 * of the editor, to which the dialogs are connected.
 */
#include "text/search/SearchController.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"
#include "framework/InformationDialog.h"
#include "text/BaseReplaceDialog.h"
#include "text/SelectLineDialog.h"
#include "text/TextEditor.h"
#include "text/editor/BoxSelection.h"
#include "text/search/TextSearch.h"
#include "widgets/QtUtil.h"

#include <QApplication>
#include <QClipboard>
#include <QProgressDialog>

namespace {

QString applicationName()
{
    // Without an application in the Singleton, the name that Qt knows is used.
    const BaseCoreApplication* application = Singleton::get().application();
    return application ? application->applicationName() : QCoreApplication::applicationName();
}

QString replacementReport(int count)
{
    if (count == 0)
        return TextEditor::tr("String not found.");
    return count == 1 ? TextEditor::tr("1 replacement performed")
                      : TextEditor::tr("%1 replacements performed").arg(count);
}

} // namespace

// Takes the first text that is not empty: the mouse selection of the window system, then the
// selection of the cursor, then the last request. Text selected in another program therefore wins
// over the editor's own cursor.
TextSelection SearchController::selection() const
{
    DebugOutput::write("TextEditor::selection.\n");
    const TextSelection& last = TextEditor::lastSelection();
    QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (!text.isEmpty()) {
        DebugOutput::write("TextEditor::selection - from clipboard.\n");
    } else if (m_editor.textCursor().hasSelection()) {
        text = m_editor.textCursor().selectedText();
        DebugOutput::trace(1, "TextEditor::selection - from cursor: ", text);
    } else {
        text = last.text();
        DebugOutput::write("TextEditor::selection - from last selection.\n");
    }
    // Only these two flags carry over. The regular expression flag is dropped, so a selected "a.b"
    // is searched for as it stands.
    return TextSelection(text, {},
                         last.flags() & (TextSelection::CASE_SENSITIVE | TextSelection::ENTIRE_WORD));
}

// Unlike the commands that call _find() directly, this one emits the outcome, which the dialogs
// wait for. replace() ends here too, so its follow-up search is reported as well.
void SearchController::find(const TextSelection& request)
{
    DebugOutput::write("TextEditor::find.\n");
    if (_find(request, request.flag(TextSelection::BACKWARD) ? Direction::Backward : Direction::Forward))
        emit m_editor.matchFound();
    else
        emit m_editor.noMatchFound();
}

void SearchController::findSelectionForward()
{
    DebugOutput::write("TextEditor::findSelectionForward.\n");
    _find(selection(), Direction::Forward);
}

void SearchController::findSelectionBackward()
{
    DebugOutput::write("TextEditor::findSelectionBackward.\n");
    _find(selection(), Direction::Backward);
}

void SearchController::findAgainForward()
{
    DebugOutput::write("TextEditor::findAgainForward.\n");
    _find(_repeated(Direction::Forward), Direction::Forward);
}

void SearchController::findAgainBackward()
{
    DebugOutput::write("TextEditor::findAgainBackward.\n");
    _find(_repeated(Direction::Backward), Direction::Backward);
}

// Replaces only if the current selection is itself a match, and searches on in either case. With
// no match selected, the first call thus merely finds one, and the next call replaces it.
void SearchController::replace(const TextSelection& request)
{
    DebugOutput::write("TextEditor::replace.\n");
    if (m_editor.isReadOnly())
        return;

    QTextCursor cursor = m_editor.textCursor();
    if (TextSearch(*m_editor.document(), request).isMatch(cursor)) {
        // Read before the insertion, which moves the cursor.
        const int start = cursor.selectionStart();
        // Removes the selected match and leaves the cursor behind the new text, where a forward
        // search has to go on. With "a" replaced by "aa", the search starts after the second
        // letter.
        cursor.insertText(request.replaceText());
        // Going on from its far side keeps the search out of the replacement.
        if (request.flag(TextSelection::BACKWARD))
            cursor.setPosition(start);
        // textCursor() gave a copy, so the editor learns of the new position only here.
        m_editor.setTextCursor(cursor);
    }
    find(request);
}

void SearchController::replaceAgainForward()
{
    DebugOutput::write("TextEditor::replaceAgainForward.\n");
    replace(_repeated(Direction::Forward));
}

void SearchController::replaceAgainBackward()
{
    DebugOutput::write("TextEditor::replaceAgainBackward.\n");
    replace(_repeated(Direction::Backward));
}

int SearchController::replaceInSelection(const TextSelection& request, bool showDialogs)
{
    DebugOutput::write("TextEditor::replaceInSelection.\n");
    if (m_editor.isReadOnly())
        return 0;

    const BoxSelection& box = m_editor.boxSelection();
    DebugOutput::trace(1, "TextEditor::replaceInSelection - ", box.hasRows() ? "box" : "normal",
                       " selection.");
    // Positions, not cursors: the document would move every cursor at each replacement.
    QList<TextSpan> ranges = box.cursorList();
    // Without a box, the ordinary selection is the one range, even if it is empty. The list thus
    // has at least one entry, which _replaceAll() needs.
    if (ranges.isEmpty())
        ranges.append({m_editor.textCursor().selectionStart(), m_editor.textCursor().selectionEnd()});
    // Must come after the ranges are taken, because box refers to the editor's own selection.
    m_editor.clearBoxSelection();

    const int count = _replaceAll(request, ranges, showDialogs);
    DebugOutput::write("TextEditor::replaceInSelection - done.\n");
    return count;
}

int SearchController::replaceInWindow(const TextSelection& request, bool showDialogs)
{
    DebugOutput::write("TextEditor::replaceInWindow.\n");
    if (m_editor.isReadOnly())
        return 0;

    QTextDocument* document = m_editor.document();
    // characterCount() includes the final paragraph separator: "Hello" counts 6, which gives the
    // range 0 to 5, and an empty document gives 0 to 0.
    return _replaceAll(request, {{0, document->characterCount() - 1}}, showDialogs);
}

void SearchController::showReplacements(int count)
{
    DebugOutput::write("TextEditor::showReplacements.\n");
    InformationDialog dialog(&m_editor, replacementReport(count));
    dialog.setWindowTitle(TextEditor::tr("Replace in Text - %1").arg(applicationName()));
    // Centred on the active window, which may be a dialog and not the editor. exec() returns once
    // the report is closed.
    dialog.centerOnWidget(QApplication::activeWindow()).exec();
}

void SearchController::openFindDialog()
{
    DebugOutput::write("TextEditor::_findFromDialog.\n");
    // The connections are made together with the dialog. Making them at each opening would run a
    // request several times.
    if (!m_findDialog) {
        DebugOutput::write("TextEditor::_createBaseFindDialog.\n");
        m_findDialog = new BaseFindDialog(&m_editor);
        m_findDialog->setWindowTitle(TextEditor::tr("Find in Text"));
        _connectFindDialog(m_findDialog);
    }
    m_findDialog->propose(selection().text());
}

void SearchController::openReplaceDialog()
{
    DebugOutput::write("TextEditor::_replaceFromDialog.\n");
    if (m_editor.isReadOnly())
        return;

    if (!m_replaceDialog) {
        DebugOutput::write("TextEditor::_createBaseReplaceDialog.\n");
        m_replaceDialog = new BaseReplaceDialog(&m_editor);
        m_replaceDialog->setWindowTitle(TextEditor::tr("Replace in Text"));
        _connectFindDialog(m_replaceDialog);
        // A single replacement reports through find(). The two bulk operations need lambdas, which
        // ask for the progress and report dialogs and drop the returned count.
        connect(m_replaceDialog, &BaseReplaceDialog::replace, this, &SearchController::replace);
        connect(m_replaceDialog, &BaseReplaceDialog::replaceInSelection, this,
                [this](const TextSelection& request) { replaceInSelection(request, true); });
        connect(m_replaceDialog, &BaseReplaceDialog::replaceInWindow, this,
                [this](const TextSelection& request) { replaceInWindow(request, true); });
    }

    const QString proposal = selection().text();
    // With nothing to propose, the dialog keeps the text of its previous use.
    m_replaceDialog->showWith(proposal.isEmpty() ? m_replaceDialog->text() : proposal);
    m_replaceDialog->setReplaceText(TextEditor::lastSelection().replaceText());
}

void SearchController::openSelectLineDialog()
{
    DebugOutput::write("TextEditor::_selectLineFromDialog.\n");
    if (!m_selectLineDialog) {
        m_selectLineDialog = new SelectLineDialog(&m_editor);
        connect(m_selectLineDialog, &SelectLineDialog::lineSelected, &m_editor,
                qOverload<int>(&TextEditor::selectLine));
    }
    // The dialog is kept between uses, so the earlier number has to go.
    m_selectLineDialog->editor()->clear();
    // Shown first, as a hidden window cannot be activated.
    m_selectLineDialog->centerOnParent().show();
    m_selectLineDialog->activateWindow();
    m_selectLineDialog->editor()->setFocus();
}

TextSelection SearchController::_repeated(Direction direction)
{
    // After a search as you type, "again" still means the next match.
    TextSelection request = TextEditor::lastSelection();
    // Works on a copy; the remembered request changes only when _accept() stores this one. The
    // direction asked for replaces the remembered one, so Find Again goes forward even after a
    // backward search.
    request.setFlag(TextSelection::NO_INCREMENT, false);
    request.setFlag(TextSelection::BACKWARD, direction == Direction::Backward);
    return request;
}

// Returns false for an empty text, an invalid expression or no match, and then leaves the cursor
// and the box selection untouched.
bool SearchController::_find(const TextSelection& request, Direction direction)
{
    const bool forward = direction == Direction::Forward;
    DebugOutput::write(forward ? "TextEditor::_findForward.\n" : "TextEditor::_findBackward.\n");
    const TextSearch search(*m_editor.document(), request);
    if (!_accept(request, search))
        return false;

    const QTextCursor from = m_editor.textCursor();
    const QTextCursor match = forward ? search.findForward(from, true) : search.findBackward(from, true);
    if (match.isNull())
        return false;

    // Otherwise Copy and Cut would take the box, and not the match.
    m_editor.clearBoxSelection();
    m_editor.setTextCursor(match);
    return true;
}

// The ranges must not be empty and must be in document order, because the first start and the last
// end set the scale of the progress.
int SearchController::_replaceAll(const TextSelection& request, const QList<TextSearch::Span>& ranges,
                                  bool showDialogs)
{
    const int start = ranges.first().start;
    const int end = ranges.last().end;
    DebugOutput::trace(1, "TextEditor::_replaceInRange - anchor: ", start, " position: ", end,
                       " selection: ", request.text(), " replacement: ", request.replaceText());

    int count = 0;
    if (TextSearch search(*m_editor.document(), request); _accept(request, search)) {
        DebugOutput::trace(1, "TextEditor::_replaceInRange - ",
                           request.flag(TextSelection::REGEXP) ? "regexp." : "normal replacement.");
        // Must exist before busy() is emitted, which sets its maximum. It is gone at the end of
        // this block, before the report opens.
        const std::unique_ptr<QProgressDialog> progress = showDialogs ? _createProgressDialog() : nullptr;
        emit m_editor.busy(end - start);
        // Progress counts from the first range: for the ranges 10 to 20 and 30 to 40 the maximum
        // is 30, and position 35 is reported as 25.
        count = search.replaceIn(ranges,
                                 [&](int position) { emit m_editor.progressAvailable(position - start); });
    }
    // Sent even if the request was refused and no busy() went before.
    emit m_editor.idle();

    if (showDialogs)
        showReplacements(count);
    return count;
}

bool SearchController::_accept(const TextSelection& request, const TextSearch& search)
{
    // An empty text is not stored, so the previous request can still be repeated.
    if (request.text().isEmpty())
        return false;

    // Stored before the check, so an invalid expression is remembered as well.
    TextEditor::lastSelection() = request;
    if (!search.isValid())
        InformationDialog(&m_editor, TextEditor::tr("Invalid regular expression. Find canceled")).exec();
    return search.isValid();
}

std::unique_ptr<QProgressDialog> SearchController::_createProgressDialog()
{
    DebugOutput::write("TextEditor::_createProgressDialog.\n");
    // Has no parent, which leaves the returned pointer as its owner. Its connections to the editor
    // end when it is destroyed.
    auto dialog = std::make_unique<QProgressDialog>();
    dialog->setLabelText(TextEditor::tr("Replace text in selection"));
    dialog->setWindowTitle(TextEditor::tr("Replace in Text"));
    connect(&m_editor, &TextEditor::busy, dialog.get(), &QProgressDialog::setMaximum);
    connect(&m_editor, &TextEditor::progressAvailable, dialog.get(), &QProgressDialog::setValue);
    QtUtil::centerOnParent(dialog.get(), &m_editor)->show();
    return dialog;
}

// Serves both the find and the replace dialog. Once both exist, each hears the outcome of a search
// that the other started, since the signals come from the shared editor.
void SearchController::_connectFindDialog(BaseFindDialog* dialog)
{
    connect(dialog, &BaseFindDialog::find, this, &SearchController::find);
    connect(&m_editor, &TextEditor::matchFound, dialog, &BaseFindDialog::matchFound);
    connect(&m_editor, &TextEditor::noMatchFound, dialog, &BaseFindDialog::noMatchFound);
}
