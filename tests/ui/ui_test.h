// The fixture of the window tests: the program's two windows, created as
// start-up creates them, in a fresh current directory.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <string>

#include "platform/menus.h"
#include "platform/qt/widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

/// The Qt widgets behind the form layer's objects.
namespace qt = platform::qt;

class UiTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Writes a dictionary into the current directory: the words one a line,
  /// Windows-1251, Windows line ends. Returns its full path.
  QString WriteDictionary(const QString& name, std::initializer_list<const char*> words);

  /// Chooses a command of the main window's "Файл" menu with the mouse.
  static void ChooseFileMenu(TMenuItem* command);

  /// Runs the message loop (Application->Run) with `during` called from it;
  /// fails instead of hanging when the loop does not end within 10 s.
  static void RunApplication(const std::function<void()>& during);

  QTemporaryDir dir_;
  QString previousDir_;
};
