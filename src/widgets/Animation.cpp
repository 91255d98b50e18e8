/*
 * Sets up a time line from two integer options, its duration and its frame count, and raises both
 * to at least 1, so that 0 or -5 gives 1.
 */
#include "widgets/Animation.h"

#include "foundation/OptionStore.h"

#include <QTimeLine>

#include <algorithm>

namespace {

/// Sixty pictures a second.
constexpr int updateInterval = 16;

int positiveOption(const QString& name)
{
    return std::max(1, OptionStore::get().get<int>(name));
}

} // namespace

void Animation::configure(QTimeLine& timeLine, const QString& durationOption)
{
    timeLine.setEasingCurve(QEasingCurve::Linear);
    timeLine.setUpdateInterval(updateInterval);
    timeLine.setDuration(positiveOption(durationOption));
    timeLine.setFrameRange(0, positiveOption("ANIMATION_FRAMES"));
}
