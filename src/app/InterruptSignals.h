#pragma once

/// Makes SIGINT, SIGTERM and SIGHUP end the program as "Exit" does, though without a question: a cvs command
/// that writes is let end first, unless a second signal comes.
namespace InterruptSignals {

/// Catches the signals from now on. One that comes before the event loop runs is kept for it.
void install();

/// Needs install(), and the Qt application object.
void connectToEventLoop();

/// Tells whether SIGTERM or SIGHUP has asked the program to end. Their senders, such as a session that ends
/// or a terminal that is closed, wait for no question to be answered.
[[nodiscard]] bool isTerminating();

} // namespace InterruptSignals
