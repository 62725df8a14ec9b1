#include "platform/menus.h"

#include <map>

#include "platform/win32/native.h"

namespace {

/// The commands of every menu, by the id WM_COMMAND brings.
std::map<UINT, TMenuItem*>& Commands() {
  static std::map<UINT, TMenuItem*> commands;
  return commands;
}

UINT nextId = 100;

}  // namespace

void platform::ChooseCommand(UINT id) {
  const auto found = Commands().find(id);
  if (found != Commands().end()) platform::RunHandler([item = found->second] { item->Click(); });
}

TMainMenu::TMainMenu(TForm* owner) : TComponent(owner), native_(std::make_unique<platform::NativeMenu>()) {
  native_->menu = ::CreateMenu();
}

TMainMenu::~TMainMenu() = default;  // the form's window destroys its menu

TMenuItem::TMenuItem(TMainMenu* menu, std::string_view caption)
    : TComponent(menu->Owner()), native_(std::make_unique<platform::NativeMenu>()) {
  native_->caption = caption;
  native_->menu = ::CreatePopupMenu();
  ::AppendMenuW(menu->Native().menu, MF_POPUP, reinterpret_cast<UINT_PTR>(native_->menu),
                platform::Wide(caption).c_str());
}

TMenuItem::TMenuItem(TMenuItem* parent, std::string_view caption)
    : TComponent(parent->Owner()), native_(std::make_unique<platform::NativeMenu>()) {
  native_->caption = caption;
  native_->id = nextId++;
  Commands()[native_->id] = this;
  ::AppendMenuW(parent->Native().menu, MF_STRING, native_->id, platform::Wide(caption).c_str());
}

TMenuItem::~TMenuItem() {
  if (native_->id != 0) Commands().erase(native_->id);
}

std::string TMenuItem::Caption() const { return native_->caption; }
