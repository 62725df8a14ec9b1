// The menu bar of a form and its commands.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms.h"

class QAction;
class QMenu;
class QMenuBar;

/// A form's menu bar; the form shows it once given to TForm::SetMenu.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TForm* owner);

  QMenuBar* Widget() const { return bar_; }

 private:
  QMenuBar* bar_;
};

/// A menu on the menu bar, or a command in a menu.
class TMenuItem : public TComponent {
 public:
  /// A menu on the bar, after those already there.
  TMenuItem(TMainMenu* menu, std::string_view caption);
  /// A command at the end of `parent`'s menu.
  TMenuItem(TMenuItem* parent, std::string_view caption);

  std::string Caption() const;

  /// Performs the command as if chosen: runs OnClick. An exception from
  /// OnClick reaches the caller.
  void Click();

  std::function<void()> OnClick;

  QAction* Action() const { return action_; }
  /// The menu that drops down from this item (made when a command is added).
  QMenu* Menu() const { return menu_; }

 private:
  QAction* action_;
  QMenu* menu_ = nullptr;
};
