#pragma once

// Marks a hot loop's function to be compiled twice, for AVX2 and for the
// baseline x86-64, the better one chosen when the program loads. The
// baseline lacks a packed 32-bit multiply, which the pixel formulas need.
// An attribute cannot be named any other way, hence the macro.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define LUMETTA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define LUMETTA_VECTOR_CLONES
#endif
