// The standard controls: label, button, one-line edit, progress bar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms.h"

namespace platform {
class NativeLabel;
class NativeButton;
class NativeEdit;
class NativeProgressBar;
}  // namespace platform

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

/// A text on a form.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm* owner);

  void SetCaption(std::string_view caption);
  const std::string& Caption() const { return caption_; }

  void SetAlignment(TAlignment alignment);
  void SetLayout(TTextLayout layout);
  void SetWordWrap(bool wordWrap);

  /// On (the default): the label takes the size of its text; with word wrap
  /// only its height follows. Off: the label keeps its bounds.
  void SetAutoSize(bool autoSize);

 private:
  platform::NativeLabel& Shown() const;
  void AdjustSize();

  std::string caption_;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool autoSize_ = true;
};

/// A push button. Enter or Space while it has the focus clicks it.
class TButton : public TControl {
 public:
  explicit TButton(TForm* owner);

  void SetCaption(std::string_view caption);
  const std::string& Caption() const { return caption_; }

  /// Performs a click as if the button were pressed: runs OnClick. An
  /// exception from OnClick reaches the caller.
  void Click();

  std::function<void()> OnClick;

 private:
  platform::NativeButton& Shown() const;

  std::string caption_;
};

enum TEditCharCase { ecNormal, ecUpperCase };

/// A colour as the VCL writes it, 0x00BBGGRR; clWindow is the style's own.
using TColor = std::uint32_t;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clAqua = 0x00FFFF00;

/// A one-line text entry.
class TEdit : public TControl {
 public:
  explicit TEdit(TForm* owner);

  void SetText(std::string_view text);
  /// The text. The user cannot type or paste a character Windows-1251
  /// lacks, so it is exactly what the field shows.
  std::string Text() const;

  /// ecUpperCase: letters become capitals as they are typed or pasted
  /// (Windows-1251 rules); the cursor stays where it is.
  void SetCharCase(TEditCharCase charCase);
  TEditCharCase CharCase() const { return charCase_; }

  /// At most this many characters, typed, pasted or set; 0: no limit.
  void SetMaxLength(int maxLength);
  int MaxLength() const { return maxLength_; }
  void SetAlignment(TAlignment alignment);
  /// The background.
  void SetColor(TColor color);
  /// A text shown greyed while the edit is empty; never part of Text().
  void SetTextHint(std::string_view hint);
  const std::string& TextHint() const { return hint_; }

  /// Runs for each character typed, before it reaches the text, with the
  /// character in Windows-1251 (13 for Enter, 8 for Backspace). The handler
  /// may change it; 0 drops it. A character the code page lacks is refused
  /// before it. A paste keeps the characters the code page has, in the
  /// entry's case, and beeps when it had others.
  std::function<void(char& key)> OnKeyPress;

 private:
  platform::NativeEdit& Shown() const;
  char Typed(char32_t typed);

  TEditCharCase charCase_ = ecNormal;
  int maxLength_ = 0;
  std::string hint_;
};

/// A progress bar over a 64-bit range. The bar always runs from empty at
/// Min to full at Max, however large the range; an empty range (Max <= Min)
/// shows an empty bar.
class TProgressBar : public TControl {
 public:
  explicit TProgressBar(TForm* owner);

  void SetMin(std::int64_t min);
  void SetMax(std::int64_t max);
  /// Kept within Min..Max.
  void SetPosition(std::int64_t position);

  std::int64_t Min() const { return min_; }
  std::int64_t Max() const { return max_; }
  std::int64_t Position() const { return position_; }

 private:
  platform::NativeProgressBar& Shown() const;
  void ShowRange();
  void ShowPosition();

  std::int64_t min_ = 0;
  std::int64_t max_ = 100;
  std::int64_t position_ = 0;
  int shift_ = 0;               // the shown range holds (value - min) >> shift
  std::int64_t shownAtMs_ = 0;  // when the bar last moved on screen
};
