// The sanitizers ask for these by name.
extern "C" {

/// The font and display libraries keep their caches until the process ends.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libxcb\n";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
}
