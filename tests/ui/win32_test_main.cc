// The main of the window tests on Windows: one application object for all
// of them, as the program has, and a watchdog that ends the run when a test
// waits for ever (a modal loop nobody answers), so that it fails at once,
// named, instead of holding the run until CTest's timeout.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/forms.h"

namespace {

/// Far longer than any test takes, under Wine on a loaded machine too.
constexpr DWORD kLongestTestMs = 60'000;

class Watchdog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override {
    running_ = std::string(test.test_suite_name()) + "." + test.name();
    // A thread of the system's pool fires it, whatever the test's thread waits for.
    ::CreateTimerQueueTimer(&timer_, nullptr, &Expired, this, kLongestTestMs, 0, WT_EXECUTEONLYONCE);
  }
  void OnTestEnd(const testing::TestInfo&) override {
    // Waits for a callback under way: it ends the process anyway.
    ::DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
    timer_ = nullptr;
  }

 private:
  static void CALLBACK Expired(void* self, BOOLEAN) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s did not end within %lu s: the run is ended\n",
                 static_cast<Watchdog*>(self)->running_.c_str(), kLongestTestMs / 1000);
    std::fflush(stderr);
    std::_Exit(3);
  }

  std::string running_;
  HANDLE timer_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (when CTest discovers them) opens no window.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  TApplication application(argc, argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
