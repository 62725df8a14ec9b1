#include "slova/game_library.h"

#include <algorithm>
#include <string>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/byte_reader.h"
#include "slova/os/files.h"

namespace slova {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".json";
/// Far more than the game of the longest word with every answer found.
constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

std::string Utf8Of(const fs::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

fs::path PathOfUtf8(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

/// Moves a damaged `file` to a name of its own beside it (FILE.damaged,
/// FILE.damaged-2...), never over another file.
std::error_code MoveAside(const fs::path& file, fs::path& keptAs) {
  for (int attempt = 1; attempt < 1000; ++attempt) {
    fs::path aside = file;
    aside += attempt == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(attempt);
    std::error_code error;
    if (fs::exists(aside, error) || error) continue;
    fs::rename(file, aside, error);
    if (!error) keptAs = aside;
    return error;
  }
  return std::make_error_code(std::errc::file_exists);
}

}  // namespace

fs::path GameLibrary::FileOf(std::string_view word) const {
  return folder_ / PathOfUtf8(cp1251::ToUtf8(word) + std::string(kExtension));
}

LoadedGame GameLibrary::Read(const fs::path& file, std::optional<std::string_view> word) const {
  LoadedGame loaded;
  std::error_code error;
  const auto reader = OpenFileReader(Utf8Of(file), error, FileKinds::RegularFilesOnly);
  std::optional<std::string> text;
  if (reader) text = ReadSmall(*reader, kLargestFile, error);
  std::string damage;
  if (error == std::errc::file_too_large) {
    damage = "больше любой сохранённой игры"_cp1251;
  } else if (error) {
    loaded.problem = FileProblem{file, "", error, {}};
    return loaded;
  } else if (auto game = FromJson(*text, damage)) {
    if (!word || game->word == *word) {
      loaded.game = std::move(*game);
      return loaded;
    }
    damage = "в нём игра другого слова, "_cp1251;
    damage += game->word;
  }
  FileProblem problem{file, std::move(damage), {}, {}};
  problem.error = MoveAside(file, problem.keptAs);
  loaded.problem = std::move(problem);
  return loaded;
}

GameLibrary::Listing GameLibrary::List() const {
  struct Saved {
    SavedGame game;
    std::int64_t time;
  };
  std::vector<Saved> saved;
  Listing listing;
  std::error_code error;  // no folder: no game saved yet
  for (fs::directory_iterator at(folder_, error), end; !error && at != end; at.increment(error)) {
    const fs::path& file = at->path();
    std::error_code ignored;  // a file gone since the folder was read is no game
    if (file.extension() != kExtension || !at->is_regular_file(ignored)) continue;
    const std::string name = Utf8Of(file.stem());
    const auto word = cp1251::FromUtf8Exact(name);
    // Only what FileOf names: another JSON file is none of ours.
    if (!word || GameWord(*word) != *word) continue;
    LoadedGame loaded = Read(file, *word);
    if (loaded.problem) listing.problems.push_back(std::move(*loaded.problem));
    if (loaded.game) saved.push_back({std::move(*loaded.game), LastWritten(file)});
  }
  // The one saved last first; at the same time, by word.
  std::ranges::sort(saved, [](const Saved& a, const Saved& b) {
    return a.time != b.time ? a.time > b.time : a.game.word < b.game.word;
  });
  for (auto& game : saved) listing.games.push_back(std::move(game.game));
  return listing;
}

LoadedGame GameLibrary::Load(std::string_view word) const {
  // No folder: FileOf would name a file of the current directory.
  if (folder_.empty()) return {};
  const fs::path file = FileOf(word);
  std::error_code error;
  if (!fs::exists(file, error) && !error) return {};
  return Read(file, word);
}

SaveResult GameLibrary::Save(const SavedGame& game) const {
  SaveResult result;
  if (folder_.empty()) {
    result.error = std::make_error_code(std::errc::no_such_file_or_directory);
    return result;
  }
  if (GameWord(game.word) != game.word) {
    result.error = std::make_error_code(std::errc::invalid_argument);
    return result;
  }
  // A damaged file of this game is moved aside before it could be overwritten.
  LoadedGame before = Load(game.word);
  if (before.problem) {
    if (before.problem->keptAs.empty()) {
      result.error = before.problem->error;
      return result;
    }
    result.damaged = std::move(before.problem);
  }
  fs::create_directories(folder_, result.error);
  if (!result.error) result.error = WriteFileWhole(FileOf(game.word), ToJson(game));
  return result;
}

}  // namespace slova
