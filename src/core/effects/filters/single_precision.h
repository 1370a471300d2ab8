#pragma once

// The single-precision results of the sampling distortions are part of the
// effect: no multiply may be fused with the add after it, whatever processor
// the build targets. Included by the files that compute in floats.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif
