#include "platform/app_icon.h"

void SetApplicationIcon(std::string_view /*desktopId*/) {
  // Windows takes the icon from the program's resources (icon 1), which
  // every form's window class names.
}
