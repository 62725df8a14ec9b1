#include "ui/Unit1.h"

#include "base/ansi.h"
#include "ui/Unit2.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm() {
  SetCaption("MainForm");
  SetBounds(192, 108, 434, 357);

  lCaption = new TLabel(this);
  lCaption->SetAutoSize(false);
  lCaption->SetBounds(232, 0, 169, 73);
  lCaption->SetAlignment(taCenter);
  lCaption->SetLayout(tlBottom);
  lCaption->SetWordWrap(true);

  TotalWords = new TLabel(this);
  TotalWords->SetAutoSize(false);
  TotalWords->SetBounds(8, 248, 209, 13);
  TotalWords->SetAlignment(taCenter);

  TimeElapsed = new TLabel(this);
  TimeElapsed->SetAutoSize(false);
  TimeElapsed->SetBounds(8, 224, 209, 13);
  TimeElapsed->SetAlignment(taCenter);

  Label1 = new TLabel(this);
  Label1->SetAutoSize(false);
  Label1->SetBounds(8, 48, 177, 33);
  Label1->SetWordWrap(true);
  Label1->SetCaption("Слово, из букв которого надо составить другие слова"_ansi);

  Button1 = new TButton(this);
  Button1->SetBounds(48, 160, 89, 49);
  Button1->SetCaption("Старт!"_ansi);
  Button1->SetTabOrder(0);
  Button1->OnClick = [this] { Button1Click(); };

  OutPutWindow = new TMemo(this);
  OutPutWindow->SetBounds(232, 80, 169, 201);
  OutPutWindow->SetScrollBars(ssBoth);
  OutPutWindow->SetTabOrder(1);

  ProgressBar = new TProgressBar(this);
  ProgressBar->SetBounds(0, 286, 426, 25);
  ProgressBar->SetAlign(alBottom);
  ProgressBar->SetMin(0);
  ProgressBar->SetMax(100);
  ProgressBar->SetPosition(0);
  ProgressBar->SetTabOrder(2);

  Edit1 = new TEdit(this);
  Edit1->SetBounds(8, 88, 185, 21);
  Edit1->SetCharCase(ecUpperCase);
  Edit1->SetTabOrder(3);
  Edit1->SetText("ПЕРПЕНДИКУЛЯРНОСТЬ"_ansi);
  Edit1->OnKeyPress = [this](char& key) { Edit1KeyPress(key); };

  OpenDialog = new TOpenDialog(this);

  MainMenu1 = new TMainMenu(this);
  N4 = new TMenuItem(MainMenu1, "Файл"_ansi);
  N3 = new TMenuItem(N4, "Файл со словарём"_ansi);
  N3->OnClick = [this] { N3Click(); };
  N2 = new TMenuItem(N4, "Настройки"_ansi);
  N2->OnClick = [this] { N2Click(); };
  N1 = new TMenuItem(N4, "Выход"_ansi);
  N1->OnClick = [this] { N1Click(); };
  SetMenu(MainMenu1);

  OnCreate = [this] { FormCreate(); };
}

void TMainForm::FormCreate() {
  UpdatePeriod = 300;
  DictionaryFile = "Word.txt";
  OpenDialog->SetFilter("*.txt");
  OpenDialog->SetDefaultExt("txt");
  OpenDialog->SetInitialDir(".");
  OpenDialog->SetFileName("*.txt");
  OpenDialog->SetOptions(OpenDialog->Options() | ofNoChangeDir | ofPathMustExist | ofFileMustExist);
}

void TMainForm::N3Click() {
  if (OpenDialog->Execute()) DictionaryFile = OpenDialog->FileName();
}

void TMainForm::N2Click() {
  SetEnabled(false);
  SetUpWindow->Show();
  SetUpWindow->SetEnabled(true);
  SetUpWindow->SetFocus();
}

void TMainForm::N1Click() {
  if (Application->MessageBox("Вы действительно хотите закрыть программу?"_ansi, "", TMsgButtons::YesNo) ==
      TMsgResult::Yes) {
    Close();
  }
}

void TMainForm::Edit1KeyPress(char& Key) {
  if (Key == '\r') Button1->Click();
}

void TMainForm::Button1Click() {}
