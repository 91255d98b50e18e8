#include "Probe.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {

/// Short enough to see a stall to a few milliseconds. Each beat costs the probe some 60 microseconds,
/// which PROBE_BEAT can spare where only the processor time matters.
constexpr auto defaultBeatInterval = 4ms;
constexpr auto timeToSettle = 500ms;
constexpr auto restTime = 1s;

void report(const char* step, const char* figure, double value)
{
    std::printf("%s.%s %.2f\n", step, figure, value);
}

/// Whoever starts the process notes the time, so that loading the libraries counts too.
double timeSinceStart()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch() - qgetenv("PROBE_START").toLongLong());
}

double processorTime()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void reportEnd(const char* step)
{
    report(step, "end", timeSinceStart());
    report(step, "processor", processorTime());
    report(step, "memory", peakMemory());
}

} // namespace

Probe::Probe(QList<Step> steps, QObject* parent) : QObject(parent), m_steps(std::move(steps))
{
    connect(&m_heart, &QTimer::timeout, this, &Probe::_beat);
    m_heart.setTimerType(Qt::PreciseTimer);
    const int beat = qEnvironmentVariableIntValue("PROBE_BEAT");
    m_heart.start(beat > 0 ? std::chrono::milliseconds(beat) : defaultBeatInterval);
    m_sinceBeat.start();
    _startStep();
}

Probe::~Probe()
{
    reportEnd("exit");
}

void Probe::_beat()
{
    m_longestStall = std::max(m_longestStall, static_cast<double>(m_sinceBeat.nsecsElapsed()) / 1e6);
    m_sinceBeat.start();
    if (!m_steps.first().isDone())
        return;

    const char* step = m_steps.takeFirst().name;
    report(step, "stall", std::exchange(m_longestStall, 0));
    reportEnd(step);

    if (m_steps.isEmpty())
        _rest();
    else
        _startStep();
}

void Probe::_startStep()
{
    // A step may open a modal dialog. Started from within a beat, that would hold up the next one.
    QMetaObject::invokeMethod(this, m_steps.first().start, Qt::QueuedConnection);
}

void Probe::_rest()
{
    m_heart.stop();
    QTimer::singleShot(timeToSettle, this, [this] {
        QTimer::singleShot(restTime, Qt::PreciseTimer, this, [before = processorTime()] {
            report("idle", "processor", processorTime() - before);
            QCoreApplication::exit(0);
        });
    });
}
