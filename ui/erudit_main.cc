// sostav-erudit-window: every move of a position of Эрудит, in a window.
#include "platform/forms.h"
#include "ui/erudit_start.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  StartEruditWindow();
  return 0;
}
