// The menus' state, and the table of commands by which the native side
// reports a choice.
#include "platform/menus.h"

#include <map>

#include "platform/native.h"

namespace {

std::map<unsigned, TMenuItem*>& Commands() {
  static std::map<unsigned, TMenuItem*> commands;
  return commands;
}

// Each command takes the next id from 100 on; menus keep 0, which no command has.
unsigned nextId = 100;

}  // namespace

void platform::ChooseCommand(unsigned id) {
  const auto found = Commands().find(id);
  // The id of a destroyed or disabled command does nothing, unlike Click, which runs whatever the
  // state.
  if (found == Commands().end() || !found->second->Enabled()) return;
  // Through RunHandler, an exception from OnClick is shown rather than passed back to the native
  // side.
  platform::RunHandler([item = found->second] { item->Click(); });
}

TMainMenu::TMainMenu(TForm* owner) : TComponent(owner), native_(platform::MakeMenuBar(owner)) {}

TMainMenu::~TMainMenu() = default;

TMenuItem::TMenuItem(TMainMenu* menu, std::string_view caption)
    : TComponent(menu->Owner()), native_(platform::MakeMenu(&menu->Native(), caption)), caption_(caption) {}

// native_ is initialised before id_, so both take the same nextId before it advances.
TMenuItem::TMenuItem(TMenuItem* parent, std::string_view caption)
    : TComponent(parent->Owner()),
      native_(platform::MakeCommand(&parent->Native(), caption, nextId)),
      caption_(caption),
      id_(nextId++) {
  Commands()[id_] = this;
}

TMenuItem::~TMenuItem() {
  if (id_ != 0) Commands().erase(id_);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  native_->ApplyEnabled(enabled);
}

void TMenuItem::Click() {
  if (OnClick) OnClick();
}
