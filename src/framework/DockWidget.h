#pragma once

#include <QDockWidget>

class QScrollArea;

/// A panel of a main window. It remembers its size and whether it is shown, follows the window's lock,
/// and can put its contents into a scroll area.
class DockWidget : public QDockWidget
{
    Q_OBJECT

public:
    /// The visibility is kept in the option @p optionName, and the size under that name. It may be empty.
    DockWidget(const QString& title, QWidget* parent, const QString& optionName = {});

    [[nodiscard]] QAction* visibilityAction() const { return m_visibilityAction; }

    /// Whether the panel has been given a size at an earlier run, which its size hint then is.
    [[nodiscard]] bool hasStoredSize() const;

    /// Takes @p widget over, in place of any earlier one.
    void setMainWidget(QWidget* widget);
    void setUseScrollArea(bool value);

    /// A locked panel can be neither moved, closed nor floated.
    [[nodiscard]] bool isLocked() const { return m_locked; }
    void setLocked(bool value);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void _toggleVisibility(bool state);
    void _updateConfiguration();

private:
    void _installActions();
    void _updateFloatable();
    [[nodiscard]] QScrollArea* _scrollArea() const;
    void _embedMainWidget();
    void _releaseMainWidget();

    QString m_optionName;
    QAction* m_visibilityAction = nullptr;
    bool m_locked = false;
    QWidget* m_container = nullptr;
    QWidget* m_mainWidget = nullptr;
};
