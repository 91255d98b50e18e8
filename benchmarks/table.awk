# Turns the "name value" lines of benchmarks/measure, sorted by name and value, into a Markdown table.

{ values[$1, ++counts[$1]] = $2 }

function median(name) {
    if (!(name in counts)) {
        print "Nothing was measured for " name > "/dev/stderr"
        exit 2
    }
    return (values[name, int((counts[name] + 1) / 2)] + values[name, int(counts[name] / 2) + 1]) / 2
}

# Returns the highest of the medians whose names match the view and the pattern.
function worst(view, pattern,    name, most) {
    for (name in counts) {
        if (name ~ "^" view "\\.(" pattern ")$" && (most == "" || median(name) > median(most)))
            most = name
    }
    return median(most == "" ? pattern : most)
}

function row(title, unit, icons, details, limit, rule,    met) {
    met = icons <= limit && details <= limit
    missed += !met
    printf "| %s | " unit " | " unit " | " unit "%s | %s |\n", title, icons, details, limit,
        rule ? " (" rule ")" : "", met ? "yes" : "**no**"
}

function worstRow(title, unit, pattern, limit, rule) {
    row(title, unit, worst("icons", pattern), worst("details", pattern), limit, rule)
}

function growth(view) {
    return median(view ".cold.cvs.processor") / median(view ".small.cvs.processor")
}

END {
    ms = "%.0f ms"
    S = median("cvs.status")
    F = S + median("cvs.update") + 500
    printf "10,000 files in one directory, medians of %d runs. Bare `cvs status -l` takes S = %.0f ms;\n",
        counts["icons.cold.cvs.end"], S
    printf "with bare `cvs -n update -l` and the 500 ms that the browser waits, that makes F = %.0f ms.\n\n", F

    print "| figure | icons | details | limit | met |"
    print "|---|--:|--:|--:|---|"
    worstRow("start to every status on screen and cvs finished, no cache", ms, "cold.(statuses|cvs).end", 1.25 * F, "1.25 F")
    worstRow("start to every remembered status on screen, warm cache", ms, "warm.statuses.end", S, "S")
    worstRow("longest stall, no cache", ms, "cold.*stall", S / 10, "S / 10")
    worstRow("longest stall, warm cache", ms, "warm.*stall", S / 10, "S / 10")
    worstRow("longest stall, all selected while the statuses arrive", ms, "selected.select.stall", S / 10, "S / 10")
    worstRow("longest stall, all selected: other view, drag, commit dialog, log, update", ms,
             "selected.(switch|back|press|drag|drop|commit|cancel|log|update).stall", S / 10, "S / 10")
    worstRow("longest stall, listing and scrolling 2,000 revisions", ms, "revisions.*stall", S / 5, "S / 5")
    worstRow("peak memory, no cache", "%.0f MiB", "cold.exit.memory", 100)
    worstRow("peak memory, warm cache", "%.0f MiB", "warm.exit.memory", 100)
    worstRow("peak memory, working on all files", "%.0f MiB", "selected.exit.memory", 100)
    row("own processor time, 10,000 files against 1,000", "%.1f times", growth("icons"), growth("details"), 10)
    worstRow("processor time in an idle second", "%.1f ms", "(cold|warm).idle.processor", 5)
    exit missed > 0
}
