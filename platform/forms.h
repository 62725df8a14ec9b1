// The application object, forms, the controls' common base and the screen
// cursor: the frame the program's windows are written against.
//
// Every text is Windows-1251. The classes here keep every state and rule;
// each backend (platform/qt/, platform/win32/) only shows them, through the
// native interfaces of platform/native.h; no toolkit type shows in these
// headers.
// Event handlers are std::function members set
// by the form that owns the control; an exception escaping one is shown by
// Application->ShowException and the application goes on.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TForm;
class TMainMenu;

/// A part of a form (control, menu, dialog). The form deletes it when the
/// form ends.
namespace platform {
class NativeControl;
class NativeApplication;
}  // namespace platform

class TComponent {
 public:
  explicit TComponent(TForm* owner);
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TForm* Owner() const { return owner_; }

 private:
  TForm* owner_;
};

/// How a control follows its form's client area when the form is resized.
enum TAlign { alNone, alBottom };

/// The edges of the form's client area a control keeps its distance to
/// when the form is resized: held at the left and the right it stretches
/// with the width, at the right alone it moves with it (and so for the top
/// and the bottom).
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

/// A control on a form's client area, placed in pixels.
class TControl : public TComponent {
 public:
  void SetBounds(int left, int top, int width, int height);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  /// alBottom: spans the bottom edge of the client area at the control's height.
  void SetAlign(TAlign align);
  TAlign Align() const { return align_; }

  /// akLeft | akTop unless set. The control keeps the distances to the
  /// anchored edges it has when they are set or its bounds are.
  void SetAnchors(TAnchors anchors);
  TAnchors Anchors() const { return anchors_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  /// The control's own setting, whatever its form's.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// The place in the order in which Tab visits the form's controls.
  void SetTabOrder(int order);
  int TabOrder() const { return tabOrder_; }

  void SetFocus();

  ~TControl() override;

  /// The backend's side of the control (for the layer itself and for tests).
  platform::NativeControl& Native() const { return *native_; }

 protected:
  /// `native` is a control on the owner's client area.
  TControl(TForm* owner, std::unique_ptr<platform::NativeControl> native);

 private:
  friend class TForm;
  /// Takes the bounds without aligning again.
  void Move(int left, int top, int width, int height);

  /// Follows the client area's growth from the size the form was laid out for.
  void Anchor(int grownWidth, int grownHeight);
  /// Takes the bounds shown now as those to keep the distances of.
  void KeepDistances();

  std::unique_ptr<platform::NativeControl> native_;
  TAlign align_ = alNone;
  TAnchors anchors_ = akLeft | akTop;
  int laidLeft_ = 0, laidTop_ = 0, laidWidth_ = 0, laidHeight_ = 0;  // in the client area laid out
  int tabOrder_ = -1;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
};

/// A top-level window. A form owns its components; the application owns its
/// forms.
class TForm {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetCaption(std::string_view caption);
  const std::string& Caption() const { return caption_; }

  /// Place and outer size on the screen. The client area is what a window of
  /// that size leaves inside the frame the program was laid out for (borders
  /// of 4 pixels, a title bar of 19, a menu bar of 19); the frame of the
  /// window system in use is added around it.
  void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;

  void SetMenu(TMainMenu* menu);
  TMainMenu* Menu() const { return menu_; }

  void Show();
  void Hide();
  bool Visible() const;
  void SetVisible(bool visible);

  /// Closes the form: OnClose runs, then the form hides. Closing the main
  /// form ends the application.
  void Close();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Brings the form to the front and gives it the keyboard focus.
  void SetFocus();

  std::function<void()> OnCreate;
  std::function<void()> OnShow;
  std::function<void()> OnClose;

  /// The backend's window (for the layer itself and for tests); null once
  /// the window system has taken it down with the window that owned it.
  class Window;
  Window* Native() const { return window_; }

  /// For the backend: the window system took the window down.
  void WindowDestroyed() { window_ = nullptr; }
  /// For the backend: the title bar's close button, which a disabled
  /// window ignores.
  void CloseRequested();
  /// For the backend: the client area took a new size; the aligned and
  /// anchored controls follow it.
  void Realign();

 private:
  friend class TApplication;
  friend class TComponent;
  friend class TControl;

  void Adopt(TComponent* component) { components_.emplace_back(component); }
  /// The controls Tab visits, in their tab order.
  std::vector<TControl*> InTabOrder() const;
  std::vector<platform::NativeControl*> NativeTabOrder() const;
  /// The first of the controls, in tab order, that Tab can give the focus to.
  platform::NativeControl* FirstTabStop() const;
  void Place();
  /// The client area the layout was made for.
  int LaidOutClientWidth() const;
  int LaidOutClientHeight() const;
  /// How much wider and higher the client area is than laid out.
  std::pair<int, int> Growth() const;

  Window* window_ = nullptr;
  TMainMenu* menu_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool placed_ = false;
  bool enabled_ = true;
};

/// Buttons of a message box.
enum class TMsgButtons { Ok, YesNo };

/// The symbol shown in a message box.
enum class TMsgIcon { None, Error };

/// The button that closed a message box.
enum class TMsgResult { Ok, Yes, No };

/// The application: its title, its forms and its message loop.
class TApplication {
 public:
  /// Starts the window system's side with the program's command line; sets
  /// the global Application.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  /// Makes standard buttons and dialogs speak Russian where the toolkit has
  /// its own texts for them: the program speaks only Russian.
  void Initialize();

  void SetTitle(std::string_view title);
  const std::string& Title() const { return title_; }

  /// Creates a form of class T into `reference`; the first form created is
  /// the main form. Its OnCreate runs once it is constructed.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T();
    Created(reference);
  }

  TForm* MainForm() const { return mainForm_; }

  /// The backend's side of the application (for the layer itself).
  platform::NativeApplication& Native() const { return *native_; }

  /// Shows the main form and runs the message loop until it closes.
  void Run();

  /// Ends the message loop (at once, or as soon as Run starts it).
  void Terminate();
  /// True once the main form has closed, until a new main form is created.
  bool Terminated() const { return terminated_; }

  /// A modal message box; returns the button pressed. An empty caption
  /// gives an empty title (which a window manager of X11 may fill with the
  /// program's name).
  TMsgResult MessageBox(std::string_view text, std::string_view caption, TMsgButtons buttons,
                        TMsgIcon icon = TMsgIcon::None);

  /// The display of an error that escaped an event handler.
  void ShowException(const std::exception& error);

  /// Sounds the system's warning.
  void Beep();
  /// How many warnings have sounded (what the window tests hear).
  int BeepCount() const { return beeps_; }

 private:
  friend class TForm;
  void Created(TForm* form);
  void Destroyed(TForm* form);

  std::unique_ptr<platform::NativeApplication> native_;
  std::string title_;
  std::vector<TForm*> forms_;  // owned, in creation order
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  int beeps_ = 0;
};

extern TApplication* Application;

enum TCursor { crDefault, crHourGlass };

/// The screen: the mouse cursor of the whole application.
class TScreen {
 public:
  void SetCursor(TCursor cursor);
  TCursor Cursor() const { return cursor_; }

 private:
  TCursor cursor_ = crDefault;
};

extern TScreen* Screen;

namespace platform {

/// Runs an event handler; an exception escaping it is shown by
/// Application->ShowException.
void RunHandler(const std::function<void()>& handler);

}  // namespace platform
