// The Qt side of the form layer: the classes that implement the native
// interfaces, and the widgets behind each control, menu and form, for the
// backend itself and for tests about Qt itself. Only the Qt backend and
// Qt-only tests include this.
#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

#include "platform/choices.h"
#include "platform/memo.h"
#include "platform/menus.h"
#include "platform/native.h"

namespace platform::qt {

/// What every control of this backend has: its widget, a child of the
/// form's client area (which deletes it).
class WidgetHolder {
 public:
  explicit WidgetHolder(QWidget* widget) : widget_(widget) {}
  virtual ~WidgetHolder() = default;
  QWidget* Widget() const { return widget_; }

 private:
  QWidget* widget_;
};

/// A native interface's common part done on a widget.
template <class Interface>
class Widgeted : public Interface, public WidgetHolder {
 public:
  explicit Widgeted(QWidget* widget) : WidgetHolder(widget) {}

  void ApplyBounds(int left, int top, int width, int height) override {
    Widget()->setGeometry(left, top, width, height);
  }
  void ApplyVisible(bool visible) override { Widget()->setVisible(visible); }
  void ApplyEnabled(bool enabled) override { Widget()->setEnabled(enabled); }
  void Focus() override { Widget()->setFocus(Qt::OtherFocusReason); }
  bool TakesFocus() const override { return (Widget()->focusPolicy() & Qt::TabFocus) != 0; }
};

/// A menu bar (bar), a menu on it (action and menu) or a command (action).
/// The form's window owns them all.
struct QtMenu : NativeMenu {
  void ApplyEnabled(bool enabled) override { action->setEnabled(enabled); }

  QMenuBar* bar = nullptr;
  QAction* action = nullptr;
  QMenu* menu = nullptr;  // the menu that drops down from the item, once it has commands
};

/// A form's window: a main window whose central widget is the client area.
class FormWindow : public QMainWindow, public TForm::Window {
 public:
  FormWindow(TForm* form, QWidget* parent);
  ~FormWindow() override;

  void ApplyCaption(std::string_view caption) override;
  void Place(int left, int top, int clientWidth, int clientHeight) override;
  int ClientWidth() const override { return centralWidget()->width(); }
  int ClientHeight() const override { return centralWidget()->height(); }
  void ApplyMenu(NativeMenu* bar) override;
  void ApplyTabOrder(const std::vector<NativeControl*>& order, NativeControl* first) override;
  void ApplyVisible(bool visible) override { setVisible(visible); }
  bool Shown() const override { return isVisible(); }
  void ApplyEnabled(bool enabled) override { setEnabled(enabled); }
  void Activate(NativeControl* first) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm* form_;
};

inline QWidget* Widget(const NativeControl& control) {
  return dynamic_cast<const WidgetHolder&>(control).Widget();
}
inline QWidget* Widget(const TControl* control) { return Widget(control->Native()); }
inline FormWindow* Widget(const TForm* form) { return static_cast<FormWindow*>(form->Native()); }
inline QWidget* ClientArea(const TForm* form) {
  return form->Native() != nullptr ? Widget(form)->centralWidget() : nullptr;
}
inline const QtMenu& MenuOf(const TMainMenu* menu) { return static_cast<const QtMenu&>(menu->Native()); }
inline const QtMenu& MenuOf(const TMenuItem* item) { return static_cast<const QtMenu&>(item->Native()); }
inline QMenuBar* Widget(const TMainMenu* menu) { return MenuOf(menu).bar; }
inline QAction* Action(const TMenuItem* item) { return MenuOf(item).action; }
/// The menu that drops down from the item (made when a command is added).
inline QMenu* Menu(const TMenuItem* item) { return MenuOf(item).menu; }

inline QLabel* Label(const TLabel* label) { return static_cast<QLabel*>(Widget(label)); }
inline QPushButton* Button(const TButton* button) { return static_cast<QPushButton*>(Widget(button)); }
inline QLineEdit* Edit(const TEdit* edit) { return static_cast<QLineEdit*>(Widget(edit)); }
inline QProgressBar* Bar(const TProgressBar* bar) { return static_cast<QProgressBar*>(Widget(bar)); }
inline QAbstractScrollArea* View(const TMemo* memo) {
  return static_cast<QAbstractScrollArea*>(Widget(memo));
}
inline QCheckBox* CheckBox(const TCheckBox* box) { return static_cast<QCheckBox*>(Widget(box)); }
inline QComboBox* ComboBox(const TComboBox* box) { return static_cast<QComboBox*>(Widget(box)); }
inline QListWidget* ListWidget(const TListBox* list) { return static_cast<QListWidget*>(Widget(list)); }

}  // namespace platform::qt
