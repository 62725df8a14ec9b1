#include "platform/choices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

using namespace platform::qt;

TCheckBox::TCheckBox(TForm* owner)
    : TControl(owner, std::make_unique<platform::NativeControl>(new QCheckBox(ClientArea(owner)))) {
  QObject::connect(CheckBox(this), &QCheckBox::clicked, CheckBox(this), [this] {
    if (OnClick) platform::RunHandler(OnClick);
  });
}

void TCheckBox::SetCaption(std::string_view caption) {
  CheckBox(this)->setText(platform::ToQString(caption));
}

bool TCheckBox::Checked() const { return CheckBox(this)->isChecked(); }

void TCheckBox::SetChecked(bool checked) { CheckBox(this)->setChecked(checked); }

// ---------------------------------------------------------------------------

TComboBox::TComboBox(TForm* owner)
    : TControl(owner, std::make_unique<platform::NativeControl>(new QComboBox(ClientArea(owner)))) {
  // activated: the user's choices only, not SetItemIndex.
  QObject::connect(ComboBox(this), &QComboBox::activated, ComboBox(this), [this] {
    if (OnChange) platform::RunHandler(OnChange);
  });
}

void TComboBox::AddItem(std::string_view item) { ComboBox(this)->addItem(platform::ToQString(item)); }

int TComboBox::ItemIndex() const { return ComboBox(this)->currentIndex(); }

void TComboBox::SetItemIndex(int index) { ComboBox(this)->setCurrentIndex(index); }

// ---------------------------------------------------------------------------

TListBox::TListBox(TForm* owner)
    : TControl(owner, std::make_unique<platform::NativeControl>(new QListWidget(ClientArea(owner)))) {
  ListWidget(this)->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(ListWidget(this), &QListWidget::currentRowChanged, ListWidget(this), [this] {
    if (OnClick) platform::RunHandler(OnClick);
  });
}

void TListBox::Clear() {
  const QSignalBlocker quiet(ListWidget(this));
  ListWidget(this)->clear();
}

void TListBox::AddItem(std::string_view item) { ListWidget(this)->addItem(platform::ToQString(item)); }

int TListBox::Count() const { return ListWidget(this)->count(); }

std::string TListBox::Item(int index) const {
  return platform::FromQString(ListWidget(this)->item(index)->text());
}

int TListBox::ItemIndex() const { return ListWidget(this)->currentRow(); }

void TListBox::SetItemIndex(int index) {
  const QSignalBlocker quiet(ListWidget(this));
  ListWidget(this)->setCurrentRow(index);
}
