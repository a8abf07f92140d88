#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, every write by this process fails once its file has reached that size.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytesThatFit) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limited{bytesThatFit, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
