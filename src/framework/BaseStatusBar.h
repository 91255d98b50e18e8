#pragma once

#include "foundation/Counter.h"
#include "framework/StatusBarLabel.h"

#include <QMainWindow>
#include <QStatusBar>

/// A status bar of numbered labels and a clock, which offers the context menu of its main window.
class BaseStatusBar : public QStatusBar, public Counter
{
    Q_OBJECT

public:
    explicit BaseStatusBar(QMainWindow* parent);

    /// Adds a label at the right. An @p animated one fades between texts if the configuration says so.
    void addLabel(int stretch = 0, bool animated = false);
    void addLabels(unsigned int count, int stretch = 0, bool animated = false);
    void addClock();

    /// The labels are numbered in the order in which they were added; @p index must name one.
    [[nodiscard]] virtual StatusBarLabel& label(int index = 0) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMainWindow* m_mainWindow;
    QList<StatusBarLabel*> m_labels;
};
