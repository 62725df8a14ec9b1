// Controls that choose: a check box, a drop-down list, a list box.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms.h"

/// A check box with its caption.
class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TForm* owner);

  void SetCaption(std::string_view caption);
  bool Checked() const;
  /// Sets the mark without running OnClick.
  void SetChecked(bool checked);

  /// Runs when the user changes the mark.
  std::function<void()> OnClick;
};

/// A drop-down list of fixed choices (the VCL's csDropDownList).
class TComboBox : public TControl {
 public:
  explicit TComboBox(TForm* owner);

  void AddItem(std::string_view item);
  int ItemIndex() const;
  /// Chooses an item without running OnChange.
  void SetItemIndex(int index);

  /// Runs when the user chooses an item.
  std::function<void()> OnChange;
};

/// A list of lines of which the user chooses one.
class TListBox : public TControl {
 public:
  explicit TListBox(TForm* owner);

  void Clear();
  void AddItem(std::string_view item);
  int Count() const;
  std::string Item(int index) const;
  /// The chosen line, -1 for none.
  int ItemIndex() const;
  /// Chooses a line without running OnClick.
  void SetItemIndex(int index);

  /// Runs when the user chooses a line, with the mouse or the keys.
  std::function<void()> OnClick;
};
