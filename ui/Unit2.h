// The settings window: the number of words between two moves of the main
// window's progress bar. It acts as a dialog of the main window, which stays
// disabled while it is open.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

class TSetUpWindow : public TForm {
 public:  // components
  TLabel* Label1;
  TButton* Button1;
  TEdit* Edit1;
  TButton* Button2;

 public:  // handlers
  void FormShow();
  void FormClose();
  void Button1Click();
  void Button2Click();

 public:
  TSetUpWindow();
};

extern TSetUpWindow* SetUpWindow;
