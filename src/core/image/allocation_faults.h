#pragma once

namespace lumetta {

// For tests of what a shortage of memory leaves behind: the pixel allocation
// `count` allocations from now fails as a real shortage does (0: the next
// one); a negative count turns the failure off. It fails once, then is off.
void FailPixelAllocationAfter(int count);

}  // namespace lumetta
