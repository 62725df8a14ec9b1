// What the menus do the same way on every backend.
#include "platform/menus.h"

void TMenuItem::Click() {
  if (OnClick) OnClick();
}
