#pragma once

#include <algorithm>
#include <queue>
#include <span>
#include <vector>

namespace StableSort {

/// So many rows, with the texts that they point to, fit in the processor's cache.
inline constexpr std::ptrdiff_t blockSize = 2048;

/// Sorts the start of a range and returns where that ends: after all that was in order, or in reverse order,
/// and after one block at least.
template <class Iterator, class Less>
Iterator sortRun(Iterator first, Iterator last, const Less& less)
{
    Iterator ordered = std::is_sorted_until(first, last, less);
    if (ordered - first == 1 && ordered != last) {
        // Equal elements end the descent, since they must not change places.
        while (ordered != last && less(*ordered, *(ordered - 1)))
            ++ordered;
        std::reverse(first, ordered);
    }

    const Iterator end = std::max(ordered, first + std::min(blockSize, last - first));
    std::stable_sort(ordered, end, less);
    std::inplace_merge(first, ordered, end, less);
    return end;
}

/// Moves the elements of sorted @p runs, which are parts of one range, to the end of @p merged.
template <class Run, class Less, class T>
void mergeRuns(const std::vector<Run>& runs, const Less& less, std::vector<T>& merged)
{
    const auto waitsFor = [&](const Run& run, const Run& other) {
        return run.data() < other.data() ? less(other.front(), run.front())
                                         : !less(run.front(), other.front());
    };
    std::priority_queue waiting(waitsFor, runs);
    while (!waiting.empty()) {
        Run run = waiting.top();
        waiting.pop();
        do {
            merged.push_back(std::move(run.front()));
            run = run.subspan(1);
        } while (!run.empty() && (waiting.empty() || !waitsFor(run, waiting.top())));
        if (!run.empty())
            waiting.push(run);
    }
}

/// Sorts @p elements and keeps equal ones in their order. Takes linear time for what a model usually holds:
/// its sorted rows followed by a few new ones, or its rows in reverse.
///
/// The elements stand for rows that lie all over the memory. std::stable_sort would fetch each of them once
/// in each of its passes; sorting blocks and merging all of them at once fetches each twice.
template <class T, class Less>
void sort(std::vector<T>& elements, const Less& less)
{
    // One run covers a short range, and there is nothing to merge.
    if (std::ssize(elements) <= blockSize) {
        sortRun(elements.begin(), elements.end(), less);
        return;
    }
    std::vector<std::span<T>> runs;
    for (auto first = elements.begin(); first != elements.end(); first += std::ssize(runs.back()))
        runs.emplace_back(first, sortRun(first, elements.end(), less));
    if (runs.size() <= 1)
        return;

    std::vector<T> merged;
    merged.reserve(elements.size());
    mergeRuns(runs, less, merged);
    elements = std::move(merged);
}

} // namespace StableSort
