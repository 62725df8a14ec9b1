// The window driver on Windows: keys posted to the controls and handled by
// the program's own message loop, clicks as BM_CLICK, message boxes found
// among the thread's windows from a timer that fires in their modal loop.
#include <string_view>

#include "platform/win32/native.h"
#include "tests/ui/window_driver.h"

namespace window_driver {

namespace {

void Key(HWND window, WPARAM key) {
  ::PostMessageW(window, WM_KEYDOWN, key, 1);
  ::PostMessageW(window, WM_KEYUP, key, 1 | (3u << 30));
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
  Key(window, VK_DELETE);
}

void PressEnter(TControl* control) {
  HWND window = control->Native().Handle();
  ::SetFocus(window);
  // As the keyboard does: the key, then the character TranslateMessage makes of it.
  Key(window, VK_RETURN);
}

void Click(TButton* button) {
  ::SendMessageW(button->Native().Handle(), BM_CLICK, 0, 0);
  platform::ProcessMessages();
}

void Choose(TMenuItem* command) {
  ::PostMessageW(command->Owner()->Native()->Handle(), WM_COMMAND, MAKEWPARAM(command->Native().id, 0), 0);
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

void ProcessEvents() { platform::ProcessMessages(); }

struct MessageBoxAnswers::State {
  std::vector<TMsgResult> answers;
  std::vector<SeenBox> seen;
  UINT_PTR timer = 0;
};

namespace {

MessageBoxAnswers::State* current = nullptr;

std::wstring Text(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

BOOL CALLBACK AnswerBox(HWND window, LPARAM) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (::lstrcmpW(name, L"#32770") != 0 || !::IsWindowVisible(window)) return TRUE;
  // The box's text is the static control of id 0xFFFF.
  const HWND text = ::GetDlgItem(window, 0xFFFF);
  current->seen.push_back(
      {platform::Cp1251(Text(window)), text != nullptr ? platform::Cp1251(Text(text)) : ""});
  const std::size_t index = current->seen.size() - 1;
  int button = IDCANCEL;
  if (index < current->answers.size()) {
    const TMsgResult answer = current->answers[index];
    button = answer == TMsgResult::Yes ? IDYES : answer == TMsgResult::No ? IDNO : IDOK;
  } else {
    button = ::GetDlgItem(window, IDNO) != nullptr ? IDNO : IDOK;
  }
  ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
  return FALSE;
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
  if (current != nullptr) ::EnumThreadWindows(::GetCurrentThreadId(), &AnswerBox, 0);
}

}  // namespace

MessageBoxAnswers::MessageBoxAnswers(std::vector<TMsgResult> answers) : state_(std::make_unique<State>()) {
  state_->answers = std::move(answers);
  current = state_.get();
  state_->timer = ::SetTimer(nullptr, 0, 50, &Poll);
}

MessageBoxAnswers::~MessageBoxAnswers() {
  ::KillTimer(nullptr, state_->timer);
  current = nullptr;
}

const std::vector<SeenBox>& MessageBoxAnswers::Seen() const { return state_->seen; }

}  // namespace window_driver
