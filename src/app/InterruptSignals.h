#pragma once

/// Makes SIGINT and SIGTERM end the event loop, so that the program shuts down as it does for "Exit".
namespace InterruptSignals {

/// Catches the signals from now on. One that comes before the event loop runs is kept for it.
void install();

/// Needs install(), and the Qt application object.
void connectToEventLoop();

/// Tells whether SIGTERM has ended the event loop. Its sender, such as a session that ends, waits for no
/// question to be answered.
[[nodiscard]] bool isTerminating();

} // namespace InterruptSignals
