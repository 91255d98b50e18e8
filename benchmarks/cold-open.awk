# Turns the "name value" lines of benchmarks/cold-open into a Markdown table of medians, with the growth
# from 10,000 to 100,000 files.

{ values[$1, ++counts[$1]] = $2 }

function median(name,    i, j, sorted, swap) {
    if (!(name in counts)) {
        print "Nothing was measured for " name > "/dev/stderr"
        exit 2
    }
    for (i = 1; i <= counts[name]; i++)
        sorted[i] = values[name, i]
    for (i = 2; i <= counts[name]; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
            swap = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = swap
        }
    return (sorted[int((counts[name] + 1) / 2)] + sorted[int(counts[name] / 2) + 1]) / 2
}

function larger(a, b) { return a > b ? a : b }

function row(title, small, large, growth) {
    printf "| %s | %.0f | %.0f | %s |\n", title, small, large, growth
}

END {
    printf "One directory opened without a cache, medians of %d runs.\n\n", counts["10000.cvs.status"]
    print "| figure | 10,000 files | 100,000 files | per tenfold |"
    print "|---|--:|--:|--:|"
    row("bare `cvs status -l`, ms", median("10000.cvs.status"), median("100000.cvs.status"),
        sprintf("%.1f ×", median("100000.cvs.status") / median("10000.cvs.status")))
    row("bare `cvs -n update -l`, ms", median("10000.cvs.update"), median("100000.cvs.update"),
        sprintf("%.1f ×", median("100000.cvs.update") / median("10000.cvs.update")))
    for (v = 1; v <= 2; v++) {
        view = v == 1 ? "icons" : "details"
        for (b = 1; b <= 2; b++) {
            beat = b == 1 ? "beat100" : "beat4"
            small = median("10000." view "." beat ".cvs.processor")
            large = median("100000." view "." beat ".cvs.processor")
            row(view ": processor time to cvs finished, ms" (b == 2 ? ", the probe beating every 4 ms" : ""),
                small, large, sprintf("%.1f ×", large / small))
        }
        row(view ": longest stall, ms",
            larger(median("10000." view ".beat4.statuses.stall"), median("10000." view ".beat4.cvs.stall")),
            larger(median("100000." view ".beat4.statuses.stall"), median("100000." view ".beat4.cvs.stall")), "")
    }
}
