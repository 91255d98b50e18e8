#pragma once

class QString;
class QTimeLine;

namespace Animation {

/// Makes @p timeLine run evenly through the configured number of frames, in the milliseconds that
/// the option @p durationOption holds. Its end frame is at least 1, so it is safe to divide by.
void configure(QTimeLine& timeLine, const QString& durationOption);

} // namespace Animation
