// How one found word is printed: plain, with its score, with its blanks
// marked, or as a JSON object. All in Windows-1251, like the words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WordFormat {
  bool score = false;       ///< the score after a tab; in JSON, a "score" field
  bool markBlanks = false;  ///< letters from blanks small; in JSON, a "blanks" field
  bool json = false;        ///< one JSON object a line
};

/// What is known of a found word when it is printed.
struct WordFacts {
  std::string_view word;                          ///< as written
  int score = 0;                                  ///< when asked for
  const std::vector<bool>* fromBlanks = nullptr;  ///< per letter; when asked for
};

/// The line for one word.
std::string FormatWord(const WordFacts& facts, const WordFormat& format);

/// The heading of a group of words of one length.
std::string FormatGroupHeading(std::size_t length, std::size_t words);

/// The line of -c: the number of words.
std::string FormatCount(std::size_t words, const WordFormat& format);

/// `text` as a JSON string, quotes included (Windows-1251 bytes above 0x7F stay).
std::string JsonString(std::string_view text);
