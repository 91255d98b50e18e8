#pragma once

#include "text/TextSelection.h"
#include "text/search/TextSearch.h"

#include <QObject>
#include <QTextCursor>

class BaseFindDialog;
class BaseReplaceDialog;
class QProgressDialog;
class SelectLineDialog;
class TextEditor;

/// Runs the searches and replacements of an editor, and the dialogs that ask for them. The editor's
/// operations of the same names say what they do.
class SearchController : public QObject
{
public:
    explicit SearchController(TextEditor& editor) : m_editor(editor) {}

    [[nodiscard]] TextSelection selection() const;

    void find(const TextSelection& request);
    void findSelectionForward();
    void findSelectionBackward();
    void findAgainForward();
    void findAgainBackward();

    void replace(const TextSelection& request);
    void replaceAgainForward();
    void replaceAgainBackward();
    int replaceInSelection(const TextSelection& request, bool showDialogs);
    int replaceInWindow(const TextSelection& request, bool showDialogs);
    void showReplacements(int count);

    /// Each dialog is made on first use, and belongs to the editor.
    void openFindDialog();
    void openReplaceDialog();
    void openSelectLineDialog();

private:
    enum class Direction
    {
        Forward,
        Backward
    };

    [[nodiscard]] static TextSelection _repeated(Direction direction);
    bool _find(const TextSelection& request, Direction direction);
    int _replaceAll(const TextSelection& request, const QList<TextSearch::Span>& ranges, bool showDialogs);
    [[nodiscard]] bool _accept(const TextSelection& request, const TextSearch& search);
    [[nodiscard]] std::unique_ptr<QProgressDialog> _createProgressDialog();
    void _connectFindDialog(BaseFindDialog* dialog);

    TextEditor& m_editor;
    BaseFindDialog* m_findDialog = nullptr;
    BaseReplaceDialog* m_replaceDialog = nullptr;
    SelectLineDialog* m_selectLineDialog = nullptr;
};
