#pragma once

#include <csignal>

#include <sys/resource.h>

/// Lets no file grow beyond @p bytes while it lives, as a full disk would.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit lowered{bytes, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }

private:
    rlimit m_usual{};
};
