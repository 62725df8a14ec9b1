// What each letter scores: the usual Russian and English tile values, or a
// table the user gives.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class TileValues {
 public:
  /// Russian tiles: 1 А В Е И Н О Р С Т; 2 Д К Л М П У; 3 Б Г Ё Ь Я; 4 Й Ы;
  /// 5 Ж З Х Ц Ч; 8 Ш Э Ю; 10 Ф Щ Ъ. Latin letters: the English tiles.
  static TileValues Default();

  /// Reads a table of `LETTER VALUE` lines (UTF-8, a byte-order mark
  /// allowed; lines empty or of spaces and tabs only, and lines starting
  /// with #, are skipped), each letter once, in either case. Letters it does
  /// not name score 0. On a bad line returns nothing and says which line and
  /// why in `error`.
  static std::optional<TileValues> Parse(std::string_view text, std::string& error);

  /// The value of a letter written in either case.
  int Of(unsigned char letter) const;

 private:
  std::array<int, 256> values_{};  // by capital
};
