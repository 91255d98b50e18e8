#pragma once

#include "foundation/Counter.h"
#include "widgets/DetachControl.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QVBoxLayout;

/// A panel whose contents the user can tear off into a frameless window, and put back.
class DockPanel : public QWidget, public Counter
{
    Q_OBJECT

public:
    explicit DockPanel(QWidget* parent = nullptr);
    ~DockPanel() override;

    /// Keeps "Keep Above" in the option NAME_STAYS_ON_TOP, and reads "Sticky" from NAME_STICKY.
    void setOptionName(const QString& name);

    /// The frame that moves between the panel and the floating window.
    [[nodiscard]] QFrame& main() const { return *m_main; }

    /// The layout of that frame, which takes the contents.
    [[nodiscard]] QVBoxLayout& panelLayout() const { return *m_panelLayout; }

    /// The heading of the floating window.
    [[nodiscard]] QLabel& titleLabel() const { return *m_titleLabel; }

    [[nodiscard]] bool isDetached() const { return m_control->isDetached(); }

    [[nodiscard]] QAction& detachAction() const { return m_control->detachAction(); }
    [[nodiscard]] QAction& staysOnTopAction() const { return m_control->staysOnTopAction(); }
    [[nodiscard]] QAction& stickyAction() const { return m_control->stickyAction(); }

signals:
    /// Comes before attached() with true, and before detached() with false.
    void attached(bool attached);
    void attached();
    void detached();

    /// Sent, with false, when the panel is hidden.
    void visibilityChanged(bool visible);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void _toggleDock();
    void _attach();
    void _detach();
    void _saveStaysOnTop(bool staysOnTop);
    void _updateConfiguration();

    QFrame* m_main;
    QVBoxLayout* m_panelLayout;
    DetachControl* m_control;
    std::unique_ptr<QWidget> m_window;
    QLabel* m_titleLabel;
    QString m_optionName;
};
