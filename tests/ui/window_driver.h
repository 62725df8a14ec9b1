// What a window test does to the windows, the same on every backend: type
// into an entry, press a key or a button, choose a menu command, read a
// list, answer the message boxes and the file dialog. Each backend of the form layer has its own
// implementation (Qt: qt_window_driver.cc; Windows: win32_window_driver.cc),
// which goes through the toolkit's own input, as a user's keys and clicks do.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/memo.h"
#include "platform/menus.h"

namespace window_driver {

/// Types Windows-1251 text into the entry, key by key, at its cursor.
void Type(TEdit* edit, std::string_view text);
/// Empties the entry as the keys would (select all, delete).
void Clear(TEdit* edit);
/// Puts the entry's cursor before its character `position`, as a click there does.
void PlaceCursor(TEdit* edit, int position);
/// Where the entry's cursor is: the number of characters before it.
int CursorPosition(const TEdit* edit);

/// The keys the tests press.
enum class Key {
  Enter,        ///< the main keyboard's
  KeypadEnter,  ///< the numeric keypad's
  Tab,
};
/// Gives the control the focus and presses the key.
void Press(TControl* control, Key key);
/// Whether the control has the keyboard focus of its window.
bool Focused(const TControl* control);

/// Clicks the button with the mouse.
void Click(TButton* button);
/// Chooses a command of the form's menu.
void Choose(TMenuItem* command);
/// The captions of the menu bar's menus, left to right, as shown.
std::vector<std::string> MenuTexts(const TMainMenu* bar);
/// The captions of a menu's commands, top to bottom, as shown.
std::vector<std::string> MenuTexts(const TMenuItem* menu);
/// Closes the window as its title bar's close button does.
void CloseByTitleBar(TForm* form);
/// The lines the list shows.
std::vector<std::string> ListLines(const TMemo* memo);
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
