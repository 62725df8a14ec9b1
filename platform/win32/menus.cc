// Menus on the Windows API: a menu bar, its drop-down menus and their
// commands, which WM_COMMAND reports by the command's id.
#include "platform/win32/native.h"

namespace platform {

std::unique_ptr<NativeMenu> MakeMenuBar(TForm* /*owner*/) {
  auto bar = std::make_unique<win32::Win32Menu>();
  bar->menu = ::CreateMenu();  // the form's window destroys its menu
  return bar;
}

std::unique_ptr<NativeMenu> MakeMenu(NativeMenu* bar, std::string_view caption) {
  auto menu = std::make_unique<win32::Win32Menu>();
  menu->menu = ::CreatePopupMenu();
  ::AppendMenuW(static_cast<win32::Win32Menu*>(bar)->menu, MF_POPUP, reinterpret_cast<UINT_PTR>(menu->menu),
                Wide(caption).c_str());
  return menu;
}

std::unique_ptr<NativeMenu> MakeCommand(NativeMenu* menu, std::string_view caption, unsigned id) {
  auto command = std::make_unique<win32::Win32Menu>();
  command->above = static_cast<win32::Win32Menu*>(menu)->menu;
  command->id = id;
  ::AppendMenuW(command->above, MF_STRING, id, Wide(caption).c_str());
  return command;
}

}  // namespace platform
