// The standard controls: label, button, one-line edit, progress bar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

/// A text on a form.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm* owner);

  void SetCaption(std::string_view caption);
  std::string Caption() const;

  void SetAlignment(TAlignment alignment);
  void SetLayout(TTextLayout layout);
  void SetWordWrap(bool wordWrap);

  /// On (the default): the label takes the size of its text; with word wrap
  /// only its height follows. Off: the label keeps its bounds.
  void SetAutoSize(bool autoSize);

 private:
  void ApplyAlignment();
  void AdjustSize();

  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool autoSize_ = true;
};

/// A push button. Enter or Space while it has the focus clicks it.
class TButton : public TControl {
 public:
  explicit TButton(TForm* owner);

  void SetCaption(std::string_view caption);
  std::string Caption() const;

  /// Performs a click as if the button were pressed: runs OnClick. An
  /// exception from OnClick reaches the caller.
  void Click();

  std::function<void()> OnClick;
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

  /// At most this many characters; 0: no limit.
  void SetMaxLength(int maxLength);
  void SetAlignment(TAlignment alignment);
  /// The background.
  void SetColor(TColor color);
  /// A text shown greyed while the edit is empty; never part of Text().
  void SetTextHint(std::string_view hint);
  std::string TextHint() const;

  /// Runs for each character typed, before it reaches the text, with the
  /// character in Windows-1251 (13 for Enter). The handler may change it; 0
  /// drops it. A character the code page lacks is refused before it.
  std::function<void(char& key)> OnKeyPress;

 private:
  TEditCharCase charCase_ = ecNormal;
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
  void ShowRange();
  void ShowPosition();

  std::int64_t min_ = 0;
  std::int64_t max_ = 100;
  std::int64_t position_ = 0;
};
