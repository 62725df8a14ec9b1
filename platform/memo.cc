// The memo's lines, kept here; the native side is told what changed.
#include "platform/memo.h"

#include <algorithm>

#include "platform/native.h"

namespace platform {

void MemoLines::Clear() {
  text_.clear();
  starts_.clear();
}

void MemoLines::Add(std::string_view line) {
  // Each line feed ends a line, stored without one carriage return before the feed. Traced:
  // "a\r\nb" stores "a" here and leaves "b"; "a\n" stores "a" and leaves an empty rest.
  for (std::size_t feed; (feed = line.find('\n')) != std::string_view::npos; line.remove_prefix(feed + 1)) {
    std::string_view part = line.substr(0, feed);
    if (part.ends_with('\r')) part.remove_suffix(1);
    starts_.push_back(text_.size());
    text_ += part;
  }
  // The rest always makes a line, so an empty text adds one empty line.
  starts_.push_back(text_.size());
  text_ += line;
}

std::string_view MemoLines::Line(std::size_t index) const {
  if (index >= starts_.size()) return {};
  // Lines are stored with no separators: each ends where the next begins, and the last ends at the
  // end of text_.
  const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : text_.size();
  return std::string_view(text_).substr(starts_[index], end - starts_[index]);
}

void LineWidths::SetAdvances(const std::array<double, 256>& advance, const MemoLines& lines) {
  advance_ = advance;
  widestAdvance_ = *std::max_element(advance_.begin(), advance_.end());
  Measure(lines, 0);
}

double LineWidths::Width(std::string_view text) const {
  double width = 0;
  for (const char c : text) width += Advance(c);
  return width;
}

void LineWidths::Measure(const MemoLines& lines, std::size_t first) {
  // The widest starts over only when measuring from the first line; a later first keeps the widest
  // of the earlier lines.
  if (first == 0) widest_ = 0;
  for (std::size_t i = first; i < lines.Count(); ++i) {
    // Only a line with enough characters can be wider than the widest so far.
    const std::string_view line = lines.Line(i);
    // With a widest advance of 8, a 3-character line is at most 24 wide, so beside a widest of 30
    // its width is never summed.
    if (static_cast<double>(line.size()) * widestAdvance_ > widest_) widest_ = std::max(widest_, Width(line));
  }
}

}  // namespace platform

namespace {

platform::NativeMemo& Shown(TMemo* memo) { return static_cast<platform::NativeMemo&>(memo->Native()); }

}  // namespace

void TStrings::Clear() {
  memo_->lines_->Clear();
  Shown(memo_).LinesCleared();
}

void TStrings::Add(std::string_view line) {
  // The count before adding is the index of the first new line, however many lines a feed inside
  // the text makes.
  const std::size_t first = memo_->lines_->Count();
  memo_->lines_->Add(line);
  Shown(memo_).LinesAdded(first);
}

std::size_t TStrings::Count() const { return memo_->lines_->Count(); }

std::string TStrings::Strings(std::size_t index) const { return std::string(memo_->lines_->Line(index)); }

TMemo::TMemo(TForm* owner) : TMemo(owner, std::make_unique<platform::MemoLines>()) {}

// The native side gets the lines' raw pointer before lines_ takes them over; moving the unique_ptr
// keeps the same object.
TMemo::TMemo(TForm* owner, std::unique_ptr<platform::MemoLines> lines)
    : TControl(owner, platform::MakeMemo(owner, lines.get())), lines_(std::move(lines)), strings_(this) {}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  Shown(this).ApplyScrollBars(scrollBars == ssHorizontal || scrollBars == ssBoth,
                              scrollBars == ssVertical || scrollBars == ssBoth);
}
