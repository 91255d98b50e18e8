#pragma once

/// Above this many rows, a view stops asking each row for its exact size and takes one size for all. Asking
/// takes some microseconds a row, and would be repeated after every change of the model.
inline constexpr int longListRowCount = 200;
