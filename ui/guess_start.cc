#include "ui/guess_start.h"

#include <exception>
#include <string>

#include "base/cp1251_literal.h"
#include "platform/app_icon.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "ui/guess_form.h"

void StartGuessWindow() {
  try {
    Application->Initialize();
    Application->SetTitle("5 букв — подсказки"_cp1251);
    SetApplicationIcon(SOSTAV_APP_ID);
    Application->CreateForm(GuessForm);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_cp1251)));
  }
}
