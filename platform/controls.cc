// What the controls do the same way on every backend.
#include "platform/controls.h"

void TButton::Click() {
  if (OnClick) OnClick();
}
