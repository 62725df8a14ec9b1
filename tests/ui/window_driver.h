// What a window test does to the windows, the same on every backend: type
// into an entry, press a key or a button, choose a menu command, read a
// list, answer the message boxes and the file dialog. Each backend of the form layer has its own
// implementation (Qt: qt_window_driver.cc; Windows: win32_window_driver.cc),
// which goes through the toolkit's own input, as a user's keys and clicks do.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/choices.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/memo.h"
#include "platform/menus.h"
#include "platform/paint_box.h"

namespace window_driver {

/// Types Windows-1251 text into the control (an entry, at its cursor), key by key.
void Type(TControl* control, std::string_view text);
/// Types UTF-8 text so, characters Windows-1251 lacks too.
void TypeUtf8(TControl* control, const std::string& utf8);
/// Pastes UTF-8 text into the entry at its cursor, as Ctrl+V does.
void Paste(TEdit* edit, const std::string& utf8);
/// Empties the entry as the keys would (select all, delete).
void Clear(TEdit* edit);
/// Puts the entry's cursor before its character `position`, as a click there does.
void PlaceCursor(TEdit* edit, int position);
/// Where the entry's cursor is: the number of characters before it.
int CursorPosition(const TEdit* edit);
/// Where the entry shows its first character: pixels from its left edge.
int TextStart(const TEdit* edit);

/// The keys the tests press.
enum class Key {
  Enter,        ///< the main keyboard's
  KeypadEnter,  ///< the numeric keypad's
  Tab,
  Right,  ///< the arrow
  Escape,
  Down,  ///< the arrow
  Backspace,
};
/// Gives the control the focus and presses the key.
void Press(TControl* control, Key key);
/// Whether the control has the keyboard focus of its window.
bool Focused(const TControl* control);

/// Clicks the button with the mouse.
void Click(TButton* button);
/// Clicks the control with the left mouse button at (x, y) of its own.
void ClickAt(TControl* control, int x, int y);
/// The colour the control shows at (x, y) of its own, once drawn.
TColor ShownColor(const TControl* control, int x, int y);
/// Changes the check box's mark as Space does while it has the focus.
void Toggle(TCheckBox* box);
/// Chooses the item of the drop-down list with the arrow keys, pressed as
/// many times as items lie between.
void Choose(TComboBox* box, int index);
/// Chooses the line of the list box with the mouse.
void Choose(TListBox* list, int index);
/// Chooses a command of the form's menu through the menu, as a user does:
/// a disabled command does nothing.
void Choose(TMenuItem* command);
/// The captions of the menu bar's menus, left to right, as shown.
std::vector<std::string> MenuTexts(const TMainMenu* bar);
/// The captions of a menu's commands, top to bottom, as shown.
std::vector<std::string> MenuTexts(const TMenuItem* menu);
/// Closes the window as its title bar's close button does.
void CloseByTitleBar(TForm* form);
/// Makes the window this many pixels wider and higher, as dragging its
/// corner does.
void ResizeBy(TForm* form, int wider, int higher);
/// A control's place and size as shown, in the pixels of the layout.
struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Bounds&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << '(' << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ')';
  }
};
Bounds ShownBounds(const TControl* control);
/// The lines the list shows.
std::vector<std::string> ListLines(const TMemo* memo);
std::vector<std::string> ListLines(const TListBox* list);
/// The maximum of the bar as its control holds it (a count of the steps
/// it can show).
std::int64_t ShownMaximum(const TProgressBar* bar);
/// The position the bar's control shows, in the steps of ShownMaximum.
std::int64_t ShownPosition(const TProgressBar* bar);
/// The mouse cursor the application shows over its windows.
TCursor ShownCursor();
/// Whether the window system has `form` owned by `owner`'s window (kept
/// above it, a dialog of it).
bool OwnedBy(const TForm* form, const TForm* owner);
/// Runs the events waiting.
void ProcessEvents();
/// Runs the application's message loop (Application->Run) with `during`
/// called from it; false when the loop did not end within 10 s (it is then
/// ended, so that the test fails instead of hanging).
bool RunApplication(const std::function<void()>& during);

/// A dialog as shown: its title, a message box's text (Windows-1251) and
/// how many buttons it has; for a file dialog only the title.
struct SeenBox {
  std::string title;
  std::string text;
  int buttons = 0;
};

/// What the test does in a dialog the code under test opens.
struct Answer {
  enum class Kind { Button, OpenFile, CancelFile };
  /// In a message box, presses the button.
  Answer(TMsgResult button) : kind(Kind::Button), button(button) {}  // NOLINT: a button is an answer
  /// In a file dialog, types the name (UTF-8, in the folder the dialog
  /// shows) and confirms it.
  static Answer OpenFile(std::string utf8Name) { return {Kind::OpenFile, std::move(utf8Name)}; }
  /// In a file dialog, presses Cancel.
  static Answer CancelFile() { return {Kind::CancelFile, {}}; }

  Kind kind;
  TMsgResult button = TMsgResult::Ok;
  std::string file;

 private:
  Answer(Kind kind, std::string file) : kind(kind), file(std::move(file)) {}
};

/// Answers the dialogs the code under test opens, in order, as given; one
/// beyond them is closed (and counted) so that the test fails instead of
/// hanging.
class DialogAnswers {
 public:
  explicit DialogAnswers(std::vector<Answer> answers);
  ~DialogAnswers();
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;

  const std::vector<SeenBox>& Seen() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace window_driver
