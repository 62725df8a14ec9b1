// The fixture of the window tests written against the window driver: the
// program's two windows, created as start-up creates them, in a fresh
// current directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "testing/temp_dir.h"
#include "tests/ui/window_driver.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace drive = window_driver;

class WindowBehaviourTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Writes a dictionary into the current directory: the words
  /// (Windows-1251) one a line, Windows line ends. Returns its full path.
  static std::filesystem::path WriteDictionary(std::initializer_list<std::string_view> words,
                                               const std::filesystem::path& name = "Word.txt");

  /// Lines as the list holds them.
  static std::vector<std::string> Lines(std::initializer_list<std::string_view> lines) {
    return {lines.begin(), lines.end()};
  }

  std::filesystem::path previous_;
  TempDir dir_;
};
