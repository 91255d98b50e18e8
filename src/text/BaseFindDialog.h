#pragma once

#include "foundation/Counter.h"
#include "framework/BaseDialog.h"
#include "text/CustomComboBox.h"
#include "text/TextSelection.h"

class HistoryComboBox;
class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

/// Asks for a text to find. It searches nothing itself: its owner answers find() with matchFound() or
/// noMatchFound(). All find dialogs share one history of searched texts.
class BaseFindDialog : public BaseDialog, public Counter
{
    Q_OBJECT

public:
    explicit BaseFindDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    [[nodiscard]] CustomComboBox* editor() const;
    [[nodiscard]] QString text() const;

    /// Adds @p text to the history and shows it, selected.
    void setText(const QString& text);

    /// Refills the lists from the shared history. The text to find stays, and no search starts.
    virtual void synchronize();

    /// Opens the dialog over its parent, up to date and ready for typing over @p text.
    void showWith(const QString& text);

    /// Does the same with the first 1024 characters of @p proposal.
    void propose(const QString& proposal);

    /// Disabling an option also unchecks it.
    void enableEntireWord(bool enabled);
    void enableRegExp(bool enabled);

    /// The request that the controls describe.
    [[nodiscard]] virtual TextSelection selection(bool noIncrement) const;

    /// Has @p button enabled only while there is a text to find.
    void addDisabledButton(QAbstractButton* button);

public slots:
    void clearLabel();
    void matchFound();
    void noMatchFound();

signals:
    void find(const TextSelection& selection);

protected:
    /// Adds a labelled row to the texts at the top of the dialog.
    void addEditorRow(const QString& label, QWidget* editor);

    /// A button that needs a text to find and, once used, enters that text into the history.
    [[nodiscard]] QPushButton* createSearchButton(const QString& text);

    void setFindsWhileTyping(bool enabled) { m_findsWhileTyping = enabled; }

    /// The row between the message and the buttons, empty in a find dialog.
    [[nodiscard]] QBoxLayout* locationLayout() const { return m_locationLayout; }
    [[nodiscard]] QBoxLayout* buttonLayout() const { return m_buttonLayout; }
    [[nodiscard]] QCheckBox* entireWordCheckBox() const { return m_entireWord; }
    [[nodiscard]] QPushButton* findButton() const { return m_findButton; }

    void _updateFindComboBox();

private:
    [[nodiscard]] QLayout* _createOptions();
    void _createButtons();
    void _find();
    void _findNoIncrement();
    void _regExpChecked(bool checked);
    void _updateButtons(const QString& text);

    QGridLayout* m_editorLayout;
    QBoxLayout* m_locationLayout;
    QBoxLayout* m_buttonLayout;
    HistoryComboBox* m_editor;
    QLabel* m_label;
    QCheckBox* m_backward = nullptr;
    QCheckBox* m_caseSensitive = nullptr;
    QCheckBox* m_regExp = nullptr;
    QCheckBox* m_entireWord = nullptr;
    QPushButton* m_findButton = nullptr;
    QList<QAbstractButton*> m_disabledButtons;
    bool m_findsWhileTyping = true;
    bool m_offersEntireWord = true;
};
