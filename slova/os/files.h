// The system's side of the saved games: where they live, and how a file is
// replaced whole. One file for POSIX and one for Windows, chosen by CMake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace slova {

/// The folder of the saved games: $XDG_DATA_HOME/sostav/slova (by default
/// ~/.local/share/sostav/slova); %APPDATA%\sostav\slova on Windows. Empty
/// when the environment names no such place.
std::filesystem::path SavedGamesFolder();

/// Why SavedGamesFolder() is empty, naming the variables it is made from,
/// in Russian (Windows-1251).
std::string_view NoSavedGamesFolderReason();

/// Makes `path` hold `bytes`: they are written to `path` + ".new", put on
/// the disk, and that file is renamed over `path`, so that `path` holds the
/// old text or the new one, never a part, whenever the program or the
/// system stops.
std::error_code WriteFileWhole(const std::filesystem::path& path, std::string_view bytes);

/// When `path` was last written, in the file system's own ticks (to the
/// nanosecond on Linux, 100 ns on Windows), only to compare with another
/// file's; 0 when it cannot be told. MinGW's std::filesystem tells only the
/// second, which would put two games saved within one by their words.
std::int64_t LastWritten(const std::filesystem::path& path);

/// The name of the file WriteFileWhole writes before it renames it.
inline std::filesystem::path NewFileOf(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  return temporary;
}

}  // namespace slova
