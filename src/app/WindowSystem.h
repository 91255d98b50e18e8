#pragma once

#include <QApplication>

#include <memory>

/// Starts Qt's window system. Where no platform of Qt's can start, as where no display can be reached, Qt
/// ends the process from within its start with abort(), which dumps core; here the process says plainly
/// instead that it cannot open a display, and ends with the status 1.
namespace WindowSystem {

/// Returns Qt's application object with a window system, or does not return. Nothing is to have been made
/// before that a failed start should take away: it ends the process at once.
[[nodiscard]] std::unique_ptr<QApplication> start(int& argc, char** argv);

} // namespace WindowSystem
