// The controls that choose, on Qt: a check box, a drop-down list, a list box.
#include <QSignalBlocker>

#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

struct QtCheckBox : qt::Widgeted<NativeCheckBox> {
  explicit QtCheckBox(QCheckBox* box) : Widgeted(box), box(box) {
    // QCheckBox::clicked comes from the user only, not from setChecked, so ApplyChecked does not
    // report back through `clicked`.
    QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
      if (clicked) clicked(checked);
    });
  }

  void ApplyCaption(std::string_view caption) override { box->setText(ToQString(caption)); }
  void ApplyChecked(bool checked) override { box->setChecked(checked); }

  QCheckBox* box;
};

struct QtComboBox : qt::Widgeted<NativeChoice> {
  explicit QtComboBox(QComboBox* box) : Widgeted(box), box(box) {
    // activated: the user's choices only.
    QObject::connect(box, &QComboBox::activated, box, [this](int index) {
      if (chosen) chosen(index);
    });
  }

  void AppendItem(std::string_view item) override {
    // The box's signals are blocked while an item is added, so filling the list reports nothing.
    const QSignalBlocker quiet(box);
    box->addItem(ToQString(item));
  }
  void ClearItems() override {
    const QSignalBlocker quiet(box);
    box->clear();
  }
  // Left unblocked, since `activated` does not fire for setCurrentIndex; -1 leaves no item chosen.
  void ApplyItemIndex(int index) override { box->setCurrentIndex(index); }

  QComboBox* box;
};

struct QtListBox : qt::Widgeted<NativeChoice> {
  explicit QtListBox(QListWidget* list) : Widgeted(list), list(list) {
    // Only one row can be selected, as NativeChoice has one chosen index.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // currentRowChanged fires for changes the program makes as well as the user's, which is why
    // the three methods below block the list's signals while they run.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
      if (chosen) chosen(row);
    });
  }

  // What the program does to the list is no choice of the user's.
  void AppendItem(std::string_view item) override {
    const QSignalBlocker quiet(list);
    list->addItem(ToQString(item));
  }
  void ClearItems() override {
    const QSignalBlocker quiet(list);
    list->clear();
  }
  void ApplyItemIndex(int index) override {
    const QSignalBlocker quiet(list);
    // Without the blocker, setting the row would come back through `chosen` as though the user had
    // picked it.
    list->setCurrentRow(index);
  }

  QListWidget* list;
};

}  // namespace

// The check box is made a child of the form's client area.
std::unique_ptr<NativeCheckBox> MakeCheckBox(TForm* owner) {
  return std::make_unique<QtCheckBox>(new QCheckBox(qt::ClientArea(owner)));
}

std::unique_ptr<NativeChoice> MakeComboBox(TForm* owner) {
  return std::make_unique<QtComboBox>(new QComboBox(qt::ClientArea(owner)));
}

std::unique_ptr<NativeChoice> MakeListBox(TForm* owner) {
  return std::make_unique<QtListBox>(new QListWidget(qt::ClientArea(owner)));
}

}  // namespace platform
