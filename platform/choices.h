// Controls that choose: a check box, a drop-down list, a list box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms.h"

namespace platform {
class NativeCheckBox;
class NativeChoice;
}  // namespace platform

/// A check box with its caption.
class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TForm* owner);

  void SetCaption(std::string_view caption);
  const std::string& Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  /// Sets the mark without running OnClick.
  void SetChecked(bool checked);

  /// Runs when the user changes the mark.
  std::function<void()> OnClick;

 private:
  platform::NativeCheckBox& Shown() const;

  std::string caption_;
  bool checked_ = false;
};

/// A drop-down list of fixed choices (the VCL's csDropDownList).
class TComboBox : public TControl {
 public:
  explicit TComboBox(TForm* owner);

  void AddItem(std::string_view item);
  int Count() const { return static_cast<int>(items_.size()); }
  /// The chosen item, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  /// Chooses an item (-1 or one past the items: none) without running OnChange.
  void SetItemIndex(int index);

  /// Runs when the user chooses an item.
  std::function<void()> OnChange;

 private:
  platform::NativeChoice& Shown() const;

  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

/// A list of lines of which the user chooses one.
class TListBox : public TControl {
 public:
  explicit TListBox(TForm* owner);

  void Clear();
  void AddItem(std::string_view item);
  int Count() const { return static_cast<int>(items_.size()); }
  /// The line; an empty one for an index outside the lines.
  std::string Item(int index) const;
  /// The chosen line, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  /// Chooses a line (-1 or one past the lines: none) without running OnClick.
  void SetItemIndex(int index);

  /// Runs when the user chooses a line, with the mouse or the keys.
  std::function<void()> OnClick;

 private:
  platform::NativeChoice& Shown() const;

  std::vector<std::string> items_;
  int itemIndex_ = -1;
};
