// sostav: finds the dictionary words that can be composed from the letters
// of a given word.
#include <cstdio>

#include "base/ansi.h"
#include "platform/app_icon.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "search/scan/map_window_setting.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int main(int argc, char* argv[]) {
  // A bad SOSTAV_MAP_WINDOW is no reason to refuse a search: say so and read the files.
  if (const auto& mapWindow = scan::MapWindowFromEnvironment(); !mapWindow.problem.empty())
    std::fprintf(stderr, "sostav: %s: files are read\n", mapWindow.problem.c_str());
  TApplication application(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle("Программа составления слов"_ansi);
    SetApplicationIcon(SOSTAV_APP_ID);
    Application->CreateForm(MainForm);
    Application->CreateForm(SetUpWindow);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_ansi)));
  }
  return 0;
}
