#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <functional>

/// Takes the program that it is loaded into through a list of steps, and writes what each one cost to the
/// standard output, one "step.figure value" a line:
///
/// - `end`: the milliseconds from the start of the process to the end of the step;
/// - `stall`: the longest that the event loop was held up during the step, in milliseconds;
/// - `processor`: the milliseconds of processor time so far, of all threads, without those of cvs;
/// - `memory`: the peak of the resident memory so far, in MiB.
///
/// Every error is to the program's disadvantage: the probe's own work counts as the program's, and a stall is
/// the whole time between two beats of a timer. The timer beats every 4 ms, or every PROBE_BEAT
/// milliseconds.
class Probe : public QObject
{
public:
    struct Step
    {
        const char* name;
        std::function<void()> start = [] {};
        std::function<bool()> isDone = [] { return true; };
    };

    /// Starts at once. After the last step it rests for a second, as the step "idle", whose `processor` is
    /// that of this second alone, and ends the program.
    Probe(QList<Step> steps, QObject* parent);

    /// Reports the step "exit", which includes saving the caches.
    ~Probe() override;

private:
    void _beat();
    void _startStep();
    void _rest();

    QList<Step> m_steps; ///< The first one is under way.
    QTimer m_heart;
    QElapsedTimer m_sinceBeat;
    double m_longestStall = 0;
};
