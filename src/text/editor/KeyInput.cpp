/*
 * Routes a key press to the clipboard commands, to the box or to the plain text, and returns false
 * for what the standard handling should do. press() first ends a run of line removals and flips
 * the lock states, and only then looks for a handler. updateLockKeys() replaces the flipped states
 * with those that KeyModifier reports.
 */
#include "text/editor/KeyInput.h"

#include "foundation/DebugOutput.h"
#include "text/TextEditor.h"
#include "text/editor/BoxSelection.h"
#include "text/editor/EditingCommands.h"
#include "text/editor/TabStops.h"
#include "widgets/KeyModifier.h"

#include <QKeyEvent>

namespace {

constexpr std::pair<Qt::Key, TextEditor::Modifier> lockKeys[] = {
    {Qt::Key_CapsLock, TextEditor::MODIFIER_CAPS_LOCK},
    {Qt::Key_NumLock, TextEditor::MODIFIER_NUM_LOCK},
};

/// Whether the key is a modifier, a function key or a shortcut, as opposed to one that types or moves.
bool isCommand(const QKeyEvent& event)
{
    const auto within = [key = event.key()](Qt::Key first, Qt::Key last) {
        return key >= first && key <= last;
    };
    // The ranges rest on the order of Qt::Key: Shift to ScrollLock also covers Control, Meta, Alt,
    // CapsLock and NumLock. Shift is not among the tested modifiers, so Shift+A still counts as
    // typing.
    return event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
           within(Qt::Key_Shift, Qt::Key_ScrollLock) || within(Qt::Key_F1, Qt::Key_F25) ||
           within(Qt::Key_Super_L, Qt::Key_Direction_R);
}

/// Whether the key only modifies or locks others, so that pressing it alone neither types nor moves.
bool isModifierKey(int key)
{
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_Hyper_L ||
           key == Qt::Key_Hyper_R;
}

bool isPrintable(const QString& text)
{
    // Escape gives U+001B and Return U+000D, both control characters, so neither replaces a box.
    return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

} // namespace

bool KeyInput::press(const QKeyEvent& event)
{
    // Control is pressed anew for each Ctrl+K of a run.
    if (!isModifierKey(event.key()))
        m_commands.endLineRemoval();
    for (const auto& [key, modifier] : lockKeys) {
        if (event.key() == key)
            m_editor.setModifier(modifier, !m_editor.modifier(modifier));
    }
    // The clipboard keys must come first: on Windows, Shift+Delete also means Cut and Shift+Insert
    // Paste, and the other handlers would take them for plain Delete and Insert.
    return _pressClipboardKey(event) || (m_box.hasRows() ? _pressOverBox(event) : _pressInText(event));
}

void KeyInput::updateLockKeys()
{
    for (const auto& [key, modifier] : lockKeys)
        m_editor.setModifier(modifier, KeyModifier(key).state() == KeyModifier::On);
}

bool KeyInput::_pressClipboardKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Cut))
        m_commands.cut();
    else if (event.matches(QKeySequence::Copy))
        m_commands.copy();
    else if (event.matches(QKeySequence::Paste))
        m_commands.paste();
    else
        return false;
    return true;
}

bool KeyInput::_pressInText(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Tab && !m_editor.isReadOnly())
        _insertTab();
    else if (event.key() == Qt::Key_Insert && !isCommand(event))
        _toggleOverwriteMode();
    else
        return false;
    return true;
}

bool KeyInput::_pressOverBox(const QKeyEvent& event)
{
    if (isCommand(event))
        return false;

    switch (event.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // With the box gone, the standard handling moves the caret as usual.
        m_box.clear();
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The key counts as handled even if nothing was removed, or the standard handling would
        // delete at the caret as well.
        if (m_box.removeSelectedText())
            m_box.clear();
        return true;
    case Qt::Key_Tab:
        // The text is worked out once, at the first row, and serves the whole box.
        _typeOverBox(m_tabs.textAt(m_box.rowCursor(0)));
        return true;
    default:
        if (isPrintable(event.text()))
            _typeOverBox(event.text());
        return true;
    }
}

void KeyInput::_typeOverBox(const QString& text)
{
    // The box stays when fromString() reports that it did not write the text.
    if (m_box.fromString(text))
        m_box.clear();
}

void KeyInput::_insertTab()
{
    DebugOutput::write("TextEditor::_insertTab.\n");
    m_editor.insertPlainText(m_tabs.textAt(m_editor.textCursor()));
    m_editor.ensureCursorVisible();
}

void KeyInput::_toggleOverwriteMode()
{
    DebugOutput::write("TextEditor::_toggleOverwriteMode.\n");
    m_editor.setOverwriteMode(!m_editor.overwriteMode());
    // The mode is read back after the change, so the displayed modifier agrees with the editor.
    m_editor.setModifier(TextEditor::MODIFIER_INSERT, m_editor.overwriteMode());
}
