/*
 * Keeps the field's actions, clear button and modified flag in step with its text, selection,
 * read-only state and the clipboard. Signals and change events lead to small update methods, each
 * of which works out its result afresh from the current state, so they can run in any order once
 * the constructor has created the button and the actions. Menu, shortcuts and key presses share
 * the same slots.
 */
#include "text/LineEditor.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

constexpr QKeyCombination upperCaseKey = Qt::CTRL | Qt::Key_U;
constexpr QKeyCombination lowerCaseKey = Qt::CTRL | Qt::SHIFT | Qt::Key_U;

/// The clear button: a bare icon inside the field's frame.
class LineEditorButton : public QAbstractButton, public Counter
{
public:
    explicit LineEditorButton(QWidget* parent) : QAbstractButton(parent), Counter("Private::LineEditorButton")
    {
        setIcon(IconEngine::get(IconNames::clearText));
        setToolTip(LineEditor::tr("Clear text"));
        setCursor(Qt::ArrowCursor);
        // A click must not take the focus from the field, nor should Tab stop here.
        setFocusPolicy(Qt::NoFocus);
    }

    // Two pixels on each side of the icon: a 16 pixel icon gives a 20 pixel button, and
    // _updateClearing() reserves that width in the text margin.
    [[nodiscard]] QSize sizeHint() const override { return _iconSize().grownBy({2, 2, 2, 2}); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, _iconSize(), rect());
        icon().paint(&painter, area, Qt::AlignCenter, QIcon::Normal, QIcon::On);
    }

private:
    [[nodiscard]] QSize _iconSize() const
    {
        const int edge = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
        return {edge, edge};
    }
};

} // namespace

LineEditor::LineEditor(QWidget* parent)
    : QLineEdit(parent), Counter("LineEditor"), m_clearButton(new LineEditorButton(this))
{
    DebugOutput::write("LineEditor::LineEditor.\n");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Must come before _updateClearing(), which uses m_clearAction.
    _installActions();
    _updateClearing();
    connect(this, &QLineEdit::textChanged, this, &LineEditor::_modified);
    connect(m_clearButton, &QAbstractButton::clicked, this, &LineEditor::clear);
}

// Passing true raises the flag but leaves the saved text alone, so the next change of the text
// decides the flag anew. Call this with false after loading a text, since setText() counts as a
// change like any other.
void LineEditor::setModified(bool modified)
{
    DebugOutput::write("LineEditor::setModified.\n");
    if (!modified)
        m_savedText = text();
    if (std::exchange(m_modified, modified) != modified)
        emit modificationChanged(modified);
}

void LineEditor::setHasClearButton(bool wanted)
{
    m_wantsClearButton = wanted;
    _updateClearing();
}

bool LineEditor::hasVisibleClearButton() const
{
    // Unlike isVisible(), this is also right while the field itself is still hidden, so the margin
    // can be set before the first show.
    return m_clearButton->isVisibleTo(this);
}

// QLineEdit::setText() is not virtual: an override in a subclass is reached through a LineEditor,
// but not through a QLineEdit pointer.
void LineEditor::setText(const QString& text)
{
    QLineEdit::setText(text);
}

void LineEditor::clear()
{
    QLineEdit::clear();
}

void LineEditor::lowerCase()
{
    _replaceSelection(selectedText().toLower());
}

void LineEditor::upperCase()
{
    // The result can be longer than the selection: "straße" becomes "STRASSE".
    _replaceSelection(selectedText().toUpper());
}

bool LineEditor::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ReadOnlyChange:
        _updatePasteAction();
        _updateUndoRedoActions();
        _updateSelectionActions();
        // The clear button and its action depend on the read-only state too.
        [[fallthrough]];
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
        _updateClearing();
        break;
    case QEvent::Show:
    case QEvent::Resize:
        _updateButtonGeometry();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void LineEditor::keyPressEvent(QKeyEvent* event)
{
    // The actions do not always see their keys: on X11 a line edit claims Ctrl+U to erase the field, and
    // the field of a combo box never has the focus itself.
    if (event->keyCombination() == upperCaseKey)
        upperCase();
    else if (event->keyCombination() == lowerCaseKey)
        lowerCase();
    else
        QLineEdit::keyPressEvent(event);
    emit cursorPositionChanged(cursorPosition());
}

void LineEditor::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this method and delete itself. The
    // actions belong to the field and survive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({m_undoAction, m_redoAction});
    menu->addSeparator();
    menu->addActions({m_cutAction, m_copyAction, m_pasteAction, m_clearAction});
    menu->addSeparator();
    menu->addActions({m_selectAllAction, m_upperCaseAction, m_lowerCaseAction});
    menu->popup(event->globalPos());
}

void LineEditor::_installActions()
{
    DebugOutput::write("LineEditor::_installActions.\n");
    const auto add = [this](const QString& text, auto slot, const QKeySequence& key = {},
                            const QString& icon = {}) {
        QAction* action = QWidget::addAction(text, key);
        connect(action, &QAction::triggered, this, slot);
        // With the default window-wide context, two fields in one window would both claim a key
        // such as Ctrl+Z, making it ambiguous.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (!icon.isEmpty())
            action->setIcon(IconEngine::get(icon));
        return action;
    };
    m_undoAction = add(tr("Undo"), &QLineEdit::undo, QKeySequence::Undo, IconNames::undo);
    m_redoAction = add(tr("Redo"), &QLineEdit::redo, QKeySequence::Redo, IconNames::redo);
    m_cutAction = add(tr("Cut"), &QLineEdit::cut, QKeySequence::Cut, IconNames::cut);
    m_copyAction = add(tr("Copy"), &QLineEdit::copy, QKeySequence::Copy, IconNames::copy);
    m_pasteAction = add(tr("Paste"), &QLineEdit::paste, QKeySequence::Paste, IconNames::paste);
    m_clearAction = add(tr("Clear"), &LineEditor::clear);
    m_selectAllAction = add(tr("Select All"), &QLineEdit::selectAll, QKeySequence::SelectAll);
    m_upperCaseAction = add(tr("Upper Case"), &LineEditor::upperCase, upperCaseKey);
    m_lowerCaseAction = add(tr("Lower Case"), &LineEditor::lowerCase, lowerCaseKey);

    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &LineEditor::_updatePasteAction);
    connect(this, &QLineEdit::textChanged, this, &LineEditor::_updateUndoRedoActions);
    connect(this, &QLineEdit::selectionChanged, this, &LineEditor::_updateSelectionActions);
    _updatePasteAction();
    _updateUndoRedoActions();
    _updateSelectionActions();
}

void LineEditor::_replaceSelection(const QString& text)
{
    // Needed although the actions are disabled in these cases, because keyPressEvent() and outside
    // callers get here without them.
    if (isReadOnly() || !hasSelectedText())
        return;
    cut();
    insert(text);
}

void LineEditor::_modified(const QString& text)
{
    _updateClearing();
    // Comparing texts lets the flag fall again: with "abc" saved, typing "d" sets it and deleting
    // the "d" clears it. The signal is sent only when the flag flips.
    const bool modified = text != m_savedText;
    if (std::exchange(m_modified, modified) != modified)
        emit modificationChanged(modified);
}

void LineEditor::_updateSelectionActions()
{
    DebugOutput::write("LineEditor::_updateSelectionActions.\n");
    m_copyAction->setEnabled(hasSelectedText());
    for (QAction* action : {m_cutAction, m_upperCaseAction, m_lowerCaseAction})
        action->setEnabled(hasSelectedText() && !isReadOnly());
}

void LineEditor::_updatePasteAction()
{
    DebugOutput::write("LineEditor::_updatePasteAction.\n");
    m_pasteAction->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
}

void LineEditor::_updateUndoRedoActions()
{
    DebugOutput::write("LineEditor::_updateUndoRedoActions.\n");
    // Neither is available in a read-only field, which is why event() calls this on
    // ReadOnlyChange.
    m_undoAction->setEnabled(isUndoAvailable());
    m_redoAction->setEnabled(isRedoAvailable());
}

void LineEditor::_updateClearing()
{
    const bool clearable = !isReadOnly() && !text().isEmpty();
    m_clearAction->setEnabled(clearable);
    m_clearButton->setVisible(clearable && m_wantsClearButton);

    // The room is on the trailing side, where _updateButtonGeometry() puts the button; the two
    // must agree, or text would run beneath it.
    const int room = hasVisibleClearButton() ? m_clearButton->sizeHint().width() : 0;
    const QMargins margins = isRightToLeft() ? QMargins(room, 0, 0, 0) : QMargins(0, 0, room, 0);
    if (margins != textMargins())
        setTextMargins(margins);
    _updateButtonGeometry();
}

void LineEditor::_updateButtonGeometry()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // This rectangle excludes the frame but not the text margins, so the button lands in the room
    // kept free for it. No layout manages the button, hence the call on each resize.
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QSize size(m_clearButton->sizeHint().width(), contents.height());
    m_clearButton->setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignTrailing, size, contents));
}
