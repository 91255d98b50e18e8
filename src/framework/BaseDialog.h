#pragma once

#include "framework/WidgetMonitor.h"
#include "framework/WindowRestorer.h"

#include <QDialog>

/// The base of every dialog: it remembers its size, decorates its title and centres itself.
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaseDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~BaseDialog() override;

    /// Sets the title, followed by the name of the host if that is not this one.
    BaseDialog& setWindowTitle(const QString& title);

    /// Takes the size that is stored under @p name, and keeps it there from now on.
    void setOptionName(const QString& name);

    /// The size at which the dialog draws its symbol.
    [[nodiscard]] QSize iconSize() const { return m_iconSize; }
    void setIconSize(const QSize& size) { m_iconSize = size; }

    /// The stored size, if there is one.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    /// These place the dialog by the size that it was given, or else by its hint, and do not show it.
    BaseDialog& centerOnPointer();
    BaseDialog& centerOnDesktop();
    BaseDialog& centerOnWidget(QWidget* widget);
    BaseDialog& centerOnParent();

public slots:
    /// Brings the dialog to the front, from the task bar or from hiding.
    BaseDialog& uniconify();

    /// Has no effect: Qt offers no way to put a window on all desktops.
    void toggleSticky(bool sticky);

protected:
    /// Leaves @p size out of the size that is remembered, while a part that takes that room is shown.
    void _setTransientSize(const QSize& size) { m_monitor.setTransientSize(size); }

private:
    [[nodiscard]] QSize _expectedSize() const;

    WidgetMonitor m_monitor;
    WindowRestorer m_restorer;
    QSize m_iconSize{64, 64};
};
