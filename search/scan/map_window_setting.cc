#include "search/scan/map_window_setting.h"

#include <charconv>
#include <string_view>

#include "base/excerpt.h"

namespace scan {

MapWindowSetting ParseMapWindowSetting(const char* value) {
  if (value == nullptr || *value == 0) return {};  // unset, or set to nothing
  const std::string_view text(value);
  std::size_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // from_chars takes no sign, base prefix or space, and says when it overflows.
  const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
  if (whole && (size == 0 || (size >= 64 && size <= kMaxMapWindow))) return {size, {}};
  return {0, "SOSTAV_MAP_WINDOW " + QuotedExcerpt(text) + " is not a size in bytes from 64 to " +
                 std::to_string(kMaxMapWindow) + " (or 0 to read files)"};
}

}  // namespace scan
