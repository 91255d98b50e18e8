#pragma once

#include "text/TextSelection.h"

#include <QKeySequence>
#include <QModelIndex>
#include <QObject>

class BaseFindDialog;
class QAbstractItemView;
class QAction;

/// Gives a view its actions to select all and to find, and searches the texts of its cells. The last search
/// is shared with all other views and the text editors.
class ItemFinder : public QObject
{
    Q_OBJECT

public:
    /// @p viewName is the class that the traces name.
    ItemFinder(QAbstractItemView& view, const char* viewName);

    [[nodiscard]] QAction* selectAllAction() const { return m_selectAllAction; }

    /// Enables or disables the five find actions.
    void setEnabled(bool enabled);

    /// Returns a search for the text that is selected on the screen, else for that of the current row, else
    /// for the last one.
    [[nodiscard]] TextSelection selection() const;

    /// Searches in the direction that @p selection asks for, and tells the outcome by a signal.
    void find(const TextSelection& selection);

    void findSelectionForward();
    void findSelectionBackward();
    void findAgainForward();
    void findAgainBackward();

signals:
    void matchFound();
    void noMatchFound();

private:
    enum class Direction
    {
        Forward,
        Backward
    };

    QAction* _addFindAction(const QString& text, const QKeySequence& shortcut, void (ItemFinder::*slot)());
    [[nodiscard]] QString _currentText() const;
    void _findAgain(Direction direction);
    bool _find(const TextSelection& selection, Direction direction);
    void _select(const QModelIndex& cell);
    void _findFromDialog();
    void _createBaseFindDialog();

    QAbstractItemView& m_view;
    const char* m_viewName;
    QAction* m_selectAllAction;
    QList<QAction*> m_findActions;
    BaseFindDialog* m_dialog = nullptr;
};
