/*
 * Renders one word either as plain text, optionally blank-marked and followed by a tab and the
 * score, or as one JSON object per line. It also builds group headings and the count line. Bytes
 * above 0x7F pass through unescaped, so JSON output stays Windows-1251.
 */
#include "game/word_format.h"

#include <cstdio>

#include "game/blank_marks.h"

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string FormatWord(const WordFacts& facts, const WordFormat& format) {
  // Marking needs both the flag and the vector; without the vector the word prints plain.
  const bool marks = format.markBlanks && facts.fromBlanks != nullptr;
  if (format.json) {
    // For example: {"word":"КОТ","length":3,"score":5,"blanks":[2]}. Length is in bytes, which is
    // one per Windows-1251 letter.
    std::string line =
        "{\"word\":" + JsonString(facts.word) + ",\"length\":" + std::to_string(facts.word.size());
    if (format.score) line += ",\"score\":" + std::to_string(facts.score);
    if (marks) {
      // The positions of the letters from blanks, from 0.
      line += ",\"blanks\":[";
      bool first = true;
      for (std::size_t i = 0; i < facts.fromBlanks->size(); ++i) {
        if (!(*facts.fromBlanks)[i]) continue;
        if (!first) line += ',';
        line += std::to_string(i);
        first = false;
      }
      line += ']';
    }
    return line + '}';
  }
  std::string line = marks ? MarkBlanks(facts.word, *facts.fromBlanks) : std::string(facts.word);
  // For example: КОт, a tab, then 5.
  if (format.score) line += '\t' + std::to_string(facts.score);
  return line;
}

std::string FormatGroupHeading(std::size_t length, std::size_t words) {
  // The singular is used only for exactly 1; zero words read "0 words".
  return std::to_string(length) + (length == 1 ? " letter: " : " letters: ") + std::to_string(words) +
         (words == 1 ? " word" : " words");
}

std::string FormatCount(std::size_t words, const WordFormat& format) {
  return format.json ? "{\"count\":" + std::to_string(words) + "}" : std::to_string(words);
}
