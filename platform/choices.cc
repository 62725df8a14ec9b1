#include "platform/choices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/qt_text.h"

TCheckBox::TCheckBox(TForm* owner) : TControl(owner, new QCheckBox(owner->ClientArea())) {
  QObject::connect(CheckBox(), &QCheckBox::clicked, CheckBox(), [this] {
    if (OnClick) platform::RunHandler(OnClick);
  });
}

QCheckBox* TCheckBox::CheckBox() const { return static_cast<QCheckBox*>(Widget()); }

void TCheckBox::SetCaption(std::string_view caption) { CheckBox()->setText(platform::ToQString(caption)); }

bool TCheckBox::Checked() const { return CheckBox()->isChecked(); }

void TCheckBox::SetChecked(bool checked) { CheckBox()->setChecked(checked); }

// ---------------------------------------------------------------------------

TComboBox::TComboBox(TForm* owner) : TControl(owner, new QComboBox(owner->ClientArea())) {
  // activated: the user's choices only, not SetItemIndex.
  QObject::connect(ComboBox(), &QComboBox::activated, ComboBox(), [this] {
    if (OnChange) platform::RunHandler(OnChange);
  });
}

QComboBox* TComboBox::ComboBox() const { return static_cast<QComboBox*>(Widget()); }

void TComboBox::AddItem(std::string_view item) { ComboBox()->addItem(platform::ToQString(item)); }

int TComboBox::ItemIndex() const { return ComboBox()->currentIndex(); }

void TComboBox::SetItemIndex(int index) { ComboBox()->setCurrentIndex(index); }

// ---------------------------------------------------------------------------

TListBox::TListBox(TForm* owner) : TControl(owner, new QListWidget(owner->ClientArea())) {
  ListWidget()->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(ListWidget(), &QListWidget::currentRowChanged, ListWidget(), [this] {
    if (OnClick) platform::RunHandler(OnClick);
  });
}

QListWidget* TListBox::ListWidget() const { return static_cast<QListWidget*>(Widget()); }

void TListBox::Clear() {
  const QSignalBlocker quiet(ListWidget());
  ListWidget()->clear();
}

void TListBox::AddItem(std::string_view item) { ListWidget()->addItem(platform::ToQString(item)); }

int TListBox::Count() const { return ListWidget()->count(); }

std::string TListBox::Item(int index) const {
  return platform::FromQString(ListWidget()->item(index)->text());
}

int TListBox::ItemIndex() const { return ListWidget()->currentRow(); }

void TListBox::SetItemIndex(int index) {
  const QSignalBlocker quiet(ListWidget());
  ListWidget()->setCurrentRow(index);
}
