// Drives the installed Windows program as a user would, for
// installer_test.sh: reads the shortcut and the "Programs and Features"
// entry, starts the window as its shortcut starts it, types into it with
// keyboard input, reads its list back, and goes through the settings window
// and the exit question. One step a call; a failed check prints why and
// exits with 1.
//   installed_program_driver uninstall-entry KEY      the entry's values, one NAME=VALUE a line, after
//                                                     hive=HKLM (for all users) or hive=HKCU (for one)
//   installed_program_driver shortcut LNK             target=, workdir=, arguments=
//   installed_program_driver console LNK COMMAND OUT  the shortcut's console, COMMAND run in it from C:\\, to
//   OUT installed_program_driver start LNK                the window shown, started through the shortcut
//   installed_program_driver search WORD              WORD typed in small letters, Enter, the search's end
//   installed_program_driver painted LINES|-          the list as it is painted on the screen: no text
//                                                     with -, else each row's text as long as its line
//                                                     of LINES (UTF-8) is in the list's font
//   installed_program_driver list OUT                 the result list's lines to OUT, in UTF-8
//   installed_program_driver time-taken               the label of the search's time, "Обработка заняла S
//   сек." installed_program_driver settings-open EXPECTED   "Настройки" chosen; the entry shows EXPECTED
//   installed_program_driver settings-ok VALUE        VALUE typed, OK pressed
//   installed_program_driver settings-cancel          Cancel pressed
//   installed_program_driver exit yes|no              "Выход" chosen and the question answered
//   installed_program_driver open LNK TITLE           LNK opened, until a window titled TITLE... shows
//   installed_program_driver close TITLE              the window titled TITLE... closed, its program ended
//   installed_program_driver texts TITLE              the texts in the window titled TITLE..., one a line
//   installed_program_driver click TITLE BUTTON       BUTTON (its caption with its &) clicked there
//   installed_program_driver uncheck TITLE BOX        the check box BOX cleared there
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/windows_text.h"
#include "tests/windows/clipboard.h"

namespace {

using namespace std::chrono_literals;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "installed_program_driver: %s\n", why.c_str());
  std::exit(1);
}

std::string Utf8(const std::wstring& text) { return windows_text::ToUtf8(text); }

/// Waits up to `limit` for `done`, looking every 100 ms.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  ::GetClassNameW(window, name, 256);
  return name;
}

std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 120000, &length)) return L"";
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_BLOCK,
                        120000, &copied);
  text.resize(copied);
  return text;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  ::EnumChildWindows(
      parent,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

bool IsEdit(HWND window) { return _wcsicmp(ClassOf(window).c_str(), L"Edit") == 0; }
bool IsMultiLine(HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0; }

/// The one child of `parent` that `is` tells.
HWND Child(HWND parent, const std::function<bool(HWND)>& is, const char* what) {
  for (HWND child : Children(parent)) {
    if (is(child)) return child;
  }
  Fail(std::string("no ") + what);
}

HWND ButtonCalled(HWND parent, const std::wstring& caption) {
  return Child(
      parent, [&](HWND w) { return _wcsicmp(ClassOf(w).c_str(), L"Button") == 0 && TextOf(w) == caption; },
      "button");
}

HWND MainWindow() { return ::FindWindowW(nullptr, L"MainForm"); }

HWND MainWindowOrFail() {
  HWND main = MainWindow();
  if (!main) Fail("no window titled MainForm");
  return main;
}

// Keyboard input, as typed: it goes to the window in front.
void Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  ::SendInput(1, &input, sizeof input);
}

void Press(WORD key) {
  Key(key, false);
  Key(key, true);
  std::this_thread::sleep_for(50ms);
}

void Type(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT input[2] = {};
    for (INPUT& i : input) {
      i.type = INPUT_KEYBOARD;
      i.ki.wScan = c;
      i.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof input[0]);
    std::this_thread::sleep_for(20ms);
  }
}

void BringToFront(HWND window) {
  ::SetForegroundWindow(window);
  if (!WaitFor([&] { return ::GetForegroundWindow() == window; }, 5s))
    Fail("the window does not come to the front");
}

/// Chooses the command at `index` of the first menu ("Файл") with the keyboard: Alt, Enter, Down.
void ChooseFileMenu(int index) {
  HWND main = MainWindowOrFail();
  BringToFront(main);
  Press(VK_MENU);
  Press(VK_RETURN);
  for (int i = 0; i < index; ++i) Press(VK_DOWN);
  Press(VK_RETURN);
}

int UninstallEntry(const std::wstring& key) {
  HKEY entry = nullptr;
  const std::wstring path = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + key;
  const auto open = [&](HKEY hive) {
    return ::RegOpenKeyExW(hive, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &entry) == ERROR_SUCCESS;
  };
  if (open(HKEY_LOCAL_MACHINE)) {
    std::printf("hive=HKLM\n");
  } else if (open(HKEY_CURRENT_USER)) {
    std::printf("hive=HKCU\n");
  } else {
    std::fprintf(stderr, "installed_program_driver: no uninstall entry %s\n", Utf8(key).c_str());
    return 1;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameLength = 256;
    BYTE data[4096];
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    if (::RegEnumValueW(entry, i, name, &nameLength, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    std::wstring value;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
      value.assign(reinterpret_cast<const wchar_t*>(data), dataSize / sizeof(wchar_t));
      while (!value.empty() && value.back() == L'\0') value.pop_back();
    } else if (type == REG_DWORD) {
      value = std::to_wstring(*reinterpret_cast<const DWORD*>(data));
    }
    std::printf("%s=%s\n", Utf8(name).c_str(), Utf8(value).c_str());
  }
  ::RegCloseKey(entry);
  return 0;
}

IShellLinkW* LoadShortcut(const std::wstring& file) {
  IShellLinkW* link = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
    Fail("no shell link object");
  IPersistFile* persist = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
  if (!persist || FAILED(persist->Load(file.c_str(), STGM_READ)))
    Fail("cannot read the shortcut " + Utf8(file));
  persist->Release();
  return link;
}

int Shortcut(const std::wstring& file) {
  IShellLinkW* link = LoadShortcut(file);
  wchar_t text[MAX_PATH] = {};
  link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
  std::printf("target=%s\n", Utf8(text).c_str());
  text[0] = L'\0';
  link->GetWorkingDirectory(text, MAX_PATH);
  std::printf("workdir=%s\n", Utf8(text).c_str());
  text[0] = L'\0';
  link->GetArguments(text, MAX_PATH);
  std::printf("arguments=%s\n", Utf8(text).c_str());
  link->Release();
  return 0;
}

/// Runs the console of the shortcut `file` (cmd.exe /k ...) as it starts, with
/// `command` typed in it after `cd \`; the console's output goes to `out`.
int Console(const std::wstring& file, const std::wstring& command, const std::wstring& out) {
  IShellLinkW* link = LoadShortcut(file);
  wchar_t target[MAX_PATH] = {};
  wchar_t workdir[MAX_PATH] = {};
  wchar_t arguments[1024] = {};
  link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
  link->GetWorkingDirectory(workdir, MAX_PATH);
  link->GetArguments(arguments, 1024);
  link->Release();
  std::wstring commandLine = arguments;
  if (!commandLine.starts_with(L"/k ")) Fail("the shortcut does not keep a console open (/k)");
  // /c in place of /k: the console ends after the command.
  commandLine = L"cmd /c " + commandLine.substr(3) + L" && cd \\ && " + command;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE output = ::CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output == INVALID_HANDLE_VALUE) Fail("cannot write " + Utf8(out));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = output;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(target, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, workdir, &startup,
                        &process))
    Fail("the console does not start: error " + std::to_string(::GetLastError()));
  ::WaitForSingleObject(process.hProcess, 60000);
  DWORD status = 1;
  ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(output);
  return static_cast<int>(status);
}

/// Opens the shortcut as Explorer does: the shell reads it and starts its
/// target in its working folder.
void OpenShortcut(const std::wstring& file) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!::ShellExecuteExW(&info))
    Fail("the shortcut does not start: error " + std::to_string(::GetLastError()));
}

int Start(const std::wstring& file) {
  if (MainWindow()) Fail("a window titled MainForm is there before the start");
  OpenShortcut(file);
  if (!WaitFor([] { return MainWindow() && ::IsWindowVisible(MainWindow()); }, 60s))
    Fail("no window titled MainForm within 60 s");
  return 0;
}

bool IsListBox(HWND window) { return _wcsicmp(ClassOf(window).c_str(), L"ListBox") == 0; }

HWND ResultList(HWND main) {
  return Child(
      main, [](HWND w) { return (IsEdit(w) && IsMultiLine(w)) || IsListBox(w); }, "result list");
}

/// The number of lines of the list; answered only when the window takes messages again.
std::size_t LineCount(HWND list) {
  DWORD_PTR count = 0;
  if (IsListBox(list)) {
    ::SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_BLOCK, 120000, &count);
  } else {
    ::SendMessageTimeoutW(list, EM_GETLINECOUNT, 0, 0, SMTO_BLOCK, 120000, &count);
    if (count == 1 && TextOf(list).empty()) count = 0;
  }
  return count;
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!::OpenClipboard(nullptr)) return text;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(::GlobalLock(data));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return text;
}

void SetClipboardText(const std::wstring& text) {
  if (!test_clipboard::SetText(text)) Fail("cannot open the clipboard");
}

void ClickAtCentre(HWND window) {
  RECT box;
  ::GetWindowRect(window, &box);
  ::SetCursorPos((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  INPUT click[2] = {};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ::SendInput(2, click, sizeof click[0]);
}

void PressWithControl(WORD key) {
  Key(VK_CONTROL, false);
  Press(key);
  Key(VK_CONTROL, true);
}

/// The list's lines. A list box that keeps no strings of its own (its lines
/// drawn from the program's memory) is read as a user reads it: every line
/// selected and copied (Ctrl+A, Ctrl+C).
std::wstring ListText(HWND list) {
  if (IsEdit(list)) return TextOf(list);
  const LONG style = ::GetWindowLongW(list, GWL_STYLE);
  std::wstring text;
  if ((style & LBS_NODATA) == 0 &&
      ((style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) == 0 || (style & LBS_HASSTRINGS) != 0)) {
    const std::size_t count = LineCount(list);
    for (std::size_t i = 0; i < count; ++i) {
      wchar_t line[300] = {};
      ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
      text += line;
      text += L"\r\n";
    }
    return text;
  }
  const std::wstring before = L"(nothing copied yet)";
  SetClipboardText(before);
  BringToFront(::GetAncestor(list, GA_ROOT));
  ClickAtCentre(list);
  PressWithControl('A');
  PressWithControl('C');
  if (!WaitFor([&] { return ClipboardText() != before; }, 10s))
    Fail("Ctrl+A, Ctrl+C in the list copies nothing");
  return ClipboardText();
}

int Search(const std::wstring& word) {
  HWND main = MainWindowOrFail();
  HWND entry = Child(
      main, [](HWND w) { return IsEdit(w) && !IsMultiLine(w); }, "word entry");
  HWND list = ResultList(main);
  BringToFront(main);
  // Into the entry, as a click puts the caret there; its text is replaced.
  ClickAtCentre(entry);
  if (!WaitFor(
          [&] {
            GUITHREADINFO gui{};
            gui.cbSize = sizeof gui;
            return ::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &gui) &&
                   gui.hwndFocus == entry;
          },
          5s))
    Fail("the word entry does not take the focus when clicked");
  ::SendMessageW(entry, EM_SETSEL, 0, -1);
  Type(word);
  std::wstring upper = word;
  ::CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  if (!WaitFor([&] { return TextOf(entry) == upper; }, 5s))
    Fail("the entry reads \"" + Utf8(TextOf(entry)) + "\", not \"" + Utf8(upper) + "\"");
  Press(VK_RETURN);
  // The window answers no message while it searches: a count that reads the
  // same twice, half a second apart, is the search's whole result.
  std::size_t count = 0;
  if (!WaitFor(
          [&] {
            const std::size_t now = LineCount(list);
            if (now == 0 || now != count) {
              count = now;
              return false;
            }
            std::this_thread::sleep_for(400ms);
            return LineCount(list) == count;
          },
          120s))
    Fail("the list stays empty after Enter");
  return 0;
}

/// Where the ink of each row of a list ends, in pixels from the list's left
/// edge (-1: no ink), as the screen shows it: every pixel not of the
/// window's colour is ink. Each row's edge pixels are left out, where a
/// focus rectangle is drawn.
std::vector<int> InkEnds(HWND list) {
  RECT client;
  ::GetClientRect(list, &client);
  POINT origin{0, 0};
  ::ClientToScreen(list, &origin);
  const int width = client.right, height = client.bottom;
  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = ::CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  ::GdiFlush();
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
  const DWORD background = GetRValue(window) << 16 | GetGValue(window) << 8 | GetBValue(window);
  const auto* pixels = static_cast<const DWORD*>(bits);
  const int rowHeight = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  std::vector<int> ends;
  for (int top = 0; rowHeight > 2 && top + rowHeight <= height; top += rowHeight) {
    int end = -1;
    for (int y = top + 1; y < top + rowHeight - 1; ++y) {
      for (int x = 1; x < width - 1; ++x) {
        if ((pixels[y * width + x] & 0xFFFFFF) != background) end = std::max(end, x);
      }
    }
    ends.push_back(end);
  }
  ::SelectObject(memory, previous);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return ends;
}

/// Where text ends drawn 2 pixels in, as the program's list draws its lines,
/// in a font of the description of the program's (8 point MS Sans Serif).
/// The font that description finds may differ a little from the program's.
int TextEnd(const std::wstring& line) {
  const HDC screen = ::GetDC(nullptr);
  const HFONT font =
      ::CreateFontW(-::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                    FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  const HGDIOBJ previous = ::SelectObject(screen, font);
  SIZE size{};
  ::GetTextExtentPoint32W(screen, line.c_str(), static_cast<int>(line.size()), &size);
  ::SelectObject(screen, previous);
  ::DeleteObject(font);
  ::ReleaseDC(nullptr, screen);
  return 2 + size.cx - 1;
}

int Painted(const std::wstring& expected) {
  HWND main = MainWindowOrFail();
  HWND list = ResultList(main);
  BringToFront(main);
  ::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  std::this_thread::sleep_for(500ms);
  std::vector<std::wstring> lines;
  if (expected != L"-") {
    std::ifstream file{std::filesystem::path(expected)};
    for (std::string line; std::getline(file, line);) lines.push_back(windows_text::ToWideLossy(line));
  }
  const auto top = static_cast<std::size_t>(::SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  const std::vector<int> ends = InkEnds(list);
  if (ends.empty()) Fail("the list shows no row");
  // Each row's text is as long as its line's, in the one scale of the two
  // fonts: a row that shows another line is out of that scale.
  std::vector<double> scales;
  for (std::size_t row = 0; row < ends.size(); ++row) {
    const std::size_t index = top + row;
    const std::string where = "row " + std::to_string(row + 1) + " of the painted list";
    if (index >= lines.size()) {
      if (ends[row] >= 0) Fail(where + " holds text, where none should be");
    } else if (ends[row] < 0) {
      Fail(where + " is blank, not \"" + Utf8(lines[index]) + "\"");
    } else {
      scales.push_back(static_cast<double>(ends[row]) / TextEnd(lines[index]));
    }
  }
  if (!scales.empty()) {
    std::vector<double> sorted = scales;
    std::sort(sorted.begin(), sorted.end());
    const double scale = sorted[sorted.size() / 2];
    if (scale < 0.7 || scale > 1.3)
      Fail("the list's text is " + std::to_string(scale) + " times as wide as expected");
    for (std::size_t row = 0; row < scales.size(); ++row) {
      if (std::abs(scales[row] / scale - 1) > 0.15)
        Fail("row " + std::to_string(row + 1) + " of the painted list does not show \"" +
             Utf8(lines[top + row]) + "\": its text ends at " + std::to_string(ends[row]) + " pixels");
    }
  }
  std::printf("%zu rows painted as expected\n", ends.size());
  return 0;
}

int List(const std::wstring& out) {
  const std::wstring text = ListText(ResultList(MainWindowOrFail()));
  std::ofstream file(std::filesystem::path(out), std::ios::binary);
  const std::string utf8 = Utf8(text);
  for (char c : utf8) {
    if (c != '\r') file << c;
  }
  if (!utf8.empty() && utf8.back() != '\n') file << '\n';
  return 0;
}

int TimeTaken() {
  const std::wstring start = L"Обработка заняла ";
  HWND label = Child(
      MainWindowOrFail(), [&](HWND w) { return TextOf(w).starts_with(start); }, "label of the time taken");
  std::printf("%s\n", Utf8(TextOf(label)).c_str());
  return 0;
}

HWND SettingsWindow() { return ::FindWindowW(nullptr, L"SetUpWindow"); }

int SettingsOpen(const std::wstring& expected) {
  ChooseFileMenu(1);  // "Настройки"
  if (!WaitFor([] { return SettingsWindow() && ::IsWindowVisible(SettingsWindow()); }, 10s))
    Fail("\"Настройки\" shows no window titled SetUpWindow");
  HWND entry = Child(SettingsWindow(), IsEdit, "entry in the settings window");
  if (TextOf(entry) != expected)
    Fail("the settings window shows \"" + Utf8(TextOf(entry)) + "\", not \"" + Utf8(expected) + "\"");
  if (::IsWindowEnabled(MainWindowOrFail()))
    Fail("the main window is enabled while the settings window is open");
  if (::GetWindow(SettingsWindow(), GW_OWNER) != MainWindowOrFail())
    Fail("the settings window is not owned by the main window");
  return 0;
}

void CloseSettingsWith(const std::wstring& button) {
  HWND settings = SettingsWindow();
  if (!settings || !::IsWindowVisible(settings)) Fail("the settings window is not open");
  ::PostMessageW(ButtonCalled(settings, button), BM_CLICK, 0, 0);
  if (!WaitFor([&] { return !::IsWindowVisible(settings) && ::IsWindowEnabled(MainWindowOrFail()); }, 10s))
    Fail(Utf8(button) + " leaves the settings window open or the main window disabled");
}

int SettingsOk(const std::wstring& value) {
  HWND settings = SettingsWindow();
  if (!settings) Fail("no settings window");
  ::SendMessageW(Child(settings, IsEdit, "entry in the settings window"), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(value.c_str()));
  CloseSettingsWith(L"OK");
  return 0;
}

/// The message box the program shows: a dialog of its thread.
HWND MessageBoxOf(HWND main) {
  const DWORD thread = ::GetWindowThreadProcessId(main, nullptr);
  HWND found = nullptr;
  struct Search {
    DWORD thread;
    HWND* found;
  } search{thread, &found};
  ::EnumThreadWindows(
      thread,
      [](HWND w, LPARAM param) {
        auto* s = reinterpret_cast<Search*>(param);
        if (ClassOf(w) == L"#32770" && ::IsWindowVisible(w)) {
          *s->found = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return found;
}

int Exit(const std::wstring& answer) {
  HWND main = MainWindowOrFail();
  DWORD pid = 0;
  ::GetWindowThreadProcessId(main, &pid);
  HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
  ChooseFileMenu(2);  // "Выход"
  HWND box = nullptr;
  if (!WaitFor([&] { return (box = MessageBoxOf(main)) != nullptr; }, 10s))
    Fail("\"Выход\" asks no question");
  if (!TextOf(box).empty()) Fail("the exit question's title is \"" + Utf8(TextOf(box)) + "\", not empty");
  const std::wstring question = L"Вы действительно хотите закрыть программу?";
  bool asked = false;
  for (HWND child : Children(box)) asked = asked || TextOf(child) == question;
  if (!asked) Fail("the exit question does not read \"" + Utf8(question) + "\"");
  const bool yes = answer == L"yes";
  ::PostMessageW(box, WM_COMMAND, yes ? IDYES : IDNO, 0);
  if (yes) {
    if (::WaitForSingleObject(process, 30000) != WAIT_OBJECT_0) Fail("the program runs on after Yes");
  } else {
    if (!WaitFor([&] { return !::IsWindow(box); }, 10s)) Fail("the question stays after No");
    std::this_thread::sleep_for(500ms);
    if (::WaitForSingleObject(process, 0) == WAIT_OBJECT_0 || !::IsWindowVisible(main))
      Fail("No closes the program");
  }
  ::CloseHandle(process);
  return 0;
}

/// The visible window whose title starts with `title` (NSIS adds the page's name).
HWND WindowTitled(const std::wstring& title) {
  struct Search {
    const std::wstring& title;
    HWND found = nullptr;
  } search{title};
  const auto find = [&] {
    search.found = nullptr;
    ::EnumWindows(
        [](HWND w, LPARAM param) {
          auto* s = reinterpret_cast<Search*>(param);
          if (!::IsWindowVisible(w) || !TextOf(w).starts_with(s->title)) return TRUE;
          s->found = w;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  };
  if (!WaitFor(find, 60s)) Fail("no window titled " + Utf8(title) + "...");
  return search.found;
}

int Open(const std::wstring& file, const std::wstring& title) {
  OpenShortcut(file);
  WindowTitled(title);
  return 0;
}

int Close(const std::wstring& title) {
  HWND window = WindowTitled(title);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(window, &pid);
  HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  const bool ended = ::WaitForSingleObject(process, 30000) == WAIT_OBJECT_0;
  ::CloseHandle(process);
  if (!ended) Fail("the program of " + Utf8(title) + " runs on after its window is closed");
  return 0;
}

int Texts(const std::wstring& title) {
  for (HWND child : Children(WindowTitled(title))) {
    if (::IsWindowVisible(child) && !TextOf(child).empty()) std::printf("%s\n", Utf8(TextOf(child)).c_str());
  }
  return 0;
}

/// The button captioned `caption` in the window titled `title`, once it is there and enabled.
HWND EnabledButton(const std::wstring& title, const std::wstring& caption) {
  HWND button = nullptr;
  const auto ready = [&] {
    for (HWND child : Children(WindowTitled(title))) {
      if (_wcsicmp(ClassOf(child).c_str(), L"Button") == 0 && TextOf(child) == caption &&
          ::IsWindowVisible(child) && ::IsWindowEnabled(child))
        button = child;
    }
    return button != nullptr;
  };
  if (!WaitFor(ready, 60s)) Fail("no button \"" + Utf8(caption) + "\" in " + Utf8(title));
  return button;
}

int Click(const std::wstring& title, const std::wstring& caption) {
  ::PostMessageW(EnabledButton(title, caption), BM_CLICK, 0, 0);
  return 0;
}

int Uncheck(const std::wstring& title, const std::wstring& caption) {
  ::SendMessageW(EnabledButton(title, caption), BM_SETCHECK, BST_UNCHECKED, 0);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  ::CoInitialize(nullptr);
  const std::wstring step = argc > 1 ? argv[1] : L"";
  auto arg = [&](int i) -> std::wstring {
    if (i >= argc) Fail("too few arguments for " + Utf8(step));
    return argv[i];
  };
  if (step == L"uninstall-entry") return UninstallEntry(arg(2));
  if (step == L"shortcut") return Shortcut(arg(2));
  if (step == L"console") return Console(arg(2), arg(3), arg(4));
  if (step == L"start") return Start(arg(2));
  if (step == L"search") return Search(arg(2));
  if (step == L"painted") return Painted(arg(2));
  if (step == L"list") return List(arg(2));
  if (step == L"time-taken") return TimeTaken();
  if (step == L"settings-open") return SettingsOpen(arg(2));
  if (step == L"settings-ok") return SettingsOk(arg(2));
  if (step == L"settings-cancel") return CloseSettingsWith(L"Cancel"), 0;
  if (step == L"exit") return Exit(arg(2));
  if (step == L"open") return Open(arg(2), arg(3));
  if (step == L"close") return Close(arg(2));
  if (step == L"texts") return Texts(arg(2));
  if (step == L"click") return Click(arg(2), arg(3));
  if (step == L"uncheck") return Uncheck(arg(2), arg(3));
  Fail("unknown step " + Utf8(step));
}
