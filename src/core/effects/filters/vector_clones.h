#pragma once

// The hot integer loops are compiled for AVX-512, AVX2 and the x86-64
// baseline, and the loader picks the best the processor has. Integer
// arithmetic gives the same bytes on every path; loops with floating point
// are never cloned, so that no path fuses a multiply and an add.
// A helper a cloned function calls must be LUMETTA_INLINE_INTO_CLONES so that
// it is compiled into every clone instead of once for the baseline.
// The loader's choice runs before ThreadSanitizer's runtime is up and
// crashes under it, so its builds take the baseline alone.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LUMETTA_NO_CLONES
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define LUMETTA_NO_CLONES
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__ELF__) && \
    !defined(LUMETTA_NO_CLONES)
#define LUMETTA_VECTOR_CLONES \
  __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#define LUMETTA_INLINE_INTO_CLONES [[gnu::always_inline]] inline
#else
#define LUMETTA_VECTOR_CLONES
#define LUMETTA_INLINE_INTO_CLONES inline
#endif
