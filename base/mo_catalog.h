// A catalogue of translations in GNU gettext's binary format (a .mo file, as
// msgfmt makes it), read without libintl: Windows has none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class MoCatalog {
 public:
  /// The catalogue held in `bytes`, a .mo file of either byte order, in
  /// UTF-8; nothing when they are no sound one (cut short, an offset past
  /// the end, another character set).
  static std::optional<MoCatalog> Parse(std::string_view bytes);

  /// The translation of `original`, or nothing when it has none. A message
  /// with plural forms is found by its singular and gives its first form.
  std::optional<std::string_view> Find(std::string_view original) const;

 private:
  std::unordered_map<std::string, std::string> translations_;
};
