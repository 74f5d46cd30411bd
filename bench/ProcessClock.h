#pragma once
// Milliseconds since this process was started by the kernel (10 ms grain),
// so a start-up figure includes loading the libraries but not the teardown.
// A launcher that wants a finer figure reads the monotonic clock just before
// it starts the program and subtracts it from the program's `monotonicMs()`.
#include <cstdio>
#include <ctime>
#include <unistd.h>

inline double msSinceProcessStart()
{
    unsigned long long start = 0;
    if (FILE* f = std::fopen("/proc/self/stat", "r")) {
        char buf[4096];
        const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        buf[n] = 0;
        // Field 22 (starttime) counts from after the command name's closing parenthesis.
        const char* p = buf;
        for (const char* q = buf; *q; ++q)
            if (*q == ')')
                p = q;
        int field = 2;
        for (; *p && field < 22; ++p)
            if (*p == ' ')
                ++field;
        std::sscanf(p, "%llu", &start);
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - start * 1000.0 / sysconf(_SC_CLK_TCK);
}

// The monotonic clock in milliseconds (the clock Python's time.monotonic reads).
inline double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// The line both start-up programs print: the time since the process started,
// then the moment on the monotonic clock.
inline void printStartFigures()
{
    const double mono = monotonicMs();
    std::printf("%.1f %.3f\n", msSinceProcessStart(), mono);
}
