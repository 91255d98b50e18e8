#pragma once

#include "foundation/Counter.h"
#include "widgets/DetachControl.h"

#include <QIcon>
#include <QWidget>

class QTabWidget;

/// A page of a tab widget that the user can tear off into a frameless window, and put back in its place.
///
/// The caller adds it to the tab widget, with which it dies even while detached.
class TabWidget : public QWidget, public Counter
{
    Q_OBJECT

public:
    explicit TabWidget(QTabWidget* tabWidget);

    /// Names the window while detached, and the tab afterwards. Without a title, the tab's text serves.
    void setTitle(const QString& title) { m_title = title; }

    /// The widget, with a vertical layout, that takes the page's contents.
    [[nodiscard]] QWidget& main() const { return *m_main; }

    [[nodiscard]] bool isDetached() const { return m_control->isDetached(); }

    [[nodiscard]] QAction& detachAction() const { return m_control->detachAction(); }
    [[nodiscard]] QAction& staysOnTopAction() const { return m_control->staysOnTopAction(); }
    [[nodiscard]] QAction& stickyAction() const { return m_control->stickyAction(); }

signals:
    void detached();
    void attached();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// What the tab widget forgets when the page leaves it.
    struct Tab
    {
        int index = 0;
        QString text;
        QString toolTip;
        QIcon icon;
    };

    void _toggleDock();
    void _attach();
    void _detach();

    QTabWidget* m_tabWidget;
    DetachControl* m_control;
    QWidget* m_main;
    QWidget* m_sizeGrip;
    QString m_title;
    Tab m_tab;
};
