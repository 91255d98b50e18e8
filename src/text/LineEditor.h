#pragma once

#include "foundation/Counter.h"

#include <QLineEdit>

class QAbstractButton;

/// The single-line text field of the whole program: a line edit with its own context menu, a clear button,
/// and a modified flag that is measured against a saved text.
class LineEditor : public QLineEdit, public Counter
{
    Q_OBJECT

public:
    explicit LineEditor(QWidget* parent = nullptr);

    /// Whether the text differs from the saved text, which is empty at first.
    [[nodiscard]] bool isModified() const { return m_modified; }

    /// Clearing the flag makes the current text the saved text.
    void setModified(bool modified);

    /// The button is wanted unless switched off here, and shows while the field is editable and not empty.
    void setHasClearButton(bool wanted);
    [[nodiscard]] bool hasVisibleClearButton() const;

public slots:
    virtual void setText(const QString& text);
    virtual void clear();
    void lowerCase();
    void upperCase();

signals:
    /// Follows every key press.
    void cursorPositionChanged(int position);
    void modificationChanged(bool modified);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void _installActions();
    void _replaceSelection(const QString& text);
    void _modified(const QString& text);
    void _updateSelectionActions();
    void _updatePasteAction();
    void _updateUndoRedoActions();
    void _updateClearing();
    void _updateButtonGeometry();

    bool m_modified = false;
    QString m_savedText;

    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_clearAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QAction* m_upperCaseAction = nullptr;
    QAction* m_lowerCaseAction = nullptr;

    bool m_wantsClearButton = true;
    QAbstractButton* m_clearButton;
};
