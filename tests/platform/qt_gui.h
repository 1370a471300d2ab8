#pragma once

#include <QGuiApplication>

namespace lumetta::testing {

// Fonts and printers need a GUI application; the tests run on Qt's
// offscreen platform. Made once, for the whole test program.
inline void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

}  // namespace lumetta::testing
