// The main of the window tests: one application object for all of them,
// started as the program starts its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/forms.h"

// D-Bus, which Qt's X11 platform opens, keeps a buffer for the life of the
// process; the only leak the sanitizer reports, and not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (at build time) needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // A fixed locale: the decimal separator of the elapsed time is the full stop.
  setenv("LC_ALL", "C.UTF-8", 1);
  TApplication application(argc, argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
