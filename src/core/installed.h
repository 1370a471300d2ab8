#pragma once

#include <memory>

namespace lumetta {

// The one implementation of a platform interface (a font engine, the
// printers) the program uses, installed by the application at start-up
// and by tests; null while none is.
template <typename Interface>
class Installed {
 public:
  static void Set(std::unique_ptr<Interface> implementation) { Slot() = std::move(implementation); }
  static Interface* Get() { return Slot().get(); }

 private:
  static std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> implementation;
    return implementation;
  }
};

}  // namespace lumetta
