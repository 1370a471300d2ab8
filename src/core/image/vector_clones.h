#pragma once

// Marks a hot integer loop's function to be compiled for AVX-512, AVX2 and
// the x86-64 baseline; the loader picks the best the processor has. The
// baseline lacks a packed 32-bit multiply, which the pixel formulas need.
// Integer arithmetic gives the same bytes on every path; loops with floating
// point are never cloned, so that no path fuses a multiply and an add. An
// attribute cannot be named any other way, hence the macro.
//
// A helper a cloned function calls must be LUMETTA_INLINE_INTO_CLONES so that
// it is compiled into every clone instead of once for the baseline.
//
// Only GCC: clang 14 drops "arch=" clones without a word and keeps the
// baseline alone. No clones under ThreadSanitizer either: the loader's
// choice runs before its runtime is up and crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__ELF__) && \
    !defined(__SANITIZE_THREAD__)
#define LUMETTA_VECTOR_CLONES \
  __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#define LUMETTA_INLINE_INTO_CLONES [[gnu::always_inline]] inline
#else
#define LUMETTA_VECTOR_CLONES
#define LUMETTA_INLINE_INTO_CLONES inline
#endif
