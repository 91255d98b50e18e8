#pragma once

#include "app/browser/FileSelectionFrame.h"
#include "foundation/Counter.h"

#include <QMenu>

class QActionGroup;

/// Offers the view modes of the file browser. Each time it opens, it checks the one in use.
class ViewModeMenu : public QMenu, private Counter
{
    Q_OBJECT

public:
    ViewModeMenu(QWidget* parent, const FileSelectionFrame& browser);

signals:
    void viewModeSelected(FileSelectionFrame::ViewMode mode);

private slots:
    void _update();
    void _selectViewMode(QAction* action);

private:
    void _addMode(const QString& text, FileSelectionFrame::ViewMode mode);

    const FileSelectionFrame& m_browser;
    QActionGroup* m_group;
    QHash<QAction*, FileSelectionFrame::ViewMode> m_modes;
};
