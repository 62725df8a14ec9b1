#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QShowEvent>
#include <QTranslator>
#include <algorithm>

#include "base/ansi.h"
#include "base/cp1251.h"
#include "platform/menus.h"
#include "platform/qt_text.h"
#include "platform/sysutils.h"

TApplication* Application = nullptr;

namespace {

TScreen theScreen;

// The frame of the windows the program was laid out for, in pixels.
constexpr int kBorder = 4;
constexpr int kTitleBar = 19;
constexpr int kMenuBar = 19;

/// "MS Sans Serif" 8 pt (11 pixels) where installed, else the nearest
/// sans-serif face of the same pixel size.
QFont FormFont() {
  QFont font;
  const QStringList installed = QFontDatabase::families();
  for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo"}) {
    if (installed.contains(QString::fromLatin1(family))) {
      font.setFamily(QString::fromLatin1(family));
      break;
    }
  }
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

/// The client area: lays out the controls aligned to its edges.
class ClientWidget : public QWidget {
 public:
  ClientWidget(QWidget* parent, std::function<void()> realign)
      : QWidget(parent), realign_(std::move(realign)) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    realign_();
  }

 private:
  std::function<void()> realign_;
};

}  // namespace

TScreen* Screen = &theScreen;

// ---------------------------------------------------------------------------

class TForm::Window : public QMainWindow {
 public:
  Window(TForm* form, QWidget* parent) : QMainWindow(parent, Flags(parent)), form_(form) {}
  ~Window() override {
    if (form_ != nullptr) form_->window_ = nullptr;
  }

  void Detach() { form_ = nullptr; }

 private:
  /// A window of another window is a dialog to the window system, which
  /// then keeps it above that window (WM_TRANSIENT_FOR under X11); it keeps
  /// an ordinary window's title-bar buttons.
  static Qt::WindowFlags Flags(const QWidget* parent) {
    if (parent == nullptr) return Qt::Window;
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
           Qt::WindowCloseButtonHint;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && form_ != nullptr) form_->WindowShown();
  }

  void closeEvent(QCloseEvent* event) override {
    // A disabled window takes no input, its close button included.
    if (event->spontaneous() && !isEnabled()) {
      event->ignore();
      return;
    }
    event->accept();
    if (form_ != nullptr) form_->WindowClosing();
  }

 private:
  TForm* form_;
};

TComponent::TComponent(TForm* owner) : owner_(owner) { owner->Adopt(this); }

TControl::TControl(TForm* owner, QWidget* widget) : TComponent(owner), widget_(widget) {}

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
  if (align_ != alNone) Owner()->Realign();
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetAlign(TAlign align) {
  align_ = align;
  Owner()->Realign();
}

bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void TControl::SetTabOrder(int order) { tabOrder_ = order; }
void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

// ---------------------------------------------------------------------------

TForm::TForm() {
  // Later forms are windows of the main form and stay above it.
  QWidget* parent = Application != nullptr && Application->MainForm() != nullptr
                        ? Application->MainForm()->Widget()
                        : nullptr;
  window_ = new Window(this, parent);
  window_->setFont(FormFont());
  window_->setCentralWidget(new ClientWidget(window_, [this] { Realign(); }));
}

TForm::~TForm() {
  if (Application != nullptr) Application->Destroyed(this);
  if (window_ != nullptr) {
    window_->Detach();
    delete window_;
  }
  // The components' widgets went with the window; the components hold only
  // pointers to them.
  components_.clear();
}

void TForm::SetCaption(std::string_view caption) { window_->setWindowTitle(platform::ToQString(caption)); }

std::string TForm::Caption() const { return platform::FromQString(window_->windowTitle()); }

void TForm::SetBounds(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (placed_) Place();
}

int TForm::ClientWidth() const { return ClientArea()->width(); }
int TForm::ClientHeight() const { return ClientArea()->height(); }

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  window_->setMenuWidget(menu != nullptr ? menu->Widget() : nullptr);
}

void TForm::Place() {
  placed_ = true;
  const int clientWidth = width_ - 2 * kBorder;
  const int clientHeight = height_ - 2 * kBorder - kTitleBar - (menu_ != nullptr ? kMenuBar : 0);
  const int menuHeight = window_->menuWidget() != nullptr ? window_->menuWidget()->sizeHint().height() : 0;
  window_->resize(clientWidth, clientHeight + menuHeight);
  window_->move(left_, top_);
}

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }
bool TForm::Visible() const { return window_->isVisible(); }

void TForm::SetVisible(bool visible) {
  if (visible && !placed_) {
    Place();
    // Tab visits the controls by their tab order; the first gets the focus.
    std::vector<TControl*> order;
    for (const auto& component : components_) {
      auto* control = dynamic_cast<TControl*>(component.get());
      if (control != nullptr && control->TabOrder() >= 0) order.push_back(control);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i) {
      QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
    }
    const auto first = std::find_if(order.begin(), order.end(), [](TControl* control) {
      return control->Widget()->focusPolicy() & Qt::TabFocus;
    });
    if (first != order.end()) (*first)->Widget()->setFocus(Qt::TabFocusReason);
  }
  window_->setVisible(visible);
}

void TForm::Close() { window_->close(); }

bool TForm::Enabled() const { return window_->isEnabled(); }
void TForm::SetEnabled(bool enabled) { window_->setEnabled(enabled); }

void TForm::SetFocus() {
  window_->raise();
  window_->activateWindow();
  if (QWidget* focus = window_->focusWidget()) focus->setFocus(Qt::ActiveWindowFocusReason);
}

QMainWindow* TForm::Widget() const { return window_; }
QWidget* TForm::ClientArea() const { return window_->centralWidget(); }

void TForm::Realign() {
  const QWidget* client = ClientArea();
  if (client == nullptr) return;
  for (const auto& component : components_) {
    const auto* control = dynamic_cast<TControl*>(component.get());
    if (control == nullptr || control->Align() != alBottom) continue;
    const int height = control->Height();
    control->Widget()->setGeometry(0, client->height() - height, client->width(), height);
  }
}

void TForm::WindowShown() { platform::RunHandler(OnShow); }

void TForm::WindowClosing() {
  platform::RunHandler(OnClose);
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

// ---------------------------------------------------------------------------

TApplication::TApplication(int& argc, char** argv) : qt_(std::make_unique<QApplication>(argc, argv)) {
  Application = this;
  // The application ends when its main form closes, not with its last window.
  qt_->setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
  while (!forms_.empty()) delete forms_.back();
  Screen->SetCursor(crDefault);
  Application = nullptr;
}

void TApplication::Initialize() {
  auto* translator = new QTranslator(qt_.get());
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TApplication::SetTitle(std::string_view title) {
  // Not Qt's application name: that is also the window class (WM_CLASS,
  // Latin-1) by which docks match the window with its desktop entry, so it
  // stays the program's file name.
  title_ = title;
}

void TApplication::Run() {
  if (mainForm_ != nullptr && !terminated_) mainForm_->Show();
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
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

TMsgResult TApplication::MessageBox(std::string_view text, std::string_view caption, TMsgButtons buttons,
                                    TMsgIcon icon) {
  QMessageBox box(icon == TMsgIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  platform::ToQString(caption), platform::ToQString(text),
                  buttons == TMsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return TMsgResult::Yes;
    case QMessageBox::No:
      return TMsgResult::No;
    default:
      return TMsgResult::Ok;
  }
}

void TApplication::ShowException(const std::exception& error) {
  // Our own errors speak Windows-1251; others (the library's) plain ASCII or UTF-8.
  const auto* own = dynamic_cast<const Exception*>(&error);
  const std::string text = own != nullptr ? own->Message() : cp1251::FromUtf8(error.what());
  MessageBox(text, "Ошибка"_ansi, TMsgButtons::Ok, TMsgIcon::Error);
}

// ---------------------------------------------------------------------------

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  if (cursor != crDefault) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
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
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_ansi)));
  }
}

}  // namespace platform
