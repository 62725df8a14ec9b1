/*
 * Converts a saved game to and from its file's text. ToJson writes the words as UTF-8 under keys
 * in a fixed order. FromJson parses without exceptions, then a Reader fills a SavedGame field by
 * field, stopping at the first field that is wrong and leaving its reason in the caller's problem
 * string. Keys that are absent and not required keep SavedGame's defaults, and the word is checked
 * last to be a game word.
 */
#include "slova/saved_game.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"

namespace slova {

namespace {

using Json = nlohmann::json;

Json Utf8List(const std::vector<std::string>& words) {
  Json list = Json::array();
  for (const auto& word : words) list.push_back(cp1251::ToUtf8(word));
  return list;
}

/// Reads `json[key]` into `out` when it is there; false (with `problem`)
/// when it is there but of another kind, or must be there and is not.
class Reader {
 public:
  // Holds references: the JSON and the problem string must outlive the Reader, which writes each
  // failure straight into the caller's string.
  explicit Reader(const Json& json, std::string& problem) : json_(json), problem_(problem) {}

  bool Word(const char* key, std::string& out, bool required) {
    const Json* value = Find(key, required);
    // Absent means success when the field is optional and failure when Find has just written the
    // reason; this relies on problem being empty until a field fails, which FromJson ensures by
    // clearing it and stopping at the first failure.
    if (value == nullptr) return problem_.empty();
    if (!value->is_string()) return Fail(key, " — не строка"_cp1251);
    const auto word = cp1251::FromUtf8Exact(value->get_ref<const std::string&>());
    // Text that does not convert exactly to Windows-1251, and an empty string, are rejected rather
    // than stored.
    if (!word || word->empty()) return Fail(key, " — не слово"_cp1251);
    out = *word;
    return true;
  }

  bool Words(const char* key, std::vector<std::string>& out, bool required) {
    const Json* value = Find(key, required);
    if (value == nullptr) return problem_.empty();
    if (!value->is_array()) return Fail(key, " — не список слов"_cp1251);
    // Items are appended as they are read, so out is left partly filled when a later item fails;
    // FromJson then drops the whole game.
    for (const Json& item : *value) {
      const auto word =
          item.is_string() ? cp1251::FromUtf8Exact(item.get_ref<const std::string&>()) : std::nullopt;
      if (!word || word->empty()) return Fail(key, " — не список слов"_cp1251);
      out.push_back(*word);
    }
    return true;
  }

  bool Flag(const char* key, bool& out) {
    const Json* value = Find(key, false);
    if (value == nullptr) return true;
    if (!value->is_boolean()) return Fail(key, " — не true и не false"_cp1251);
    out = value->get<bool>();
    return true;
  }

  bool MinLength(const char* key, int& out) {
    const Json* value = Find(key, false);
    if (value == nullptr) return true;
    // A value that is not an integer becomes 0, below the minimum, so it fails with the same
    // message as an out-of-range number: 3.0 and "3" fail, 4 is kept.
    const auto number = value->is_number_integer() ? value->get<std::int64_t>() : 0;
    if (number < kShortestMinLength || number > kLongestMinLength)
      return Fail(key, " — не число от 2 до 5"_cp1251);
    out = static_cast<int>(number);
    return true;
  }

  bool Text(const char* key, std::string& out) {
    const Json* value = Find(key, false);
    if (value == nullptr) return true;
    if (!value->is_string()) return Fail(key, " — не строка"_cp1251);
    // Kept as the JSON's UTF-8 text, not converted to Windows-1251, just as ToJson writes the
    // dictionary path unchanged.
    out = value->get<std::string>();
    return true;
  }

 private:
  const Json* Find(const char* key, bool required) {
    const auto at = json_.find(key);
    if (at != json_.end()) return &*at;
    if (required) Fail(key, " отсутствует"_cp1251);
    return nullptr;
  }

  // Replaces any earlier text, so the problem names only the field that failed, as in "поле found
  // — не список слов".
  bool Fail(const char* key, std::string_view what) {
    problem_.clear();
    problem_ += "поле "_cp1251;
    problem_ += key;
    problem_ += what;
    return false;
  }

  const Json& json_;
  std::string& problem_;
};

}  // namespace

SavedGame SavedFrom(const Game& game, std::string dictionary) {
  return {game.word(), game.found(), game.hints(), game.givenUp(), game.rules(), std::move(dictionary)};
}

std::string ToJson(const SavedGame& game) {
  // The keys in this order: the word first for whoever reads the file.
  nlohmann::ordered_json out;
  out["word"] = cp1251::ToUtf8(game.word);
  out["found"] = Utf8List(game.found);
  out["hints"] = Utf8List(game.hints);
  out["given_up"] = game.givenUp;
  out["min_length"] = game.rules.minLength;
  out["yo"] = game.rules.yoAsYe;
  out["dictionary"] = game.dictionary;
  // One tab of indent per level and a final newline, so each key stands on its own line.
  return out.dump(1, '\t') + "\n";
}

std::optional<SavedGame> FromJson(std::string_view text, std::string& problem) {
  problem.clear();
  // With exceptions off, malformed or cut-off text gives a discarded value instead of throwing.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    problem = "не JSON или оборван"_cp1251;
    return std::nullopt;
  }
  if (!json.is_object()) {
    problem = "не объект JSON"_cp1251;
    return std::nullopt;
  }
  SavedGame game;
  Reader read(json, problem);
  // The || chain reads the fields in file order and stops at the first failure, so problem holds a
  // single reason.
  if (!read.Word("word", game.word, true) || !read.Words("found", game.found, true) ||
      !read.Words("hints", game.hints, false) || !read.Flag("given_up", game.givenUp) ||
      !read.MinLength("min_length", game.rules.minLength) || !read.Flag("yo", game.rules.yoAsYe) ||
      !read.Text("dictionary", game.dictionary))
    return std::nullopt;
  // The word must come through GameWord unchanged: a lower-case, padded or non-Russian word fails
  // here even though it converted to Windows-1251.
  if (GameWord(game.word) != game.word) {
    problem = "поле word — не слово из русских заглавных букв"_cp1251;
    return std::nullopt;
  }
  return game;
}

}  // namespace slova
