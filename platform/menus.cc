#include "platform/menus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt_text.h"

TMainMenu::TMainMenu(TForm* owner) : TComponent(owner), bar_(new QMenuBar(owner->Widget())) {}

TMenuItem::TMenuItem(TMainMenu* menu, std::string_view caption) : TComponent(menu->Owner()) {
  menu_ = new QMenu(platform::ToQString(caption), menu->Widget());
  action_ = menu->Widget()->addMenu(menu_);
}

TMenuItem::TMenuItem(TMenuItem* parent, std::string_view caption) : TComponent(parent->Owner()) {
  if (parent->menu_ == nullptr) {
    parent->menu_ = new QMenu(parent->Owner()->Widget());
    parent->action_->setMenu(parent->menu_);
  }
  action_ = parent->menu_->addAction(platform::ToQString(caption));
  QObject::connect(action_, &QAction::triggered, action_,
                   [this] { platform::RunHandler([this] { Click(); }); });
}

std::string TMenuItem::Caption() const { return platform::FromQString(action_->text()); }

void TMenuItem::Click() {
  if (OnClick) OnClick();
}
