/*
 * Gives RunWindow the Балда title and a start that creates the Балда form.
 */
#include "ui/balda_start.h"

#include "base/cp1251_literal.h"
#include "platform/forms.h"
#include "ui/Unit3.h"
#include "ui/window_start.h"

void StartBaldaWindow() {
  RunWindow("Балда — ходы"_cp1251, [] { Application->CreateForm(BaldaForm); });
}
