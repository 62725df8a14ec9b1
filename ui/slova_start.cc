/*
 * Starts the «Слова из слова» window: it initializes the application, sets the title and icon,
 * stores the given word, creates SlovaForm and runs the message loop. Any exception, standard or
 * not, is shown by Application.
 */
#include "ui/slova_start.h"

#include <exception>

#include "base/cp1251_literal.h"
#include "platform/app_icon.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "ui/Unit4.h"

void StartSlova(const std::optional<std::string>& word) {
  try {
    Application->Initialize();
    Application->SetTitle("Слова из слова"_cp1251);
    SetApplicationIcon(SOSTAV_APP_ID);
    // The word is stored before CreateForm, so it is in place when SlovaForm is made.
    SlovaStartWord = word;
    Application->CreateForm(SlovaForm);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_cp1251)));
  }
}
