/*
 * Runs the Эрудит window through RunWindow under its title, creating EruditForm.
 */
#include "ui/erudit_start.h"

#include "base/cp1251_literal.h"
#include "platform/forms.h"
#include "ui/Unit6.h"
#include "ui/window_start.h"

void StartEruditWindow() {
  RunWindow("Эрудит — ходы"_cp1251, [] { Application->CreateForm(EruditForm); });
}
