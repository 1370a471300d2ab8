#include "core/image/random.h"

namespace lumetta {

RandomGenerator RandomGenerator::JumpedAhead(std::uint64_t draws) const {
  // Compose the affine step x -> a*x + c with itself by squaring:
  // (a, c) after k steps, built from the binary digits of k.
  std::uint32_t acc_mul = 1, acc_add = 0;
  std::uint32_t step_mul = kMultiplier, step_add = 1;
  for (; draws; draws >>= 1) {
    if (draws & 1) {
      acc_mul *= step_mul;
      acc_add = acc_add * step_mul + step_add;
    }
    step_add = step_add * (step_mul + 1);
    step_mul *= step_mul;
  }
  return RandomGenerator(seed_ * acc_mul + acc_add);
}

RandomGenerator& ProgramRandom() {
  static RandomGenerator generator(0);
  return generator;
}

}  // namespace lumetta
