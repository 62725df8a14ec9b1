#include "platform/dialogs.h"

#include <vector>

#include "base/windows_text.h"
#include "platform/sysutils.h"
#include "platform/win32/native.h"
// After windows.h, which native.h includes.
#include <commdlg.h>

namespace {

/// "Text files|*.txt;*.text|All|*" as the dialog's pairs of strings, each
/// ended by a null, the list by another; a lone pattern names itself.
std::wstring Filters(std::string_view filter) {
  if (filter.empty()) return std::wstring(2, L'\0');
  std::wstring wide = platform::Wide(filter);
  if (wide.find(L'|') == std::wstring::npos) wide += L'|' + wide;
  for (wchar_t& c : wide) {
    if (c == L'|') c = L'\0';
  }
  return wide + std::wstring(2, L'\0');
}

}  // namespace

bool TOpenDialog::Execute() {
  // A dialog of a disabled window would leave it enabled after.
  HWND owner = platform::win32::Handle(Owner());
  if (!::IsWindowVisible(owner) || !::IsWindowEnabled(owner)) owner = nullptr;

  // The name given may stand for a file whose name the code page cannot spell.
  std::wstring name;
  windows_text::ToWide(SystemFileName(fileName_), name);
  std::vector<wchar_t> file(32768, L'\0');
  name.copy(file.data(), std::min(name.size(), file.size() - 1));
  const std::wstring filters = Filters(filter_);
  const std::wstring extension = platform::Wide(defaultExt_);
  const std::wstring directory = platform::Wide(initialDir_);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = directory.empty() ? nullptr : directory.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  if ((options_ & ofFileMustExist) != 0) dialog.Flags |= OFN_FILEMUSTEXIST;
  if ((options_ & ofNoChangeDir) != 0) dialog.Flags |= OFN_NOCHANGEDIR;
  if (!::GetOpenFileNameW(&dialog)) return false;

  const std::wstring chosen(file.data());
  fileName_ = platform::Cp1251(chosen);
  // The name may have lost characters on the way to Windows-1251; it still
  // stands for the very file chosen.
  platform::NameChosenFile(fileName_, windows_text::ToUtf8(chosen));
  return true;
}
