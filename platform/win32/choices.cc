// The controls that choose, on the Windows API: a check box, a drop-down
// list and a list box. The system reports only the user's choices.
#include "platform/win32/native.h"

namespace platform {
namespace {

using win32::Windowed;

// BS_AUTOCHECKBOX lets the system flip the check itself on a click, so Command only has to read
// the state and report it.
struct Win32CheckBox : Windowed<NativeCheckBox> {
  explicit Win32CheckBox(HWND handle) : Windowed(handle) {}

  void ApplyCaption(std::string_view caption) override { ::SetWindowTextW(Handle(), Wide(caption).c_str()); }
  void ApplyChecked(bool checked) override {
    ::SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  void Command(WORD code) override {
    // The box has already flipped by the time BN_CLICKED arrives, so BM_GETCHECK reads the new
    // state. BM_SETCHECK from ApplyChecked sends no BN_CLICKED, so setting the box from code never
    // calls clicked.
    if (code == BN_CLICKED && clicked) clicked(::SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED);
  }
};

struct Win32ComboBox : Windowed<NativeChoice> {
  explicit Win32ComboBox(HWND handle) : Windowed(handle) {}

  // The window's height is the closed box's and its dropped list's.
  static constexpr int kDroppedList = 200;

  // The base is asked for the closed height plus 200: a box 21 high gets a window 221 high, and
  // the dropped list fills what lies below the closed box.
  void ApplyBounds(int left, int top, int width, int height) override {
    Windowed::ApplyBounds(left, top, width, height + kDroppedList);
  }
  void AppendItem(std::string_view item) override {
    ::SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  }
  void ClearItems() override { ::SendMessageW(Handle(), CB_RESETCONTENT, 0, 0); }
  void ApplyItemIndex(int index) override {
    ::SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  void Command(WORD code) override {
    // CB_SETCURSEL from ApplyItemIndex sends no CBN_SELCHANGE, so only the user's choices reach
    // chosen. CB_GETCURSEL gives CB_ERR (-1) when nothing is chosen.
    if (code == CBN_SELCHANGE && chosen)
      chosen(static_cast<int>(::SendMessageW(Handle(), CB_GETCURSEL, 0, 0)));
  }
};

struct Win32ListBox : Windowed<NativeChoice> {
  explicit Win32ListBox(HWND handle) : Windowed(handle) {}

  void AppendItem(std::string_view item) override {
    ::SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  }
  void ClearItems() override { ::SendMessageW(Handle(), LB_RESETCONTENT, 0, 0); }
  void ApplyItemIndex(int index) override {
    ::SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  void Command(WORD code) override {
    // The list box sends LBN_SELCHANGE only because MakeListBox gives it LBS_NOTIFY.
    if (code == LBN_SELCHANGE && chosen)
      chosen(static_cast<int>(::SendMessageW(Handle(), LB_GETCURSEL, 0, 0)));
  }
};

}  // namespace

std::unique_ptr<NativeCheckBox> MakeCheckBox(TForm* owner) {
  return std::make_unique<Win32CheckBox>(
      win32::CreateControl(owner, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX));
}

std::unique_ptr<NativeChoice> MakeComboBox(TForm* owner) {
  // CBS_DROPDOWNLIST gives a box that can only be chosen from and not typed in.
  return std::make_unique<Win32ComboBox>(
      win32::CreateControl(owner, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST));
}

std::unique_ptr<NativeChoice> MakeListBox(TForm* owner) {
  // LBS_NOINTEGRALHEIGHT lets the list take exactly the height it is given instead of shrinking to
  // a whole number of rows.
  return std::make_unique<Win32ListBox>(win32::CreateControl(
      owner, L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE));
}

}  // namespace platform
