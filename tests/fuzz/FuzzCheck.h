#pragma once
// How a fuzz target says that a reader broke its promise: the broken promise on the error output, then
// an abort, which libFuzzer and the corpus replay both report with the input that did it.
#include <cstdio>
#include <cstdlib>

namespace Velmora::Fuzz {

[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace Velmora::Fuzz
