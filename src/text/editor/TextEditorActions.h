#pragma once

#include <QAction>

#include <array>

class BaseContextMenu;
class SearchController;
class TextEditor;

/// The actions of an editor: their shortcuts, when they are enabled, and their order in its context menu.
class TextEditorActions : public QObject
{
public:
    enum Id
    {
        Undo,
        Redo,
        Cut,
        Copy,
        Paste,
        Clear,
        SelectAll,
        UpperCase,
        LowerCase,
        Find,
        FindAgain,
        FindAgainBackward,
        FindSelection,
        FindSelectionBackward,
        Replace,
        ReplaceAgain,
        ReplaceAgainBackward,
        GotoLine,
        RemoveLine,
        HighlightParagraph,
        WrapText,
        EmulateTabs,
        ShowLineNumbers,
        IdCount
    };

    TextEditorActions(TextEditor& editor, SearchController& search);

    [[nodiscard]] QAction* get(Id id) const { return m_actions.at(id); }

    void fill(BaseContextMenu& menu, bool allActions) const;

    /// To be called when the editor changes its document or its read-only state, which no signal tells.
    void updateAll();

private:
    void _createEditingActions();
    void _createSearchActions(SearchController& search);
    void _createSwitches();
    QAction* _add(Id id, const QString& text, const QKeySequence& shortcut = {}, const QString& icon = {});
    void _enable(std::initializer_list<Id> ids, bool enabled) const;

    void _updateUndoRedoActions();
    void _updateSelectionActions(bool hasSelection);
    void _updatePasteAction();
    void _updateFindSelectionActions();

    TextEditor& m_editor;
    std::array<QAction*, IdCount> m_actions{};
};
