// sostav-erudit-window: every move of a position of Эрудит, in a window.
#include "base/cp1251_literal.h"
#include "platform/forms.h"
#include "ui/Unit6.h"
#include "ui/window_start.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  RunWindow("Эрудит — ходы"_cp1251, [] { Application->CreateForm(EruditForm); });
  return 0;
}
