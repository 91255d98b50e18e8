#pragma once

#include <QObject>

class QWidget;

/// Brings its parent window back from the task bar in the state in which it went there.
class WindowRestorer : public QObject
{
public:
    explicit WindowRestorer(QWidget* window);

    /// Shows, activates and raises the window; maximized, if it was so when it was minimized.
    void uniconify();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* m_window;
    bool m_wasMaximized = false;
};
