#pragma once

#include "foundation/Counter.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

/// Tells the time once a minute, on the minute.
class ClockTimer : public QObject, public Counter
{
    Q_OBJECT

public:
    explicit ClockTimer(QObject* parent = nullptr);

    /// Returns the seconds from @p now to the next full minute: 1 to 60.
    [[nodiscard]] static int interval(const QDateTime& now = QDateTime::currentDateTime());

    /// Returns the present time, written as timeChanged() writes it.
    [[nodiscard]] static QString currentTime();

signals:
    void timeChanged(const QString& time);

private:
    void _schedule();
    void _tick();

    QTimer m_timer{this};
};
