// The window driver on Windows: keys posted to the controls and handled by
// the program's own message loop, clicks as BM_CLICK, message boxes and the
// file dialog found among the thread's windows from a timer that fires in
// their modal loop.
#include <functional>
#include <string_view>
#include <utility>

#include "base/windows_text.h"
#include "platform/win32/native.h"
#include "tests/ui/window_driver.h"
// After windows.h, which native.h includes.
#include <commctrl.h>

namespace window_driver {

namespace {

/// Posts a key's press and release, `extended` as the keypad's Enter is.
void PostKey(HWND window, WPARAM key, bool extended = false) {
  const LPARAM flags = 1 | (extended ? 1 << 24 : 0);
  ::PostMessageW(window, WM_KEYDOWN, key, flags);
  ::PostMessageW(window, WM_KEYUP, key, flags | (3u << 30));
  platform::ProcessMessages();
}

}  // namespace

void Type(TEdit* edit, std::string_view text) {
  HWND window = edit->Native().Handle();
  ::SetFocus(window);
  for (const wchar_t c : platform::Wide(text)) {
    ::PostMessageW(window, WM_CHAR, c, 1);
    platform::ProcessMessages();
  }
}

void Clear(TEdit* edit) {
  HWND window = edit->Native().Handle();
  ::SetFocus(window);
  ::SendMessageW(window, EM_SETSEL, 0, -1);
  PostKey(window, VK_DELETE);
}

void PlaceCursor(TEdit* edit, int position) {
  ::SendMessageW(edit->Native().Handle(), EM_SETSEL, static_cast<WPARAM>(position), position);
}

int CursorPosition(const TEdit* edit) {
  DWORD start = 0, end = 0;
  ::SendMessageW(edit->Native().Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end);
}

void Press(TControl* control, Key key) {
  HWND window = control->Native().Handle();
  ::SetFocus(window);
  // As the keyboard does: the key, then the character TranslateMessage makes of it.
  switch (key) {
    case Key::Enter:
      PostKey(window, VK_RETURN);
      break;
    case Key::KeypadEnter:
      PostKey(window, VK_RETURN, true);
      break;
    case Key::Tab:
      PostKey(window, VK_TAB);
      break;
  }
}

bool Focused(const TControl* control) { return ::GetFocus() == control->Native().Handle(); }

void Click(TButton* button) {
  ::SendMessageW(button->Native().Handle(), BM_CLICK, 0, 0);
  platform::ProcessMessages();
}

void Choose(TMenuItem* command) {
  ::PostMessageW(command->Owner()->Native()->Handle(), WM_COMMAND, MAKEWPARAM(command->Native().id, 0), 0);
  platform::ProcessMessages();
}

namespace {

std::vector<std::string> ItemTexts(HMENU menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    wchar_t text[256] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    texts.push_back(platform::Cp1251(text));
  }
  return texts;
}

}  // namespace

std::vector<std::string> MenuTexts(const TMainMenu* bar) { return ItemTexts(bar->Native().menu); }

std::vector<std::string> MenuTexts(const TMenuItem* menu) { return ItemTexts(menu->Native().menu); }

void CloseByTitleBar(TForm* form) {
  ::PostMessageW(form->Native()->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::ProcessMessages();
}

std::vector<std::string> ListLines(const TMemo* memo) {
  const auto count = ::SendMessageW(memo->Native().Handle(), LB_GETCOUNT, 0, 0);
  std::vector<std::string> lines;
  for (LRESULT i = 0; i < count; ++i) lines.push_back(memo->Lines->Strings(static_cast<std::size_t>(i)));
  return lines;
}

bool OwnedBy(const TForm* form, const TForm* owner) {
  return ::GetWindow(form->Native()->Handle(), GW_OWNER) == owner->Native()->Handle();
}

std::int64_t ShownMaximum(const TProgressBar* bar) {
  return ::SendMessageW(bar->Native().Handle(), PBM_GETRANGE, FALSE, 0);
}

std::int64_t ShownPosition(const TProgressBar* bar) {
  return ::SendMessageW(bar->Native().Handle(), PBM_GETPOS, 0, 0);
}

TCursor ShownCursor() { return ::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT) ? crHourGlass : crDefault; }

void ProcessEvents() { platform::ProcessMessages(); }

namespace {

const std::function<void()>* runDuring = nullptr;
bool runStuck = false;

}  // namespace

bool RunApplication(const std::function<void()>& during) {
  runDuring = &during;
  runStuck = false;
  const UINT_PTR start = ::SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    if (const auto* call = std::exchange(runDuring, nullptr)) (*call)();
  });
  const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    runStuck = true;
    ::PostQuitMessage(1);
  });
  Application->Run();
  ::KillTimer(nullptr, start);
  ::KillTimer(nullptr, watchdog);
  runDuring = nullptr;
  return !runStuck;
}

struct DialogAnswers::State {
  std::vector<Answer> answers;
  std::vector<SeenBox> seen;
  UINT_PTR timer = 0;
};

namespace {

DialogAnswers::State* current = nullptr;

/// The file dialog's box for the file name (cmb13 of the system's template).
constexpr int kFileNameBox = 0x47C;

std::wstring Text(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

void PressButton(HWND dialog, int button) {
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
}

BOOL CALLBACK AnswerBox(HWND window, LPARAM) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (::lstrcmpW(name, L"#32770") != 0 || !::IsWindowVisible(window)) return TRUE;
  const bool fileDialog = ::GetDlgItem(window, kFileNameBox) != nullptr;
  // A message box's text is the static control of id 0xFFFF.
  const HWND text = ::GetDlgItem(window, 0xFFFF);
  int buttons = 0;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::GetClassNameW(child, name, 16);
    if (::lstrcmpiW(name, L"Button") == 0 && ::IsWindowVisible(child)) ++buttons;
  }
  current->seen.push_back({platform::Cp1251(Text(window)),
                           text != nullptr && !fileDialog ? platform::Cp1251(Text(text)) : "", buttons});
  const std::size_t index = current->seen.size() - 1;
  const Answer* answer = index < current->answers.size() ? &current->answers[index] : nullptr;
  if (fileDialog) {
    if (answer != nullptr && answer->kind == Answer::Kind::OpenFile) {
      std::wstring file;
      windows_text::ToWide(answer->file, file);
      ::SetDlgItemTextW(window, kFileNameBox, file.c_str());
      PressButton(window, IDOK);
    } else {
      PressButton(window, IDCANCEL);
    }
  } else if (answer != nullptr && answer->kind == Answer::Kind::Button) {
    PressButton(window, answer->button == TMsgResult::Yes  ? IDYES
                        : answer->button == TMsgResult::No ? IDNO
                                                           : IDOK);
  } else {
    PressButton(window, ::GetDlgItem(window, IDNO) != nullptr ? IDNO : IDOK);
  }
  return FALSE;
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
  if (current != nullptr) ::EnumThreadWindows(::GetCurrentThreadId(), &AnswerBox, 0);
}

}  // namespace

DialogAnswers::DialogAnswers(std::vector<Answer> answers) : state_(std::make_unique<State>()) {
  state_->answers = std::move(answers);
  current = state_.get();
  state_->timer = ::SetTimer(nullptr, 0, 50, &Poll);
}

DialogAnswers::~DialogAnswers() {
  ::KillTimer(nullptr, state_->timer);
  current = nullptr;
}

const std::vector<SeenBox>& DialogAnswers::Seen() const { return state_->seen; }

}  // namespace window_driver
