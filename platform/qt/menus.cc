// Menus on Qt: a menu bar of the form's window, its menus and their actions.
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace platform {

// The bar is a child of the form's window, which deletes it; the returned QtMenu only points at
// it.
std::unique_ptr<NativeMenu> MakeMenuBar(TForm* owner) {
  auto bar = std::make_unique<qt::QtMenu>();
  bar->bar = new QMenuBar(qt::Widget(owner));
  return bar;
}

std::unique_ptr<NativeMenu> MakeMenu(NativeMenu* bar, std::string_view caption) {
  // `bar` must come from MakeMenuBar; the new menu's action is the bar item that opens it.
  QMenuBar* menuBar = static_cast<qt::QtMenu*>(bar)->bar;
  auto menu = std::make_unique<qt::QtMenu>();
  menu->menu = new QMenu(ToQString(caption), menuBar);
  menu->action = menuBar->addMenu(menu->menu);
  return menu;
}

std::unique_ptr<NativeMenu> MakeCommand(NativeMenu* menu, std::string_view caption, unsigned id) {
  auto* above = static_cast<qt::QtMenu*>(menu);
  auto command = std::make_unique<qt::QtMenu>();
  command->action = above->menu->addAction(ToQString(caption));
  // The action is the connection's context, so the connection ends with it; only the id is
  // captured.
  QObject::connect(command->action, &QAction::triggered, command->action, [id] { ChooseCommand(id); });
  return command;
}

}  // namespace platform
