// The forms, the controls' common part and the application: their state
// and rules, shown through the backend's window and native controls.
#include "platform/forms.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "platform/menus.h"
#include "platform/native.h"
#include "platform/sysutils.h"

namespace {

TScreen theScreen;

// The frame of the windows the program was laid out for, in pixels.
constexpr int kBorder = 4;
constexpr int kTitleBar = 19;
constexpr int kMenuBar = 19;

}  // namespace

TApplication* Application = nullptr;
TScreen* Screen = &theScreen;

TComponent::TComponent(TForm* owner) : owner_(owner) { owner->Adopt(this); }

// ---------------------------------------------------------------------------

TControl::TControl(TForm* owner, std::unique_ptr<platform::NativeControl> native)
    : TComponent(owner), native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  Move(left, top, width, height);
  KeepDistances();
  if (align_ != alNone) Owner()->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  KeepDistances();
}

namespace {

/// One axis of an anchored control: its place and size in a client area
/// `grown` pixels larger than laid out (smaller when negative).
std::pair<int, int> Anchored(int place, int size, bool nearEdge, bool farEdge, int grown) {
  if (!farEdge) return {place, size};
  if (!nearEdge) return {place + grown, size};
  return {place, std::max(size + grown, 0)};
}

/// The other way: where the place and size shown now stand in the layout.
std::pair<int, int> LaidOut(int place, int size, bool nearEdge, bool farEdge, int grown) {
  return Anchored(place, size, nearEdge, farEdge, -grown);
}

}  // namespace

void TControl::KeepDistances() {
  const auto [grownWidth, grownHeight] = Owner()->Growth();
  std::tie(laidLeft_, laidWidth_) =
      LaidOut(left_, width_, (anchors_ & akLeft) != 0, (anchors_ & akRight) != 0, grownWidth);
  std::tie(laidTop_, laidHeight_) =
      LaidOut(top_, height_, (anchors_ & akTop) != 0, (anchors_ & akBottom) != 0, grownHeight);
}

void TControl::Anchor(int grownWidth, int grownHeight) {
  const auto [left, width] =
      Anchored(laidLeft_, laidWidth_, (anchors_ & akLeft) != 0, (anchors_ & akRight) != 0, grownWidth);
  const auto [top, height] =
      Anchored(laidTop_, laidHeight_, (anchors_ & akTop) != 0, (anchors_ & akBottom) != 0, grownHeight);
  if (left != left_ || top != top_ || width != width_ || height != height_) Move(left, top, width, height);
}

void TControl::Move(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  native_->ApplyBounds(left, top, width, height);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  Owner()->Realign();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  native_->ApplyVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  native_->ApplyEnabled(enabled);
}

void TControl::SetTabOrder(int order) { tabOrder_ = order; }

void TControl::SetFocus() { native_->Focus(); }

// ---------------------------------------------------------------------------

TForm::TForm() {
  // Later forms are windows of the main form and stay above it.
  Window* owner = Application != nullptr && Application->MainForm() != nullptr
                      ? Application->MainForm()->Native()
                      : nullptr;
  window_ = platform::MakeWindow(this, owner);
}

TForm::~TForm() {
  if (Application != nullptr) Application->Destroyed(this);
  delete std::exchange(window_, nullptr);
  // The components' native sides went with the window; what is left of
  // them holds only pointers.
  components_.clear();
}

void TForm::SetCaption(std::string_view caption) {
  caption_ = caption;
  window_->ApplyCaption(caption);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (placed_) Place();
}

int TForm::ClientWidth() const { return window_->ClientWidth(); }
int TForm::ClientHeight() const { return window_->ClientHeight(); }

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  window_->ApplyMenu(menu != nullptr ? &menu->Native() : nullptr);
}

void TForm::Place() {
  placed_ = true;
  // The system's frame goes around the client area.
  window_->Place(left_, top_, LaidOutClientWidth(), LaidOutClientHeight());
}

int TForm::LaidOutClientWidth() const { return width_ - 2 * kBorder; }
int TForm::LaidOutClientHeight() const {
  return height_ - 2 * kBorder - kTitleBar - (menu_ != nullptr ? kMenuBar : 0);
}

std::vector<TControl*> TForm::InTabOrder() const {
  std::vector<TControl*> order;
  for (const auto& component : components_) {
    auto* control = dynamic_cast<TControl*>(component.get());
    if (control != nullptr && control->TabOrder() >= 0) order.push_back(control);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  return order;
}

std::vector<platform::NativeControl*> TForm::NativeTabOrder() const {
  std::vector<platform::NativeControl*> order;
  for (TControl* control : InTabOrder()) order.push_back(&control->Native());
  return order;
}

platform::NativeControl* TForm::FirstTabStop() const {
  for (platform::NativeControl* control : NativeTabOrder()) {
    if (control->TakesFocus()) return control;
  }
  return nullptr;
}

void TForm::Realign() {
  if (window_ == nullptr) return;
  for (const auto& component : components_) {
    auto* control = dynamic_cast<TControl*>(component.get());
    if (control == nullptr) continue;
    if (control->Align() == alBottom) {
      const int height = control->Height();
      control->Move(0, ClientHeight() - height, ClientWidth(), height);
    } else if (placed_) {
      const auto [grownWidth, grownHeight] = Growth();
      control->Anchor(grownWidth, grownHeight);
    }
  }
}

std::pair<int, int> TForm::Growth() const {
  // Before the window is placed its client area is no size of the layout's.
  if (!placed_ || window_ == nullptr) return {0, 0};
  return {ClientWidth() - LaidOutClientWidth(), ClientHeight() - LaidOutClientHeight()};
}

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }
bool TForm::Visible() const { return window_ != nullptr && window_->Shown(); }

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible && !placed_) {
    Place();
    window_->ApplyTabOrder(NativeTabOrder(), FirstTabStop());
  }
  if (visible) platform::RunHandler(OnShow);
  window_->ApplyVisible(visible);
}

void TForm::Close() {
  platform::RunHandler(OnClose);
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
  if (window_ != nullptr) window_->ApplyVisible(false);
}

void TForm::CloseRequested() {
  // A disabled window takes no input, its close button included.
  if (enabled_) Close();
}

void TForm::SetEnabled(bool enabled) {
  enabled_ = enabled;
  window_->ApplyEnabled(enabled);
}

void TForm::SetFocus() { window_->Activate(FirstTabStop()); }

// ---------------------------------------------------------------------------

TApplication::TApplication(int& argc, char** argv) : native_(platform::MakeApplication(argc, argv)) {
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) delete forms_.back();
  Screen->SetCursor(crDefault);
  Application = nullptr;
}

void TApplication::Initialize() { native_->SpeakRussian(); }

void TApplication::SetTitle(std::string_view title) {
  // Not the toolkit's application name: under X11 that is also the window
  // class (WM_CLASS, Latin-1) by which docks match the window with its
  // desktop entry, so it stays the program's file name.
  title_ = title;
}

void TApplication::Created(TForm* form) {
  forms_.push_back(form);
  if (mainForm_ == nullptr) {
    mainForm_ = form;
    terminated_ = false;
  }
  platform::RunHandler(form->OnCreate);
}

void TApplication::Destroyed(TForm* form) {
  std::erase(forms_, form);
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Run() {
  if (mainForm_ != nullptr && !terminated_) mainForm_->Show();
  if (!terminated_) native_->Run();
}

void TApplication::Terminate() {
  terminated_ = true;
  native_->Quit();
}

TMsgResult TApplication::MessageBox(std::string_view text, std::string_view caption, TMsgButtons buttons,
                                    TMsgIcon icon) {
  return native_->MessageBox(text, caption, buttons, icon);
}

void TApplication::ShowException(const std::exception& error) {
  // Our own errors speak Windows-1251; others (the library's) plain ASCII or UTF-8.
  const auto* own = dynamic_cast<const Exception*>(&error);
  const std::string text = own != nullptr ? own->Message() : cp1251::FromUtf8(error.what());
  MessageBox(text, "Ошибка"_cp1251, TMsgButtons::Ok, TMsgIcon::Error);
}

void TApplication::Beep() {
  ++beeps_;
  native_->Beep();
}

// ---------------------------------------------------------------------------

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  if (Application != nullptr) Application->Native().ApplyCursor(cursor_, cursor);
  cursor_ = cursor;
}

namespace platform {

void RunHandler(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_cp1251)));
  }
}

}  // namespace platform
