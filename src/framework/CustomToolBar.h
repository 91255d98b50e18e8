#pragma once

#include "foundation/Counter.h"

#include <QToolBar>

class QMainWindow;

/// A tool bar that remembers whether and where it is shown, and follows the configured look of tool
/// buttons. It adds itself to its parent main window.
class CustomToolBar : public QToolBar, public Counter
{
    Q_OBJECT

public:
    /// The visibility is kept in the option @p optionName, and the area in that name followed by
    /// _LOCATION. With an empty name nothing is kept, and the caller places the tool bar.
    CustomToolBar(const QString& title, QWidget* parent, const QString& optionName = {});
    ~CustomToolBar() override;

    [[nodiscard]] QAction* visibilityAction() const { return m_visibilityAction; }

    /// Whether the tool bar has yet to take its lock from the option of its main window.
    [[nodiscard]] bool lockFromOptions() const { return m_lockFromOptions; }

    /// From now on the lock is no longer read from the options.
    void setMovable(bool value);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private slots:
    void _toggleVisibility(bool state);
    void _updateConfiguration();

private:
    void _installActions();
    void _updateLock();
    void _restorePlace();
    void _saveLocation();
    [[nodiscard]] QString _locationOptionName() const;

    /// The main window in which the tool bar keeps its place: null without one, or without an option name.
    [[nodiscard]] QMainWindow* _host() const;

    QString m_optionName;
    QAction* m_visibilityAction = nullptr;
    bool m_lockFromOptions = true;
};
