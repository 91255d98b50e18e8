# Turns the "name value" lines of benchmarks/cold-open into a Markdown table of medians. The growth from
# 10,000 to 100,000 files is the median of the growths within each run, whose two sizes are measured minutes
# apart, with the lowest and the highest: the speed of a virtual machine drifts more between runs.

{
    values[$1, ++counts[$1]] = $2
    if ($1 ~ /^10000\./)
        ratios[substr($1, 7), counts[$1]] = $2
    else if ($1 ~ /^100000\./)
        ratios[substr($1, 8), counts[$1]] = $2 / ratios[substr($1, 8), counts[$1]]
}

function sortedValues(table, name, count, sorted,    i, j, swap) {
    if (count == 0) {
        print "Nothing was measured for " name > "/dev/stderr"
        exit 2
    }
    for (i = 1; i <= count; i++)
        sorted[i] = table[name, i]
    for (i = 2; i <= count; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
            swap = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = swap
        }
}

function middle(sorted, count) {
    return (sorted[int((count + 1) / 2)] + sorted[int(count / 2) + 1]) / 2
}

function median(name,    sorted) {
    sortedValues(values, name, counts[name], sorted)
    return middle(sorted, counts[name])
}

function growth(name,    sorted, count) {
    count = counts["100000." name]
    sortedValues(ratios, name, count, sorted)
    return sprintf("%.1f × (%.1f to %.1f)", middle(sorted, count), sorted[1], sorted[count])
}

function larger(a, b) { return a > b ? a : b }

function row(title, small, large, perTenfold) {
    printf "| %s | %.0f | %.0f | %s |\n", title, small, large, perTenfold
}

END {
    printf "One directory opened without a cache, medians of %d runs.\n\n", counts["10000.cvs.status"]
    print "| figure | 10,000 files | 100,000 files | per tenfold, within a run |"
    print "|---|--:|--:|--:|"
    row("bare `cvs status -l`, ms", median("10000.cvs.status"), median("100000.cvs.status"), growth("cvs.status"))
    row("bare `cvs -n update -l`, ms", median("10000.cvs.update"), median("100000.cvs.update"),
        growth("cvs.update"))
    for (v = 1; v <= 2; v++) {
        view = v == 1 ? "icons" : "details"
        for (b = 1; b <= 2; b++) {
            beat = b == 1 ? "beat100" : "beat4"
            name = view "." beat ".cvs.processor"
            row(view ": processor time to cvs finished, ms" (b == 2 ? ", the probe beating every 4 ms" : ""),
                median("10000." name), median("100000." name), growth(name))
        }
        row(view ": longest stall, ms",
            larger(median("10000." view ".beat4.statuses.stall"), median("10000." view ".beat4.cvs.stall")),
            larger(median("100000." view ".beat4.statuses.stall"), median("100000." view ".beat4.cvs.stall")), "")
    }
}
