/*
 * Starts the main program: it initializes the application, sets the title and icon, creates
 * MainForm and then SetUpWindow, and runs the message loop. Any exception that escapes is shown by
 * Application.
 */
#include "ui/start.h"

#include <exception>
#include <string>

#include "base/cp1251_literal.h"
#include "platform/app_icon.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

void StartProgram() {
  try {
    Application->Initialize();
    Application->SetTitle("Программа составления слов"_cp1251);
    SetApplicationIcon(SOSTAV_APP_ID);
    // MainForm is created first, so it becomes the application's main form, whose closing ends
    // Run.
    Application->CreateForm(MainForm);
    Application->CreateForm(SetUpWindow);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_cp1251)));
  }
}
