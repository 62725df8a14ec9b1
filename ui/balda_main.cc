// sostav-balda-window: the moves of a position of Балда, in a window.
#include "platform/forms.h"
#include "ui/balda_start.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  StartBaldaWindow();
  return 0;
}
