#include "ui/balda_start.h"

#include <exception>
#include <string>

#include "base/cp1251_literal.h"
#include "platform/app_icon.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "ui/Unit3.h"

void StartBaldaWindow() {
  try {
    Application->Initialize();
    Application->SetTitle("Балда — ходы"_cp1251);
    SetApplicationIcon(SOSTAV_APP_ID);
    Application->CreateForm(BaldaForm);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_cp1251)));
  }
}
