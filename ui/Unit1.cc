#include "ui/Unit1.h"

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "platform/sysutils.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/report_texts.h"
#include "search/search_sink.h"
#include "ui/Unit2.h"
#include "ui/error_reasons.h"
#include "ui/map_window.h"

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
  Label1->SetCaption("Слово, из букв которого надо составить другие слова"_cp1251);

  Button1 = new TButton(this);
  Button1->SetBounds(48, 160, 89, 49);
  Button1->SetCaption("Старт!"_cp1251);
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
  Edit1->SetText("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251);
  Edit1->OnKeyPress = [this](char& key) { Edit1KeyPress(key); };

  OpenDialog = new TOpenDialog(this);

  MainMenu1 = new TMainMenu(this);
  N4 = new TMenuItem(MainMenu1, "Файл"_cp1251);
  N3 = new TMenuItem(N4, "Файл со словарём"_cp1251);
  N3->OnClick = [this] { N3Click(); };
  N2 = new TMenuItem(N4, "Настройки"_cp1251);
  N2->OnClick = [this] { N2Click(); };
  N1 = new TMenuItem(N4, "Выход"_cp1251);
  N1->OnClick = [this] { N1Click(); };
  SetMenu(MainMenu1);

  OnCreate = [this] { FormCreate(); };
  OpenDictionary = [](DictionaryScan& scan, const std::string& path) {
    // Only a regular file: a pipe or a device could keep the window waiting
    // for ever, and no input is taken while a search runs.
    std::error_code error;
    scan.MapWindows(MapWindowOfEnvironment().size);
    scan.Open(OpenFileReader(path, error, FileKinds::RegularFilesOnly));
    return error;
  };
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
  if (Application->MessageBox("Вы действительно хотите закрыть программу?"_cp1251, "", TMsgButtons::YesNo) ==
      TMsgResult::Yes) {
    Close();
  }
}

void TMainForm::Edit1KeyPress(char& Key) {
  if (Key == '\r') Button1->Click();
}

namespace {

/// The main window while a search runs: the hourglass, the result list
/// hidden and disabled. Undone on every way out of the search, an exception
/// included, which also takes the progress bar back to its start.
class SearchInProgress {
 public:
  SearchInProgress(TMemo* list, TProgressBar* bar) : list_(list), bar_(bar) {
    Screen->SetCursor(crHourGlass);
    list_->SetVisible(false);
    list_->SetEnabled(false);
  }
  ~SearchInProgress() {
    bar_->SetPosition(bar_->Min());
    list_->SetEnabled(true);
    list_->SetVisible(true);
    Screen->SetCursor(crDefault);
  }
  SearchInProgress(const SearchInProgress&) = delete;
  SearchInProgress& operator=(const SearchInProgress&) = delete;

 private:
  TMemo* list_;
  TProgressBar* bar_;
};

/// Where the window's search goes: the bar follows the reading, the words
/// go to the list in Windows-1251.
class WindowSink : public SearchSink {
 public:
  WindowSink(TMemo* list, TProgressBar* bar) : list_(list), bar_(bar) {}
  bool Progress(std::uint64_t position) override {
    bar_->SetPosition(static_cast<std::int64_t>(position));
    return true;
  }
  bool Found(const FoundWord& found) override {
    if (found.encoding == TextEncoding::Cp1251) {
      list_->Lines->Add(found.stored);
    } else {
      list_->Lines->Add(found.Cp1251());
    }
    return true;
  }

 private:
  TMemo* list_;
  TProgressBar* bar_;
};

}  // namespace

void TMainForm::Button1Click() {
  DictionaryScan scan;
  OutPutWindow->Lines->Clear();
  if (!FileExists(DictionaryFile)) {
    if (Application->MessageBox("Отсутствует файл со словами.\nПродолжить?"_cp1251, "Ошибка"_cp1251,
                                TMsgButtons::YesNo) != TMsgResult::Yes) {
      return;
    }
    if (!OpenDialog->Execute()) return;
    DictionaryFile = OpenDialog->FileName();
  }
  if (const std::error_code error = OpenDictionary(scan, SystemFileName(DictionaryFile))) {
    throw Exception(FileError("Не удалось открыть файл со словами "_cp1251, DictionaryFile, error));
  }
  ProgressBar->SetMax(static_cast<std::int64_t>(scan.Size().value_or(0)));
  ProgressBar->SetMin(0);
  // Any length: the scan keeps the word's letters in a string of its own.
  const std::string word = cp1251::UpperCase(Edit1->Text());
  lCaption->SetCaption(SearchCaption(word, DictionaryFile));

  ScanResult result;
  {
    SearchInProgress searching(OutPutWindow, ProgressBar);
    try {
      WindowSink sink(OutPutWindow, ProgressBar);
      result = scan.Run({.word = word, .progressPeriod = UpdatePeriod}, sink);
    } catch (const std::bad_alloc&) {
      // The search's memory is freed by now: the window goes on, as after a read error.
      result.error = std::make_error_code(std::errc::not_enough_memory);
    }
    // An interrupted search shows the words found so far but no total or
    // time: those would present it as complete.
    TotalWords->SetCaption(result.Complete() ? TotalsText(result.found) : std::string());
    ProgressBar->SetPosition(ProgressBar->Min());
    TimeElapsed->SetCaption(result.Complete() ? ElapsedText(result.elapsedMs) : std::string());
  }
  if (!result.Complete()) {
    std::string text = FileError("Не удалось дочитать файл со словами "_cp1251, DictionaryFile, result.error);
    text += ".\nПоиск прерван: в списке только слова, найденные до ошибки."_cp1251;
    Application->MessageBox(text, "Ошибка"_cp1251, TMsgButtons::Ok, TMsgIcon::Error);
  }
}
