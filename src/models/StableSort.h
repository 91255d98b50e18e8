#pragma once

#include <algorithm>

/// Sorts @p range and keeps equal elements in their order. Takes linear time for what a model usually holds
/// after an edit: its sorted rows, followed by a few new ones.
template <class Range, class Less>
void stableSort(Range& range, const Less& less)
{
    const auto unsorted = std::is_sorted_until(range.begin(), range.end(), less);
    std::stable_sort(unsorted, range.end(), less);
    std::inplace_merge(range.begin(), unsorted, range.end(), less);
}
