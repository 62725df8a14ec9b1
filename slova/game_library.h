// The saved games: one JSON file a game, named after its word, in one folder.
// A file that holds no game is moved aside, never read as one again and
// never overwritten.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "slova/saved_game.h"

namespace slova {

/// A game's file that could not be used.
struct FileProblem {
  std::filesystem::path file;
  /// What is wrong with what it holds, in Russian (Windows-1251); empty when
  /// it could not be read or moved at all (`error`).
  std::string damage;
  std::error_code error;
  /// Where the damaged file is now; empty when it could not be moved (it is
  /// then left where it is, and nothing is saved over it).
  std::filesystem::path keptAs;
};

struct LoadedGame {
  std::optional<SavedGame> game;       ///< nothing: not saved, damaged, or unreadable
  std::optional<FileProblem> problem;  ///< why there is none although its file is there
};

struct SaveResult {
  std::error_code error;               ///< the game could not be saved
  std::optional<FileProblem> damaged;  ///< a damaged file of the same game, moved aside first
};

class GameLibrary {
 public:
  /// The games of `folder` (SavedGamesFolder() for the player's), made when the first is saved.
  explicit GameLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  /// The file of the game of `word` (Windows-1251 capitals): WORD.json, in UTF-8.
  std::filesystem::path FileOf(std::string_view word) const;

  struct Listing {
    std::vector<SavedGame> games;  ///< the one saved last first
    std::vector<FileProblem> problems;
  };
  /// Every saved game, the one saved last (which the program resumes)
  /// first; damaged files are moved aside and reported.
  Listing List() const;

  /// The game of `word`, when saved.
  LoadedGame Load(std::string_view word) const;

  /// Saves `game` whole over its file: written to a new file first, then
  /// renamed (WriteFileWhole). Saving also makes it the game saved last.
  SaveResult Save(const SavedGame& game) const;

 private:
  /// Reads `file`; moves it aside when it holds no game, or the game of
  /// another word than `word` (when given).
  LoadedGame Read(const std::filesystem::path& file, std::optional<std::string_view> word) const;

  std::filesystem::path folder_;
};

}  // namespace slova
