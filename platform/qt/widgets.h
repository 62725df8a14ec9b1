// The Qt side of the form layer: what stands behind a control, a menu, a
// form and the application, and the widgets behind each, for the layer
// itself and for tests about Qt itself. Only the Qt backend and Qt-only
// tests include this.
#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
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
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/memo.h"
#include "platform/menus.h"

namespace platform {

class NativeApplication : public QApplication {
 public:
  using QApplication::QApplication;
};

/// A control's widget, a child of its form's client area (which deletes it).
class NativeControl {
 public:
  explicit NativeControl(QWidget* widget) : widget_(widget) {}
  virtual ~NativeControl() = default;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  QWidget* Widget() const { return widget_; }

 private:
  QWidget* widget_;
};

/// A menu bar (bar), a menu on it (action and menu) or a command (action).
/// The form's window owns them all.
struct NativeMenu {
  QMenuBar* bar = nullptr;
  QAction* action = nullptr;
  QMenu* menu = nullptr;  // the menu that drops down from the item, once it has commands
};

}  // namespace platform

/// A form's window: a main window whose central widget is the client area.
class TForm::Window : public QMainWindow {
 public:
  Window(TForm* form, QWidget* parent);
  ~Window() override;

  /// The form ends before its window: nothing more is reported to it.
  void Detach() { form_ = nullptr; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm* form_;
};

namespace platform::qt {

inline QWidget* Widget(const TControl* control) { return control->Native().Widget(); }
inline QMainWindow* Widget(const TForm* form) { return form->Native(); }
inline QWidget* ClientArea(const TForm* form) {
  return form->Native() != nullptr ? form->Native()->centralWidget() : nullptr;
}
inline QMenuBar* Widget(const TMainMenu* menu) { return menu->Native().bar; }
inline QAction* Action(const TMenuItem* item) { return item->Native().action; }
/// The menu that drops down from the item (made when a command is added).
inline QMenu* Menu(const TMenuItem* item) { return item->Native().menu; }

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
