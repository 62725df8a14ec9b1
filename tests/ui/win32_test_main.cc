// The main of the window tests on Windows: one application object for all
// of them, as the program has.
#include <gtest/gtest.h>

#include "platform/forms.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (when CTest discovers them) opens no window.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  TApplication application(argc, argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
