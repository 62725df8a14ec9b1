/*
 * A settings dialog for the main window's integer `UpdatePeriod`. `FormShow` copies the current
 * value into `Edit1`, and OK (`Button1Click`) parses the edit, stores the number and closes.
 * Cancel closes without storing anything. Each close goes through `FormClose`, which disables and
 * hides this form and then re-enables and focuses `MainForm`.
 */
#include "ui/Unit2.h"

#include <string>

#include "base/cp1251_literal.h"
#include "platform/sysutils.h"
#include "ui/Unit1.h"

TSetUpWindow* SetUpWindow = nullptr;

TSetUpWindow::TSetUpWindow() {
  SetCaption("SetUpWindow");
  SetBounds(410, 154, 209, 180);

  Label1 = new TLabel(this);
  Label1->SetBounds(40, 16, 121, 49);
  Label1->SetAlignment(taCenter);
  Label1->SetWordWrap(true);
  Label1->SetCaption("Введите период обновления строки состояния"_cp1251);

  Button1 = new TButton(this);
  Button1->SetBounds(32, 112, 65, 33);
  Button1->SetCaption("OK");
  Button1->SetTabOrder(0);
  Button1->OnClick = [this] { Button1Click(); };

  Edit1 = new TEdit(this);
  Edit1->SetBounds(40, 72, 129, 21);
  Edit1->SetTabOrder(1);
  Edit1->SetText("Edit1");

  Button2 = new TButton(this);
  Button2->SetBounds(112, 112, 67, 33);
  Button2->SetCaption("Cancel");
  Button2->SetTabOrder(2);
  Button2->OnClick = [this] { Button2Click(); };

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
}

void TSetUpWindow::FormShow() { Edit1->SetText(std::to_string(MainForm->UpdatePeriod)); }

void TSetUpWindow::Button1Click() {
  // `TryStrToInt` yields nothing for text that is not an integer, such as "Edit1" or "12a". In
  // that case `UpdatePeriod` keeps its value and the dialog stays open behind a message box.
  if (const auto period = TryStrToInt(Edit1->Text())) {
    MainForm->UpdatePeriod = *period;
    Close();
  } else {
    Application->MessageBox("Необходимо ввести число..."_cp1251, "Ошибка"_cp1251, TMsgButtons::Ok);
  }
}

void TSetUpWindow::Button2Click() { Close(); }

// OK and Cancel both reach this handler through `Close()`, so the main window is given back its
// input however the dialog is left.
void TSetUpWindow::FormClose() {
  SetEnabled(false);
  Hide();
  MainForm->SetEnabled(true);
  MainForm->SetFocus();
}
