/*
 * Runs the «5 букв» window through RunWindow under its title, creating GuessForm.
 */
#include "ui/guess_start.h"

#include "base/cp1251_literal.h"
#include "platform/forms.h"
#include "ui/Unit5.h"
#include "ui/window_start.h"

void StartGuessWindow() {
  RunWindow("5 букв — подсказки"_cp1251, [] { Application->CreateForm(GuessForm); });
}
