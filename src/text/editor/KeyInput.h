#pragma once

class BoxSelection;
class EditingCommands;
class QKeyEvent;
class QString;
class TabStops;
class TextEditor;

/// The keys that an editor treats differently from a plain text edit: Tab, Insert, the clipboard keys, the
/// lock keys, and all that is typed over a box.
class KeyInput
{
public:
    KeyInput(TextEditor& editor, EditingCommands& commands, BoxSelection& box, const TabStops& tabs)
        : m_editor(editor), m_commands(commands), m_box(box), m_tabs(tabs)
    {}

    /// Returns false when the key is left to the standard handling.
    [[nodiscard]] bool press(const QKeyEvent& event);

    /// Asks for the lock keys, which may have been pressed while the focus was elsewhere.
    void updateLockKeys();

private:
    [[nodiscard]] bool _pressClipboardKey(const QKeyEvent& event);
    [[nodiscard]] bool _pressInText(const QKeyEvent& event);
    [[nodiscard]] bool _pressOverBox(const QKeyEvent& event);
    void _typeOverBox(const QString& text);
    void _insertTab();
    void _toggleOverwriteMode();

    TextEditor& m_editor;
    EditingCommands& m_commands;
    BoxSelection& m_box;
    const TabStops& m_tabs;
};
