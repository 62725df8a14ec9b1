// The controls that choose: their state and rules; the native side shows them.
#include "platform/choices.h"

#include "platform/native.h"

namespace {

/// An index within `count` items, else -1 (none).
int Within(int index, std::size_t count) {
  // The unsigned comparison runs only after the sign test, so a negative index never wraps into
  // range.
  return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

}  // namespace

// --- TCheckBox -------------------------------------------------------------------

TCheckBox::TCheckBox(TForm* owner) : TControl(owner, platform::MakeCheckBox(owner)) {
  // The mark is stored before OnClick runs, so the handler already reads the new state through
  // Checked().
  Shown().clicked = [this](bool checked) {
    checked_ = checked;
    platform::RunHandler(OnClick);
  };
}

platform::NativeCheckBox& TCheckBox::Shown() const {
  // The constructor built this control with MakeCheckBox, and this cast relies on that.
  return static_cast<platform::NativeCheckBox&>(Native());
}

void TCheckBox::SetCaption(std::string_view caption) {
  // The caption is kept here so Caption() answers without asking the native side.
  caption_ = caption;
  Shown().ApplyCaption(caption);
}

void TCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  Shown().ApplyChecked(checked);
}

// --- TComboBox -------------------------------------------------------------------

TComboBox::TComboBox(TForm* owner) : TControl(owner, platform::MakeComboBox(owner)) {
  Shown().chosen = [this](int index) {
    // An index beyond items_ becomes -1, so ItemIndex() only ever names an existing item.
    itemIndex_ = Within(index, items_.size());
    platform::RunHandler(OnChange);
  };
}

platform::NativeChoice& TComboBox::Shown() const { return static_cast<platform::NativeChoice&>(Native()); }

void TComboBox::AddItem(std::string_view item) {
  items_.emplace_back(item);
  Shown().AppendItem(item);
  // A drop-down list of fixed choices always shows one once it has any.
  if (itemIndex_ < 0) SetItemIndex(0);
}

void TComboBox::SetItemIndex(int index) {
  itemIndex_ = Within(index, items_.size());
  // The native side gets the checked value, so it and itemIndex_ agree: SetItemIndex(5) with two
  // items shows none.
  Shown().ApplyItemIndex(itemIndex_);
}

// --- TListBox --------------------------------------------------------------------

TListBox::TListBox(TForm* owner) : TControl(owner, platform::MakeListBox(owner)) {
  Shown().chosen = [this](int index) {
    itemIndex_ = Within(index, items_.size());
    platform::RunHandler(OnClick);
  };
}

platform::NativeChoice& TListBox::Shown() const { return static_cast<platform::NativeChoice&>(Native()); }

void TListBox::Clear() {
  items_.clear();
  // With no lines left, the choice goes back to none, so no old index points past the emptied
  // items_.
  itemIndex_ = -1;
  Shown().ClearItems();
}

void TListBox::AddItem(std::string_view item) {
  items_.emplace_back(item);
  // Unlike TComboBox::AddItem, adding a line leaves the choice as it is, so a list starts with
  // none chosen.
  Shown().AppendItem(item);
}

std::string TListBox::Item(int index) const {
  // Within gives -1 for any index outside the lines, so the index is read only after that check.
  return Within(index, items_.size()) >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
}

void TListBox::SetItemIndex(int index) {
  itemIndex_ = Within(index, items_.size());
  Shown().ApplyItemIndex(itemIndex_);
}
