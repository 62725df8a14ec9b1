#include "base/mo_catalog.h"

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

/// The 32-bit words of the file, in its byte order, checked against its end.
class Words {
 public:
  Words(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

  std::optional<std::uint32_t> At(std::uint64_t offset) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<unsigned char>(bytes_[offset + (bigEndian_ ? i : 3 - i)]);
      word = word << 8 | byte;
    }
    return word;
  }

  /// The string that the table entry at `entry` (its length, then its
  /// offset) describes; msgfmt ends each with a zero byte.
  std::optional<std::string_view> StringAt(std::uint64_t entry) const {
    const auto length = At(entry);
    const auto offset = At(entry + 4);
    if (!length || !offset || std::uint64_t{*offset} + *length >= bytes_.size() ||
        bytes_[*offset + *length] != '\0')
      return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool bigEndian_;
};

/// The part up to the first zero byte: the singular, or the first plural form.
std::string_view FirstForm(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::optional<MoCatalog> MoCatalog::Parse(std::string_view bytes) {
  const auto magic = Words(bytes, false).At(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return std::nullopt;
  const Words words(bytes, *magic == kSwappedMagic);
  const auto revision = words.At(4);
  const auto count = words.At(8);
  const auto originals = words.At(12);
  const auto translated = words.At(16);
  // Major revision 0 is the only one there is; minor 1 adds system-dependent strings, which we do not read.
  if (!revision || *revision != 0 || !count || !originals || !translated) return std::nullopt;

  MoCatalog catalog;
  for (std::uint64_t i = 0; i < *count; ++i) {
    const auto original = words.StringAt(*originals + i * 8);
    const auto translation = words.StringAt(*translated + i * 8);
    if (!original || !translation) return std::nullopt;
    if (original->empty()) {
      // The header: the programs print UTF-8, so the catalogue must hold it.
      if (translation->find("charset=UTF-8") == std::string_view::npos) return std::nullopt;
      continue;
    }
    catalog.translations_.emplace(FirstForm(*original), FirstForm(*translation));
  }
  return catalog;
}

std::optional<std::string_view> MoCatalog::Find(std::string_view original) const {
  const auto found = translations_.find(std::string(original));
  if (found == translations_.end()) return std::nullopt;
  return found->second;
}
