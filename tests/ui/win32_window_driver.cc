// The window driver on Windows: keys posted to the controls and handled by
// the program's own message loop (a menu's by the menu's own), clicks as BM_CLICK, message boxes and the
// file dialog found among the thread's windows from a timer that fires in
// their modal loop.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/windows_text.h"
#include "platform/win32/native.h"
#include "tests/ui/window_driver.h"
#include "tests/windows/clipboard.h"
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

/// Posts a left click at (x, y), in the window's own pixels.
void PostClick(HWND window, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::PostMessageW(window, WM_LBUTTONUP, 0, at);
  platform::ProcessMessages();
}

}  // namespace

namespace {

/// Posts each character as its key would make it.
void PostCharacters(TControl* control, const std::wstring& text) {
  HWND window = platform::win32::Handle(control);
  ::SetFocus(window);
  for (const wchar_t c : text) {
    ::PostMessageW(window, WM_CHAR, c, 1);
    platform::ProcessMessages();
  }
}

}  // namespace

void Type(TControl* control, std::string_view text) { PostCharacters(control, platform::Wide(text)); }

void TypeUtf8(TControl* control, const std::string& utf8) {
  std::wstring text;
  windows_text::ToWide(utf8, text);
  PostCharacters(control, text);
}

void Paste(TEdit* edit, const std::string& utf8) {
  std::wstring text;
  windows_text::ToWide(utf8, text);
  HWND window = platform::win32::Handle(edit);
  test_clipboard::SetText(text, window);
  ::SetFocus(window);
  // What the entry makes of Ctrl+V.
  ::PostMessageW(window, WM_PASTE, 0, 0);
  platform::ProcessMessages();
}

void Clear(TEdit* edit) {
  HWND window = platform::win32::Handle(edit);
  ::SetFocus(window);
  ::SendMessageW(window, EM_SETSEL, 0, -1);
  PostKey(window, VK_DELETE);
}

void PlaceCursor(TEdit* edit, int position) {
  ::SendMessageW(platform::win32::Handle(edit), EM_SETSEL, static_cast<WPARAM>(position), position);
}

int CursorPosition(const TEdit* edit) {
  DWORD start = 0, end = 0;
  ::SendMessageW(platform::win32::Handle(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end);
}

int TextStart(const TEdit* edit) {
  const auto at = ::SendMessageW(platform::win32::Handle(edit), EM_POSFROMCHAR, 0, 0);
  return platform::Unscale(static_cast<short>(LOWORD(at)));
}

void Press(TControl* control, Key key) {
  HWND window = platform::win32::Handle(control);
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
    case Key::Right:
      PostKey(window, VK_RIGHT);
      break;
    case Key::Escape:
      PostKey(window, VK_ESCAPE);
      break;
    case Key::Down:
      PostKey(window, VK_DOWN);
      break;
    case Key::Backspace:
      PostKey(window, VK_BACK);
      break;
  }
}

bool Focused(const TControl* control) { return ::GetFocus() == platform::win32::Handle(control); }

void Click(TButton* button) {
  ::SendMessageW(platform::win32::Handle(button), BM_CLICK, 0, 0);
  platform::ProcessMessages();
}

void ClickAt(TControl* control, int x, int y) {
  PostClick(platform::win32::Handle(control), platform::Scale(x), platform::Scale(y));
}

TColor ShownColor(const TControl* control, int x, int y) {
  HWND window = platform::win32::Handle(control);
  ::UpdateWindow(window);
  HDC dc = ::GetDC(window);
  const COLORREF color = ::GetPixel(dc, platform::Scale(x), platform::Scale(y));
  ::ReleaseDC(window, dc);
  return color;
}

void Toggle(TCheckBox* box) {
  HWND window = platform::win32::Handle(box);
  ::SetFocus(window);
  PostKey(window, VK_SPACE);
}

void Choose(TComboBox* box, int index) {
  HWND window = platform::win32::Handle(box);
  ::SetFocus(window);
  // As many presses as items lie between, so that a window that refuses the
  // change (and puts the box back) is not pressed for ever.
  const auto steps = index - ::SendMessageW(window, CB_GETCURSEL, 0, 0);
  for (auto i = steps; i != 0; i += steps > 0 ? -1 : 1) PostKey(window, steps > 0 ? VK_DOWN : VK_UP);
}

void Choose(TListBox* list, int index) {
  HWND window = platform::win32::Handle(list);
  RECT item{};
  ::SendMessageW(window, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  PostClick(window, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

namespace {

/// The keys a menu command is chosen by, pressed one by one from within the
/// menu's own loop, so that none reaches a window if the menu closes early.
struct MenuKeys {
  HWND window;
  std::vector<WPARAM> keys;
  std::size_t next = 0;
  bool stillOpen = false;  // after the last key
};
MenuKeys* menuKeys = nullptr;
/// Marks our WM_NULL, the turn for the next key.
constexpr WPARAM kMenuTurn = 0x4D4B;

void PostMenuTurn(HWND window) { ::PostMessageW(window, WM_NULL, kMenuTurn, 0); }

/// Sees each message the menu's loop takes; answers our turns.
LRESULT CALLBACK PressMenuKeys(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  if (code != MSGF_MENU || menuKeys == nullptr || message->message != WM_NULL || message->wParam != kMenuTurn)
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  if (menuKeys->next < menuKeys->keys.size()) {
    const WPARAM key = menuKeys->keys[menuKeys->next++];
    ::PostMessageW(menuKeys->window, WM_KEYDOWN, key, 1);
    ::PostMessageW(menuKeys->window, WM_KEYUP, key, 1 | (3u << 30));
    PostMenuTurn(menuKeys->window);
  } else {
    // Still open after Enter: the command is greyed. Closed as Esc would.
    menuKeys->stillOpen = true;
    ::EndMenu();
  }
  return TRUE;  // taken: the menu does nothing with it
}

}  // namespace

void Choose(TMenuItem* command) {
  // As the keyboard does: F10 puts the bar in menu mode on its first menu,
  // the arrows go to the command's menu, drop it down and go to the command,
  // Enter chooses it. The menu's own loop sends the command unless it is
  // greyed.
  const platform::win32::Win32Menu& item = platform::win32::MenuOf(command);
  HWND window = platform::win32::Handle(command->Owner());
  HMENU bar = ::GetMenu(window);
  MenuKeys keys{window, {}};
  for (int menu = 0; menu < ::GetMenuItemCount(bar) && ::GetSubMenu(bar, menu) != item.above; ++menu)
    keys.keys.push_back(VK_RIGHT);
  keys.keys.push_back(VK_DOWN);  // drops the menu down on its first command
  for (int line = 0; line < ::GetMenuItemCount(item.above) && ::GetMenuItemID(item.above, line) != item.id;
       ++line)
    keys.keys.push_back(VK_DOWN);
  keys.keys.push_back(VK_RETURN);
  menuKeys = &keys;
  HHOOK hook = ::SetWindowsHookExW(WH_MSGFILTER, PressMenuKeys, nullptr, ::GetCurrentThreadId());
  // Should the menu not take its keys, it is closed and the test fails
  // instead of waiting for ever.
  const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR, DWORD) {
    ADD_FAILURE() << "the menu did not close within 5 s";
    ::EndMenu();
  });
  ::PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
  PostMenuTurn(window);
  platform::ProcessMessages();
  ::KillTimer(nullptr, guard);
  ::UnhookWindowsHookEx(hook);
  menuKeys = nullptr;
  // A menu that never opened pressed none of the keys.
  EXPECT_EQ(keys.next, keys.keys.size()) << "the menu did not open";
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

std::vector<std::string> MenuTexts(const TMainMenu* bar) {
  return ItemTexts(platform::win32::MenuOf(bar).menu);
}

std::vector<std::string> MenuTexts(const TMenuItem* menu) {
  return ItemTexts(platform::win32::MenuOf(menu).menu);
}

void CloseByTitleBar(TForm* form) {
  ::PostMessageW(platform::win32::Handle(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::ProcessMessages();
}

void ResizeBy(TForm* form, int wider, int higher) {
  HWND window = platform::win32::Handle(form);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const int width = frame.right - frame.left + platform::Scale(wider);
  const int height = frame.bottom - frame.top + platform::Scale(higher);
  const auto sized = [&] {
    RECT now{};
    ::GetWindowRect(window, &now);
    return now.right - now.left == width && now.bottom - now.top == height;
  };
  // The window manager answers each resize a while later, and its answer to
  // an earlier one would undo this one: asked again until the size holds.
  for (int tries = 0, held = 0; tries < 100 && held < 10; ++tries) {
    if (sized()) {
      ++held;
    } else {
      ::SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
      held = 0;
    }
    platform::ProcessMessages();
    ::Sleep(10);
  }
}

Bounds ShownBounds(const TControl* control) {
  HWND window = platform::win32::Handle(control);
  RECT shown{};
  ::GetWindowRect(window, &shown);
  ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&shown), 2);
  using platform::Unscale;
  return {Unscale(shown.left), Unscale(shown.top), Unscale(shown.right - shown.left),
          Unscale(shown.bottom - shown.top)};
}

std::vector<std::string> ListLines(const TListBox* list) {
  HWND window = platform::win32::Handle(list);
  const auto count = ::SendMessageW(window, LB_GETCOUNT, 0, 0);
  std::vector<std::string> lines;
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring line(static_cast<std::size_t>(::SendMessageW(window, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
    line.resize(static_cast<std::size_t>(
        ::SendMessageW(window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()))));
    lines.push_back(platform::Cp1251(line));
  }
  return lines;
}

std::vector<std::string> ListLines(const TMemo* memo) {
  const auto count = ::SendMessageW(platform::win32::Handle(memo), LB_GETCOUNT, 0, 0);
  std::vector<std::string> lines;
  for (LRESULT i = 0; i < count; ++i) lines.push_back(memo->Lines->Strings(static_cast<std::size_t>(i)));
  return lines;
}

bool OwnedBy(const TForm* form, const TForm* owner) {
  return ::GetWindow(platform::win32::Handle(form), GW_OWNER) == platform::win32::Handle(owner);
}

std::int64_t ShownMaximum(const TProgressBar* bar) {
  return ::SendMessageW(platform::win32::Handle(bar), PBM_GETRANGE, FALSE, 0);
}

std::int64_t ShownPosition(const TProgressBar* bar) {
  return ::SendMessageW(platform::win32::Handle(bar), PBM_GETPOS, 0, 0);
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
