// The menu bar of a form and its commands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms.h"

namespace platform {
class NativeMenu;
}  // namespace platform

/// A form's menu bar; the form shows it once given to TForm::SetMenu.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TForm* owner);
  ~TMainMenu() override;

  /// The backend's side of the menu bar (for the layer itself and for tests).
  platform::NativeMenu& Native() const { return *native_; }

 private:
  std::unique_ptr<platform::NativeMenu> native_;
  std::string caption_;
  unsigned id_ = 0;  // a command's in the table of commands; 0 for a menu
  bool enabled_ = true;
};

/// A menu on the menu bar, or a command in a menu.
class TMenuItem : public TComponent {
 public:
  /// A menu on the bar, after those already there.
  TMenuItem(TMainMenu* menu, std::string_view caption);
  /// A command at the end of `parent`'s menu.
  TMenuItem(TMenuItem* parent, std::string_view caption);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }

  /// A disabled command is greyed and choosing it does nothing.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }

  /// Performs the command as if chosen: runs OnClick, whether the item is
  /// enabled or not. An exception from OnClick reaches the caller.
  void Click();

  std::function<void()> OnClick;

  /// The backend's side of the item (for the layer itself and for tests).
  platform::NativeMenu& Native() const { return *native_; }

 private:
  std::unique_ptr<platform::NativeMenu> native_;
  std::string caption_;
  unsigned id_ = 0;  // a command's in the table of commands; 0 for a menu
  bool enabled_ = true;
};
