/*
 * Runs one window: it initializes the application, sets the title and icon, lets create make the
 * form, and runs the message loop until the window closes. Any exception, standard or not, is
 * shown by Application.
 */
#include "ui/window_start.h"

#include <exception>
#include <string>

#include "base/cp1251_literal.h"
#include "platform/app_icon.h"
#include "platform/forms.h"
#include "platform/sysutils.h"

void RunWindow(std::string_view title, const std::function<void()>& create) {
  try {
    Application->Initialize();
    Application->SetTitle(title);
    SetApplicationIcon(SOSTAV_APP_ID);
    // create runs after Initialize and before Run, so the form exists when the loop starts.
    create();
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_cp1251)));
  }
}
