/*
 * Joins a QTextEdit to a set of helper objects and forwards most calls to them. Key, mouse and
 * drop events go to a helper first, and QTextEdit gets the original event only when the helper
 * returns false. Wrapping, tab emulation, line numbers and the paragraph highlight are checkable
 * actions: code and configuration set the action, and its toggled() signal applies the new state
 * here and hands it to the clones. A box selection is kept beside the normal one, so operations
 * that replace or lay out the text anew clear it.
 */
#include "text/TextEditor.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "text/editor/BlockHighlight.h"
#include "text/editor/BoxSelection.h"
#include "text/editor/CursorMonitor.h"
#include "text/editor/DropInput.h"
#include "text/editor/EditingCommands.h"
#include "text/editor/EditorClones.h"
#include "text/editor/KeyInput.h"
#include "text/editor/MouseInput.h"
#include "text/editor/ScrollPositionKeeper.h"
#include "text/editor/TabStops.h"
#include "text/editor/TextEditorActions.h"
#include "text/editor/TextEditorMarginWidget.h"
#include "text/search/SearchController.h"
#include "widgets/BaseContextMenu.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

TextEditor::TextEditor(QWidget* parent) : QTextEdit(parent), Counter("TextEditor")
{
    DebugOutput::write("TextEditor::TextEditor.\n");
    m_tabs = std::make_unique<TabStops>();
    m_box = std::make_unique<BoxSelection>(*this, *m_tabs);
    m_highlight = std::make_unique<BlockHighlight>(*this);
    m_margin = std::make_unique<TextEditorMarginWidget>(*this, *m_highlight);
    m_clones = std::make_unique<EditorClones>(*this);
    m_cursorMonitor = std::make_unique<CursorMonitor>(*viewport());
    m_commands = std::make_unique<EditingCommands>(*this, *m_box);
    m_search = std::make_unique<SearchController>(*this);
    m_actions = std::make_unique<TextEditorActions>(*this, *m_search);
    m_keys = std::make_unique<KeyInput>(*this, *m_commands, *m_box, *m_tabs);
    m_mouse = std::make_unique<MouseInput>(*this, *m_box);
    m_drops = std::make_unique<DropInput>(*this, *m_box);

    _connectCollaborators();
    _connectSwitches();
    // Comes after the connections, because _updateConfiguration() sets most options by checking
    // actions and relies on their toggled() signals to apply them.
    Singleton::followConfiguration(this, &TextEditor::_updateConfiguration);
}

TextEditor::~TextEditor()
{
    DebugOutput::trace(1, "TextEditor::~TextEditor - key: ", key());
    if (m_box->hasRows())
        m_box->clear();
    // The destructor's body runs while all helpers still exist. They are destroyed afterwards, in
    // reverse order of their declaration.
    m_clones->leave();
}

// Content

void TextEditor::setPlainText(const QString& text)
{
    DebugOutput::write("TextEditor::setPlainText.\n");
    // The box is dropped while the text it lies over is still there. QTextEdit::setPlainText()
    // isn't virtual, so a call through a QTextEdit pointer would skip this clean-up; the same
    // holds for setHtml().
    m_box->clear();
    QTextEdit::setPlainText(text);
    m_highlight->clear();
}

void TextEditor::setHtml(const QString& text)
{
    DebugOutput::write("TextEditor::setHtml.\n");
    m_box->clear();
    QTextEdit::setHtml(text);
    m_highlight->clear();
}

int TextEditor::blockCount() const
{
    DebugOutput::write("TextEditor::blockCount.\n");
    // At least 1, as even an empty document has one block.
    return document()->blockCount();
}

TextPosition TextEditor::textPosition() const
{
    return TextPosition(textCursor().blockNumber(), textCursor().columnNumber());
}

bool TextEditor::isCursorVisible() const
{
    // Both rectangles are in viewport coordinates, so scrolling needs no correction. A cursor that
    // is only partly in view counts as visible.
    return cursorRect().intersects(viewport()->rect());
}

void TextEditor::resetUndoRedoStack()
{
    // Without the check for enabled undo, the last call below would switch undo on in an editor
    // that had it off.
    if (isReadOnly() || !isUndoRedoEnabled())
        return;
    DebugOutput::write(" TextEditor::resetUndoRedoStack.\n");
    // Disabling undo makes the document discard its history, and enabling it again starts with an
    // empty one.
    setUndoRedoEnabled(false);
    setUndoRedoEnabled(true);
}

void TextEditor::mergeCurrentCharFormat(const QTextCharFormat& format)
{
    m_commands->mergeCharFormat(format);
}

void TextEditor::setBackground(const QTextBlock& block, const QColor& color)
{
    DebugOutput::write("TextEditor::setBackground.\n");
    m_highlight->setBackground(block, color);
}

void TextEditor::clearBackground(const QTextBlock& block)
{
    DebugOutput::write("TextEditor::clearBackground.\n");
    m_highlight->setBackground(block, {});
}

void TextEditor::clearAllBackgrounds()
{
    DebugOutput::write("TextEditor::clearAllBackgrounds.\n");
    // Goes through each paragraph, so the cost grows with the length of the document.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        clearBackground(block);
}

// Modes

QAction* TextEditor::wrapModeAction() const
{
    return m_actions->get(TextEditorActions::WrapText);
}

QAction* TextEditor::showLineNumberAction() const
{
    return m_actions->get(TextEditorActions::ShowLineNumbers);
}

QAction* TextEditor::blockHighlightAction() const
{
    return m_actions->get(TextEditorActions::HighlightParagraph);
}

QAction* TextEditor::tabEmulationAction() const
{
    return m_actions->get(TextEditorActions::EmulateTabs);
}

void TextEditor::installContextMenuActions(BaseContextMenu* menu, bool allActions)
{
    DebugOutput::write("TextEditor::installContextMenuActions.\n");
    m_actions->fill(*menu, allActions);
}

bool TextEditor::setModifier(Modifier modifier, bool value)
{
    // Leaving early on an unchanged value keeps the signal to real changes. With only
    // MODIFIER_WRAP (8) set, switching on MODIFIER_INSERT (4) emits 12 and returns true; doing it
    // again emits nothing and returns false.
    if (m_modifiers.testFlag(modifier) == value)
        return false;
    emit modifiersChanged(m_modifiers.setFlag(modifier, value));
    return true;
}

bool TextEditor::setActive(bool active)
{
    DebugOutput::write("TextEditor::setActive.\n");
    // exchange() stores the new value and returns the old one, so activating an inactive editor
    // compares false with true and reports a change.
    return std::exchange(m_active, active) != active;
}

// Tabs

bool TextEditor::hasTabEmulation() const
{
    return m_tabs->isEmulated();
}

QString TextEditor::tabCharacter() const
{
    return m_tabs->text();
}

QString TextEditor::normalTabCharacter() const
{
    return TabStops::normalText();
}

QString TextEditor::emulatedTabCharacter() const
{
    return m_tabs->emulatedText();
}

QRegularExpression TextEditor::tabRegExp() const
{
    // Built anew on each call from the current tab text, so an expression kept by a caller doesn't
    // follow a later change of the tab settings.
    return TabStops::leadingRun(tabCharacter());
}

QRegularExpression TextEditor::normalTabRegExp() const
{
    return TabStops::leadingRun(normalTabCharacter());
}

QRegularExpression TextEditor::emulatedTabRegExp() const
{
    return TabStops::leadingRun(emulatedTabCharacter());
}

// Selecting and editing

void TextEditor::selectWord()
{
    m_commands->selectWord();
}

void TextEditor::selectLine()
{
    m_commands->selectLine();
}

void TextEditor::selectLine(int index)
{
    m_commands->selectLine(index);
}

void TextEditor::clearBoxSelection()
{
    m_box->clear();
}

void TextEditor::undo()
{
    // Undo changes the text, so a read-only editor has to ignore it even when it is called from
    // code; redo() does the same.
    if (!isReadOnly())
        QTextEdit::undo();
}

void TextEditor::redo()
{
    if (!isReadOnly())
        QTextEdit::redo();
}

void TextEditor::cut()
{
    m_commands->cut();
}

void TextEditor::copy()
{
    m_commands->copy();
}

void TextEditor::paste()
{
    m_commands->paste();
}

void TextEditor::upperCase()
{
    m_commands->upperCase();
}

void TextEditor::lowerCase()
{
    m_commands->lowerCase();
}

void TextEditor::removeLine()
{
    m_commands->removeLine();
}

void TextEditor::clear()
{
    m_commands->clear();
}

// Clones

void TextEditor::synchronize(TextEditor* other)
{
    DebugOutput::write("TextEditor::synchronize.\n");
    m_box->clear();
    m_highlight->clear();
    // Clones share their switches while synchronized, so this comes before the switches are set
    // below; otherwise the changes could spread to the clones being left.
    setSynchronized(false);

    // The switches come first: they shape the layout of the document, which is about to be shared.
    tabEmulationAction()->setChecked(other->hasTabEmulation());
    wrapModeAction()->setChecked(other->wrapModeAction()->isChecked());
    showLineNumberAction()->setChecked(other->showLineNumberAction()->isChecked());
    m_clones->join(*other);
    // The tab size has no action, so it is copied by hand. QTextEdit keeps the tab stop distance
    // in the document's text option, so this has to follow join(), which brings in the other
    // document.
    _setTabSize(other->m_tabs->size());
    m_actions->updateAll();
    m_margin->refresh();
}

void TextEditor::setSynchronized(bool synchronized)
{
    m_clones->setSynchronized(synchronized);
}

bool TextEditor::isSynchronized() const
{
    return m_clones->isSynchronized();
}

// Searching

TextSelection& TextEditor::lastSelection()
{
    static TextSelection selection;
    // Returned by reference, so a caller that assigns to it changes the search for everyone.
    return selection;
}

TextSelection TextEditor::selection() const
{
    return m_search->selection();
}

void TextEditor::showReplacements(int count)
{
    m_search->showReplacements(count);
}

void TextEditor::find(const TextSelection& selection)
{
    m_search->find(selection);
}

void TextEditor::findSelectionForward()
{
    m_search->findSelectionForward();
}

void TextEditor::findSelectionBackward()
{
    m_search->findSelectionBackward();
}

void TextEditor::findAgainForward()
{
    m_search->findAgainForward();
}

void TextEditor::findAgainBackward()
{
    m_search->findAgainBackward();
}

void TextEditor::replace(const TextSelection& selection)
{
    m_search->replace(selection);
}

void TextEditor::replaceAgainForward()
{
    m_search->replaceAgainForward();
}

void TextEditor::replaceAgainBackward()
{
    m_search->replaceAgainBackward();
}

int TextEditor::replaceInSelection(const TextSelection& selection, bool showDialogs)
{
    return m_search->replaceInSelection(selection, showDialogs);
}

int TextEditor::replaceInWindow(const TextSelection& selection, bool showDialogs)
{
    return m_search->replaceInWindow(selection, showDialogs);
}

// Events

void TextEditor::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    // QTextEdit::setReadOnly() isn't virtual but sends this event, which makes this the place to
    // react to it.
    if (event->type() == QEvent::ReadOnlyChange) {
        DebugOutput::write("TextEditor::setReadOnly.\n");
        m_actions->updateAll();
        // A text with changes stops counting as modified here, so code that needs the flag must
        // read it before making the editor read-only.
        if (isReadOnly())
            document()->setModified(false);
    } else if (event->type() == QEvent::FontChange) {
        // The tab stop distance is in pixels of the old font. Setting the same size again measures
        // it with the new one.
        m_box->clear();
        _setTabSize(m_tabs->size());
        m_margin->refresh();
    }
}

void TextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    DebugOutput::write("TextEditor::contextMenuEvent.\n");
    auto* menu = new BaseContextMenu(this);
    // popup() returns at once, so the menu can't live on the stack; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setHideDisabledActions(true);
    installContextMenuActions(menu);
    menu->popup(event->globalPos());
}

void TextEditor::dropEvent(QDropEvent* event)
{
    DebugOutput::write("TextEditor::dropEvent.\n");
    if (!m_drops->drop(*event))
        return QTextEdit::dropEvent(event);

    // The text edit ends its drag feedback only with a drop, so it gets one without data.
    const QMimeData nothing;
    QDropEvent neutral(event->position(), event->possibleActions(), &nothing, Qt::NoButton, Qt::NoModifier);
    QTextEdit::dropEvent(&neutral);
    // Accepting the neutral event doesn't reach the original one, so the drag source learns of the
    // success only through this call.
    event->acceptProposedAction();
}

void TextEditor::focusInEvent(QFocusEvent* event)
{
    DebugOutput::trace(1, "TextEditor::focusInEvent - ", key());
    // The lock keys may have been pressed while another window had the focus, when no key event
    // came here.
    m_keys->updateLockKeys();
    emit hasFocus(this);
    QTextEdit::focusInEvent(event);
}

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    if (!m_keys->press(*event))
        QTextEdit::keyPressEvent(event);
}

void TextEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    DebugOutput::write("TextEditor::mouseDoubleClickEvent.\n");
    // Qt delivers the second press of a double click as this event instead of a press event, so
    // press() receives both kinds.
    if (!m_mouse->press(*event))
        QTextEdit::mouseDoubleClickEvent(event);
}

void TextEditor::mouseMoveEvent(QMouseEvent* event)
{
    DebugOutput::write(2, "TextEditor::mouseMoveEvent.\n");
    if (!m_mouse->move(*event))
        QTextEdit::mouseMoveEvent(event);
}

void TextEditor::mousePressEvent(QMouseEvent* event)
{
    DebugOutput::write("TextEditor::mousePressEvent.\n");
    m_commands->endLineRemoval();
    if (!m_mouse->press(*event))
        QTextEdit::mousePressEvent(event);
    // Runs whether or not the helper took the press. The cursor from cursorForPosition() has no
    // selection, so this also drops an existing one.
    if (event->button() == Qt::MiddleButton)
        setTextCursor(cursorForPosition(event->pos()));
}

void TextEditor::mouseReleaseEvent(QMouseEvent* event)
{
    DebugOutput::write("TextEditor::mouseReleaseEvent.\n");
    if (!m_mouse->release(*event))
        QTextEdit::mouseReleaseEvent(event);
}

void TextEditor::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Moves the painter to document coordinates: scrolled down by 200 pixels, a paragraph at 250
    // is drawn at 50 in the viewport. The event's rectangle passed below stays in viewport
    // coordinates.
    painter.translate(-scrollPosition(*this));
    m_highlight->paint(painter, event->rect());
    m_box->paint(painter);
    // The highlight and the box are painted first so that the text lies over them. This painter
    // has to end before QTextEdit opens its own, since a widget allows one active painter at a
    // time.
    painter.end();
    QTextEdit::paintEvent(event);
}

void TextEditor::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    m_margin->refresh();
}

// Wiring and configuration

void TextEditor::_connectCollaborators()
{
    connect(this, &QTextEdit::selectionChanged, this, &TextEditor::_updateClipboard);
    // The viewport margin frees a strip on the left, as wide as the margin widget asks for.
    connect(m_margin.get(), &TextEditorMarginWidget::widthChanged, this,
            [this](int width) { setViewportMargins(width, 0, 0, 0); });
    connect(m_box.get(), &BoxSelection::changed, this, [this] {
        for (TextEditor* clone : m_clones->followers())
            clone->m_box->synchronize(*m_box);
        // QTextEdit emits this signal for its own selection only. A box can be copied too, so
        // either one makes it true.
        emit copyAvailable(m_box->state() != BoxSelection::Empty || textCursor().hasSelection());
    });
}

void TextEditor::_connectSwitches()
{
    const auto add = [this](TextEditorActions::Id id, void (TextEditor::*apply)(bool)) {
        // The handler and the id are captured by value, as the parameters of add() are gone when
        // the signal comes.
        connect(m_actions->get(id), &QAction::toggled, this, [this, id, apply](bool checked) {
            (this->*apply)(checked);
            // The followers are looked up at each toggle, so clones that join later are included.
            // Two clones can't toggle each other endlessly: setChecked() emits nothing for an
            // unchanged state, so a change passed back to its origin ends there.
            for (const TextEditor* clone : m_clones->followers())
                clone->m_actions->get(id)->setChecked(checked);
        });
    };
    add(TextEditorActions::WrapText, &TextEditor::_toggleWrapMode);
    add(TextEditorActions::EmulateTabs, &TextEditor::_toggleTabEmulation);
    add(TextEditorActions::ShowLineNumbers, &TextEditor::_toggleShowLineNumbers);
    add(TextEditorActions::HighlightParagraph, &TextEditor::_toggleBlockHighlight);
}

void TextEditor::_updateConfiguration()
{
    DebugOutput::write("TextEditor::_updateConfiguration.\n");
    const Options& options = OptionStore::get();
    if (m_wrapFromOptions)
        wrapModeAction()->setChecked(options.get<bool>("WRAP_TEXT"));
    // The handler writes the option back, with the value just read from it.
    showLineNumberAction()->setChecked(options.get<bool>("SHOW_LINE_NUMBERS"));
    _setTabSize(options.get<int>("TAB_SIZE"));
    tabEmulationAction()->setChecked(options.get<bool>("TAB_EMULATION"));

    const bool highlight = options.get<bool>("HIGHLIGHT_PARAGRAPH");
    blockHighlightAction()->setEnabled(highlight);
    blockHighlightAction()->setChecked(highlight);

    m_box->updateConfiguration();
    m_cursorMonitor->setEnabled(options.get<bool>("AUTOHIDE_CURSOR"));
    // A negative delay counts as none: -5 becomes 0 seconds, while 3 stays 3.
    m_cursorMonitor->setDelay(std::chrono::seconds(std::max(0, options.get<int>("AUTOHIDE_CURSOR_DELAY"))));
}

void TextEditor::_updateClipboard()
{
    DebugOutput::write("TextEditor::_updateClipboard.\n");
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have this second clipboard, which holds what is selected.
    // Without a selection it is left alone, so deselecting doesn't empty it. The clipboard takes
    // ownership of the data.
    if (clipboard->supportsSelection() && textCursor().hasSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

void TextEditor::_setTabSize(int size)
{
    DebugOutput::trace(1, "TextEditor::_setTabSize - ", size);
    m_tabs->setSize(size);
    // Uses the size that m_tabs holds, so the display agrees with it. With spaces 8 pixels wide
    // and a size of 4, tab stops are 32 pixels apart.
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(u' ') * m_tabs->size());
}

// The wrap state lives in the action, the line wrap mode and the modifier. Changing it through the
// action keeps the three alike.
void TextEditor::_toggleWrapMode(bool wrap)
{
    DebugOutput::trace(1, "TextEditor::_toggleWrapMode - ", wrap ? "True" : "false");
    // Wrapping anew moves the text under the box, so the box can't stay.
    m_box->clear();
    setLineWrapMode(wrap ? WidgetWidth : NoWrap);
    setModifier(MODIFIER_WRAP, wrap);
    m_margin->refresh();
}

void TextEditor::_toggleTabEmulation(bool emulate)
{
    DebugOutput::trace(1, "TextEditor::_toggleTabEmulation - ", emulate ? "True" : "false");
    m_tabs->setEmulated(emulate);
}

void TextEditor::_toggleShowLineNumbers(bool show)
{
    m_margin->setShowLineNumbers(show);
    // Stored so that the next _updateConfiguration() doesn't put the old state back.
    OptionStore::get().set("SHOW_LINE_NUMBERS", show);
}

void TextEditor::_toggleBlockHighlight(bool highlight)
{
    DebugOutput::write("TextEditor::_toggleBlockHighlight.\n");
    m_highlight->setEnabled(highlight);
    // Kept in the options for the same reason as the line numbers.
    OptionStore::get().set("HIGHLIGHT_PARAGRAPH", highlight);
}
