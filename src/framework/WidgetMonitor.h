#pragma once

#include "foundation/Counter.h"

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

/// Keeps the geometry of its parent widget in the options, so that it survives a restart.
/// It writes once the widget has been left alone for a moment, keeps nothing of a widget that is hidden, and
/// does nothing without an option name.
class WidgetMonitor : public QObject, public Counter
{
public:
    enum Mode
    {
        Size = 1,
        Position = 2
    };
    Q_DECLARE_FLAGS(Modes, Mode)

    explicit WidgetMonitor(QWidget* parent);

    /// The options are @p name followed by _WIDTH, _HEIGHT, _X and _Y. An empty name stops the monitor.
    void setOptionName(const QString& name);

    /// Chooses what is kept; at first the size alone.
    void setMode(Modes mode) { m_mode = mode; }

    /// The stored size, invalid if there is none.
    [[nodiscard]] QSize sizeHint() const;

    /// The stored position, (0, 0) if there is none.
    [[nodiscard]] QPoint position() const;

    /// Gives a window its stored size, if any, as far as its screen allows.
    void restoreSize();

    /// Leaves @p size out of the size that is kept: the room of a part that the widget shows for a while.
    void setTransientSize(const QSize& size) { m_transientSize = size; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    [[nodiscard]] QWidget* _widget() const;
    /// Whether the widget, and each parent up to its window, is shown or is to be shown with them.
    [[nodiscard]] bool _isShown() const;
    [[nodiscard]] bool _watches(Mode mode) const;
    [[nodiscard]] bool _hasStored(Mode mode, const char* firstSuffix, const char* secondSuffix) const;
    void _saveWindowSize() const;
    void _saveWindowPosition() const;

    QBasicTimer m_timer;
    Modes m_mode = Size;
    QString m_optionName;
    QSize m_transientSize{0, 0};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WidgetMonitor::Modes)
