// The main window: the word entry, the Start button, the result list, the
// report labels, the progress bar and the menu. It owns the two settings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/memo.h"
#include "platform/menus.h"

class DictionaryScan;

class TMainForm : public TForm {
 public:  // components
  // Named as in the program's own form, so that its code reads the same:
  // N4 is the menu "Файл", N3 "Файл со словарём", N2 "Настройки", N1 "Выход".
  TLabel* lCaption;
  TLabel* TotalWords;
  TLabel* TimeElapsed;
  TLabel* Label1;
  TButton* Button1;
  TMemo* OutPutWindow;
  TProgressBar* ProgressBar;
  TEdit* Edit1;
  TOpenDialog* OpenDialog;
  TMainMenu* MainMenu1;
  TMenuItem* N4;
  TMenuItem* N3;
  TMenuItem* N2;
  TMenuItem* N1;

 public:  // handlers
  void FormCreate();
  void Button1Click();
  void Edit1KeyPress(char& Key);
  void N3Click();
  void N2Click();
  void N1Click();

 public:
  TMainForm();

  /// Words read between two moves of the progress bar.
  std::int32_t UpdatePeriod = 0;
  /// The dictionary's path (Windows-1251).
  std::string DictionaryFile;

  /// How the Start command opens the dictionary, given its name as the
  /// operating system spells it; returns why it could not. Tests put
  /// failing sources here.
  std::function<std::error_code(DictionaryScan& scan, const std::string& path)> OpenDictionary;
};

extern TMainForm* MainForm;
