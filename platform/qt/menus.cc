#include "platform/menus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

TMainMenu::TMainMenu(TForm* owner) : TComponent(owner), native_(std::make_unique<platform::NativeMenu>()) {
  native_->bar = new QMenuBar(owner->Native());
}

TMainMenu::~TMainMenu() = default;

TMenuItem::TMenuItem(TMainMenu* menu, std::string_view caption)
    : TComponent(menu->Owner()), native_(std::make_unique<platform::NativeMenu>()) {
  QMenuBar* bar = menu->Native().bar;
  native_->menu = new QMenu(platform::ToQString(caption), bar);
  native_->action = bar->addMenu(native_->menu);
}

TMenuItem::TMenuItem(TMenuItem* parent, std::string_view caption)
    : TComponent(parent->Owner()), native_(std::make_unique<platform::NativeMenu>()) {
  platform::NativeMenu& above = parent->Native();
  if (above.menu == nullptr) {
    above.menu = new QMenu(parent->Owner()->Native());
    above.action->setMenu(above.menu);
  }
  native_->action = above.menu->addAction(platform::ToQString(caption));
  QObject::connect(native_->action, &QAction::triggered, native_->action,
                   [this] { platform::RunHandler([this] { Click(); }); });
}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::Caption() const { return platform::FromQString(native_->action->text()); }
