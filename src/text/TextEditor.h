#pragma once

#include "foundation/Counter.h"
#include "text/TextPosition.h"
#include "text/TextSelection.h"
#include "text/editor/Key.h"

#include <QRegularExpression>
#include <QTextEdit>

#include <memory>

class BaseContextMenu;
class BlockHighlight;
class BoxSelection;
class CursorMonitor;
class DropInput;
class EditingCommands;
class EditorClones;
class KeyInput;
class MouseInput;
class SearchController;
class TabStops;
class TextEditorActions;
class TextEditorMarginWidget;

/// The multi-line text widget: a text edit with find and replace, line numbers, a paragraph highlight, box
/// selection, emulated tabs and clones, all following the options. While it is read-only, no key, action or
/// drop changes its text.
///
/// It is a facade: the work is done by the collaborators in `editor/` and `search/`.
class TextEditor : public QTextEdit, public Base::Key, public Counter
{
    Q_OBJECT

public:
    enum Modifier
    {
        MODIFIER_CAPS_LOCK = 1 << 0,
        MODIFIER_NUM_LOCK = 1 << 1,
        MODIFIER_INSERT = 1 << 2, ///< Overwrite mode.
        MODIFIER_WRAP = 1 << 3,
    };
    Q_DECLARE_FLAGS(Modifiers, Modifier)

    explicit TextEditor(QWidget* parent = nullptr);
    ~TextEditor() override;

    /// @name Content
    /// @{
    virtual void setPlainText(const QString& text);
    virtual void setHtml(const QString& text);
    [[nodiscard]] int blockCount() const;
    [[nodiscard]] TextPosition textPosition() const;
    [[nodiscard]] bool isCursorVisible() const;
    void resetUndoRedoStack();

    /// Formats the selection or the box, leaving out trailing white space.
    void mergeCurrentCharFormat(const QTextCharFormat& format);

    void setBackground(const QTextBlock& block, const QColor& color);
    void clearBackground(const QTextBlock& block);
    void clearAllBackgrounds();
    /// @}

    /// @name Modes
    /// @{
    /// With false, configuration changes leave the wrap mode to the owner.
    void setWrapFromOptions(bool enabled) { m_wrapFromOptions = enabled; }

    [[nodiscard]] QAction* wrapModeAction() const;
    [[nodiscard]] QAction* showLineNumberAction() const;
    [[nodiscard]] QAction* blockHighlightAction() const;
    [[nodiscard]] QAction* tabEmulationAction() const;
    void installContextMenuActions(BaseContextMenu* menu, bool allActions = true);

    [[nodiscard]] Modifiers modifiers() const { return m_modifiers; }
    [[nodiscard]] bool modifier(Modifier modifier) const { return m_modifiers.testFlag(modifier); }

    /// Returns whether that was a change, which is then announced.
    bool setModifier(Modifier modifier, bool value);

    /// A mark for an owner of several editors. Returns whether it changed.
    bool setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    /// @}

    /// @name Tabs
    /// @{
    [[nodiscard]] bool hasTabEmulation() const;
    [[nodiscard]] QString tabCharacter() const;
    [[nodiscard]] QString normalTabCharacter() const;
    [[nodiscard]] QString emulatedTabCharacter() const;

    /// The expressions match the tabs that a line begins with.
    [[nodiscard]] QRegularExpression tabRegExp() const;
    [[nodiscard]] QRegularExpression normalTabRegExp() const;
    [[nodiscard]] QRegularExpression emulatedTabRegExp() const;
    /// @}

    /// @name Selections
    /// @{
    void selectWord();

    /// Selects the cursor's paragraph with its line break.
    void selectLine();

    [[nodiscard]] const BoxSelection& boxSelection() const { return *m_box; }
    void clearBoxSelection();
    /// @}

    /// @name Clones
    /// @{
    /// Gives up the own document and becomes a second view of that of @p other.
    void synchronize(TextEditor* other);

    /// Synchronized clones share their cursor, their box selection and their switches.
    void setSynchronized(bool synchronized);
    [[nodiscard]] bool isSynchronized() const;
    /// @}

    /// @name Searching
    /// @{
    /// The last search of the whole process, shared by all text editors and list views.
    [[nodiscard]] static TextSelection& lastSelection();

    /// The search that what the user has marked suggests.
    [[nodiscard]] TextSelection selection() const;

    void showReplacements(int count);
    /// @}

public slots:
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void upperCase();
    void lowerCase();
    void removeLine();

    /// Cuts the whole text.
    virtual void clear();

    /// Selects the text of a line, 0 being the first. Past the last line it goes to the end.
    void selectLine(int index);

    /// Selects the next match, wrapping around, and emits matchFound() or noMatchFound().
    void find(const TextSelection& selection);
    void findSelectionForward();
    void findSelectionBackward();
    void findAgainForward();
    void findAgainBackward();

    /// Replaces the selected text if it is a match, then finds the next one.
    void replace(const TextSelection& selection);
    void replaceAgainForward();
    void replaceAgainBackward();

    /// These return the number of replacements, which one Undo takes back. With @p showDialogs the user
    /// sees the progress and the count.
    int replaceInSelection(const TextSelection& selection, bool showDialogs = true);
    int replaceInWindow(const TextSelection& selection, bool showDialogs = true);

signals:
    /// A run of replacements starts, advances towards @p maximum, and ends.
    void busy(int maximum);
    void progressAvailable(int position);
    void idle();

    void noMatchFound();
    void matchFound();
    void hasFocus(TextEditor* editor);
    void modifiersChanged(TextEditor::Modifiers modifiers);

public:
    using QTextEdit::hasFocus;

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _connectSwitches();
    void _connectCollaborators();
    void _updateConfiguration();
    void _updateClipboard();
    void _setTabSize(int size);
    void _toggleWrapMode(bool wrap);
    void _toggleTabEmulation(bool emulate);
    void _toggleShowLineNumbers(bool show);
    void _toggleBlockHighlight(bool highlight);

    bool m_active = false;
    bool m_wrapFromOptions = true;
    Modifiers m_modifiers = MODIFIER_WRAP;

    // Each collaborator may use those above it.
    std::unique_ptr<TabStops> m_tabs;
    std::unique_ptr<BoxSelection> m_box;
    std::unique_ptr<BlockHighlight> m_highlight;
    std::unique_ptr<TextEditorMarginWidget> m_margin;
    std::unique_ptr<EditorClones> m_clones;
    std::unique_ptr<CursorMonitor> m_cursorMonitor;
    std::unique_ptr<EditingCommands> m_commands;
    std::unique_ptr<SearchController> m_search;
    std::unique_ptr<TextEditorActions> m_actions;
    std::unique_ptr<KeyInput> m_keys;
    std::unique_ptr<MouseInput> m_mouse;
    std::unique_ptr<DropInput> m_drops;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TextEditor::Modifiers)
