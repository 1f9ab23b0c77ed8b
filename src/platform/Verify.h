#pragma once
// Always-on invariant check: a broken invariant is a bug that must not go unnoticed in release builds.
#include <cstdio>
#include <cstdlib>

#define VERIFY(cond)                                                                   \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            std::fprintf(stderr, "VERIFY failed: %s at %s:%d\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                              \
        }                                                                              \
    } while (false)
