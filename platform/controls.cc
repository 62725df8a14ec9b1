// The standard controls' state and rules; the native side shows them.
#include "platform/controls.h"

#include <algorithm>
#include <limits>

#include "base/cp1251.h"
#include "base/tick_count.h"
#include "platform/native.h"

// --- TLabel --------------------------------------------------------------------

TLabel::TLabel(TForm* owner) : TControl(owner, platform::MakeLabel(owner)) {
  Shown().ApplyAlignment(alignment_, layout_);
}

platform::NativeLabel& TLabel::Shown() const { return static_cast<platform::NativeLabel&>(Native()); }

void TLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  Shown().ApplyCaption(caption);
  AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Shown().ApplyAlignment(alignment_, layout_);
}

void TLabel::SetLayout(TTextLayout layout) {
  layout_ = layout;
  Shown().ApplyAlignment(alignment_, layout_);
}

void TLabel::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  Shown().ApplyWordWrap(wordWrap);
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!autoSize_) return;
  // With word wrap only the height follows the text.
  const platform::Extent extent = Shown().TextExtent(wordWrap_, Width());
  SetBounds(Left(), Top(), wordWrap_ ? Width() : extent.width, extent.height);
}

// --- TButton -------------------------------------------------------------------

TButton::TButton(TForm* owner) : TControl(owner, platform::MakeButton(owner)) {
  Shown().clicked = [this] { platform::RunHandler([this] { Click(); }); };
}

platform::NativeButton& TButton::Shown() const { return static_cast<platform::NativeButton&>(Native()); }

void TButton::SetCaption(std::string_view caption) {
  caption_ = caption;
  Shown().ApplyCaption(caption);
}

void TButton::Click() {
  if (OnClick) OnClick();
}

// --- TEdit ---------------------------------------------------------------------

TEdit::TEdit(TForm* owner) : TControl(owner, platform::MakeEdit(owner)) {
  platform::NativeEdit& shown = Shown();
  shown.ApplyMaxLength(0);
  shown.typed = [this](char32_t typed) { return Typed(typed); };
  shown.admit = [this](std::u32string_view text, std::size_t cursor) {
    platform::AdmittedText admitted;
    admitted.cursor = cursor;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = cp1251::FromUnicode(text[i]);
      if (!byte) {
        ++admitted.dropped;
        if (i < cursor) --admitted.cursor;
        continue;
      }
      admitted.text += static_cast<char>(charCase_ == ecUpperCase ? cp1251::UpperByte(*byte) : *byte);
    }
    // The user learns that some of it did not go in.
    if (admitted.dropped > 0) Application->Beep();
    return admitted;
  };
}

platform::NativeEdit& TEdit::Shown() const { return static_cast<platform::NativeEdit&>(Native()); }

char TEdit::Typed(char32_t typed) {
  const auto byte = cp1251::FromUnicode(typed);
  if (!byte) return 0;  // the field shows only what the program can read
  char key = static_cast<char>(*byte);
  if (OnKeyPress) platform::RunHandler([&] { OnKeyPress(key); });
  if (key != 0 && charCase_ == ecUpperCase)
    key = static_cast<char>(cp1251::UpperByte(static_cast<unsigned char>(key)));
  return key;
}

void TEdit::SetText(std::string_view text) {
  std::string shown = charCase_ == ecUpperCase ? cp1251::UpperCase(text) : std::string(text);
  if (maxLength_ > 0 && shown.size() > static_cast<std::size_t>(maxLength_))
    shown.resize(static_cast<std::size_t>(maxLength_));
  Shown().ApplyText(shown);
}

std::string TEdit::Text() const { return Shown().Text(); }

void TEdit::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  if (charCase == ecUpperCase) SetText(Text());
}

void TEdit::SetMaxLength(int maxLength) {
  maxLength_ = std::max(maxLength, 0);
  Shown().ApplyMaxLength(maxLength_);
}

void TEdit::SetAlignment(TAlignment alignment) { Shown().ApplyAlignment(alignment, hint_); }

void TEdit::SetColor(TColor color) { Shown().ApplyColor(color); }

void TEdit::SetTextHint(std::string_view hint) {
  hint_ = hint;
  Shown().ApplyHint(hint);
}

// --- TProgressBar --------------------------------------------------------------

namespace {

// Moving a bar on screen costs a repaint; a scan reports progress thousands
// of times a second, and no screen shows more than one frame in this time.
constexpr std::int64_t kFrameMs = 15;

}  // namespace

TProgressBar::TProgressBar(TForm* owner) : TControl(owner, platform::MakeProgressBar(owner)) {
  Shown().due = [this] { ShowPosition(); };
  ShowRange();
}

platform::NativeProgressBar& TProgressBar::Shown() const {
  return static_cast<platform::NativeProgressBar&>(Native());
}

void TProgressBar::SetMin(std::int64_t min) {
  min_ = min;
  position_ = std::clamp(position_, min_, std::max(min_, max_));
  ShowRange();
}

void TProgressBar::SetMax(std::int64_t max) {
  max_ = max;
  position_ = std::clamp(position_, min_, std::max(min_, max_));
  ShowRange();
}

void TProgressBar::SetPosition(std::int64_t position) {
  position_ = std::clamp(position, min_, std::max(min_, max_));
  // The ends show at once; a move within a frame of the last one shows when
  // the frame is over, unless a later move shows first.
  if (position_ == min_ || position_ == max_ || TickCountMs() - shownAtMs_ >= kFrameMs) {
    ShowPosition();
  } else {
    Shown().CallLater(static_cast<int>(kFrameMs));
  }
}

void TProgressBar::ShowRange() {
  // An int range holds the span scaled down by a power of two; an empty span
  // gets a range of 1 (0..0 would show a busy indicator on some systems).
  const std::uint64_t span =
      max_ > min_ ? static_cast<std::uint64_t>(max_) - static_cast<std::uint64_t>(min_) : 0;
  shift_ = 0;
  while ((span >> shift_) > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) ++shift_;
  Shown().ApplyRange(span == 0 ? 1 : static_cast<int>(span >> shift_));
  ShowPosition();
}

void TProgressBar::ShowPosition() {
  Shown().CancelCall();
  const std::uint64_t offset = static_cast<std::uint64_t>(position_) - static_cast<std::uint64_t>(min_);
  Shown().ApplyValue(max_ > min_ ? static_cast<int>(offset >> shift_) : 0);
  shownAtMs_ = TickCountMs();
}
