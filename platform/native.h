// The seam of the form layer: what a backend does for each kind of control,
// for a form and for the application. The T* classes (platform/*.cc) keep
// every state and rule and call these to show them; a backend
// (platform/qt/, platform/win32/) derives one class per interface and
// defines the factory functions at the end. Events come back through the
// std::function members, which the T* class sets and the backend calls.
//
// Sizes and places are pixels of the layout the program was made for;
// texts are Windows-1251.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/memo_lines.h"
#include "platform/paint_box.h"

namespace platform {

/// What every control's native side does.
class NativeControl {
 public:
  NativeControl() = default;
  virtual ~NativeControl() = default;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  virtual void ApplyBounds(int left, int top, int width, int height) = 0;
  virtual void ApplyVisible(bool visible) = 0;
  virtual void ApplyEnabled(bool enabled) = 0;
  virtual void Focus() = 0;
  /// Whether Tab stops on it (a label never takes the focus).
  virtual bool TakesFocus() const = 0;
};

/// The size a text takes.
struct Extent {
  int width = 0;
  int height = 0;
};

class NativeLabel : public NativeControl {
 public:
  virtual void ApplyCaption(std::string_view caption) = 0;
  virtual void ApplyAlignment(TAlignment alignment, TTextLayout layout) = 0;
  virtual void ApplyWordWrap(bool wordWrap) = 0;
  /// The caption's size: on one line, or wrapped at `width` with word wrap.
  virtual Extent TextExtent(bool wordWrap, int width) const = 0;
};

class NativeButton : public NativeControl {
 public:
  virtual void ApplyCaption(std::string_view caption) = 0;
  /// The user clicked it.
  std::function<void()> clicked;
};

/// A text on its way into an entry, as the entry's rules leave it.
struct AdmittedText {
  std::string text;         // Windows-1251
  std::size_t dropped = 0;  // characters the code page lacks, left out
  std::size_t cursor = 0;   // where the cursor goes, in characters
};

class NativeEdit : public NativeControl {
 public:
  /// The text is the user's to change: the entry holds it.
  virtual std::string Text() const = 0;
  virtual void ApplyText(std::string_view text) = 0;
  /// 0: no limit.
  virtual void ApplyMaxLength(int maxLength) = 0;
  /// `hint` is the one the entry shows, for a toolkit that makes the
  /// control anew to change its alignment.
  virtual void ApplyAlignment(TAlignment alignment, std::string_view hint) = 0;
  virtual void ApplyColor(TColor color) = 0;
  virtual void ApplyHint(std::string_view hint) = 0;

  /// A character typed: returns the character that reaches the text, 0 for
  /// none (13 for Enter, which the entry answers itself).
  std::function<char(char32_t typed)> typed;
  /// Text pasted, dropped or otherwise put in (the whole new text, with the
  /// cursor in it): what the entry then holds.
  std::function<AdmittedText(std::u32string_view text, std::size_t cursor)> admit;
};

class NativeProgressBar : public NativeControl {
 public:
  /// The bar runs over 0..max.
  virtual void ApplyRange(int max) = 0;
  /// Shows `value` now.
  virtual void ApplyValue(int value) = 0;
  /// Calls `due` once after `ms` milliseconds (a call pending stays pending).
  virtual void CallLater(int ms) = 0;
  virtual void CancelCall() = 0;
  std::function<void()> due;
};

class NativeMemo : public NativeControl {
 public:
  /// The lines from `first` on are new; all lines when `first` is 0.
  virtual void LinesAdded(std::size_t first) = 0;
  virtual void LinesCleared() = 0;
  virtual void ApplyScrollBars(bool horizontal, bool vertical) = 0;
};

class NativeCheckBox : public NativeControl {
 public:
  virtual void ApplyCaption(std::string_view caption) = 0;
  virtual void ApplyChecked(bool checked) = 0;
  /// The user changed the mark.
  std::function<void(bool checked)> clicked;
};

/// A drop-down list and a list box: lines of which one is chosen.
class NativeChoice : public NativeControl {
 public:
  virtual void AppendItem(std::string_view item) = 0;
  virtual void ClearItems() = 0;
  /// -1: none.
  virtual void ApplyItemIndex(int index) = 0;
  /// The user chose the line.
  std::function<void(int index)> chosen;
};

/// What a paint box draws on while it paints.
class NativeCanvas {
 public:
  virtual ~NativeCanvas() = default;
  virtual void Fill(int left, int top, int right, int bottom, TColor color) = 0;
  virtual void Text(int x, int y, std::string_view text, TColor color) = 0;
  virtual Extent Measure(std::string_view text) const = 0;
};

class NativePaintBox : public NativeControl {
 public:
  /// Paints the control again soon, through `paint`.
  virtual void Invalidate() = 0;
  std::function<void(NativeCanvas& canvas)> paint;
  std::function<void(int x, int y)> mouseDown;
  std::function<void(TKey key)> keyPressed;
  std::function<void(char32_t typed)> typed;
};

/// A menu bar, a menu on it or a command in a menu.
class NativeMenu {
 public:
  NativeMenu() = default;
  virtual ~NativeMenu() = default;
  NativeMenu(const NativeMenu&) = delete;
  NativeMenu& operator=(const NativeMenu&) = delete;

  virtual void ApplyEnabled(bool enabled) = 0;
};

/// What the application's native side does.
class NativeApplication {
 public:
  virtual ~NativeApplication() = default;
  /// Makes the toolkit's own texts Russian, where it has any.
  virtual void SpeakRussian() = 0;
  /// Runs the message loop until Quit.
  virtual void Run() = 0;
  /// Ends the message loop if it runs.
  virtual void Quit() = 0;
  virtual TMsgResult MessageBox(std::string_view text, std::string_view caption, TMsgButtons buttons,
                                TMsgIcon icon) = 0;
  virtual void ApplyCursor(TCursor from, TCursor to) = 0;
  /// The system's warning sound.
  virtual void Beep() = 0;
};

// The factory: each backend defines these.
std::unique_ptr<NativeApplication> MakeApplication(int& argc, char** argv);
/// A form's window; `owner` (the main form's, or null) keeps it above.
TForm::Window* MakeWindow(TForm* form, TForm::Window* owner);
std::unique_ptr<NativeLabel> MakeLabel(TForm* owner);
std::unique_ptr<NativeButton> MakeButton(TForm* owner);
std::unique_ptr<NativeEdit> MakeEdit(TForm* owner);
std::unique_ptr<NativeProgressBar> MakeProgressBar(TForm* owner);
std::unique_ptr<NativeMemo> MakeMemo(TForm* owner, const MemoLines* lines);
std::unique_ptr<NativeCheckBox> MakeCheckBox(TForm* owner);
std::unique_ptr<NativeChoice> MakeComboBox(TForm* owner);
std::unique_ptr<NativeChoice> MakeListBox(TForm* owner);
std::unique_ptr<NativePaintBox> MakePaintBox(TForm* owner);
std::unique_ptr<NativeMenu> MakeMenuBar(TForm* owner);
/// A menu at the end of the bar.
std::unique_ptr<NativeMenu> MakeMenu(NativeMenu* bar, std::string_view caption);
/// A command at the end of a menu; `id` is the command's in the table of
/// commands (ChooseCommand).
std::unique_ptr<NativeMenu> MakeCommand(NativeMenu* menu, std::string_view caption, unsigned id);
/// The system's spelling of a Windows-1251 file name.
std::string EncodeFileName(std::string_view fileName);

/// The command chosen in a menu: runs the item's OnClick unless the item is
/// disabled.
void ChooseCommand(unsigned id);

}  // namespace platform

/// A form's window, as a backend makes it.
class TForm::Window {
 public:
  Window() = default;
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  virtual void ApplyCaption(std::string_view caption) = 0;
  /// Places the window with a client area of this size.
  virtual void Place(int left, int top, int clientWidth, int clientHeight) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual void ApplyMenu(platform::NativeMenu* bar) = 0;
  /// Tab visits these in this order; `first` (null for none) gets the
  /// focus when the window shows.
  virtual void ApplyTabOrder(const std::vector<platform::NativeControl*>& order,
                             platform::NativeControl* first) = 0;
  virtual void ApplyVisible(bool visible) = 0;
  virtual bool Shown() const = 0;
  virtual void ApplyEnabled(bool enabled) = 0;
  /// Brings the window to the front with the focus where it was, or on
  /// `first` (null for none).
  virtual void Activate(platform::NativeControl* first) = 0;
};
