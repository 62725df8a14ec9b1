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

#include "platform/menus.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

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

namespace {

/// A window of another window is a dialog to the window system, which then
/// keeps it above that window (WM_TRANSIENT_FOR under X11); it keeps an
/// ordinary window's title-bar buttons.
Qt::WindowFlags WindowFlags(const QWidget* parent) {
  if (parent == nullptr) return Qt::Window;
  return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
         Qt::WindowCloseButtonHint;
}

}  // namespace

TForm::Window::Window(TForm* form, QWidget* parent) : QMainWindow(parent, WindowFlags(parent)), form_(form) {}

TForm::Window::~Window() {
  if (form_ != nullptr) form_->window_ = nullptr;
}

void TForm::Window::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous() && form_ != nullptr) form_->WindowShown();
}

void TForm::Window::closeEvent(QCloseEvent* event) {
  // A disabled window takes no input, its close button included.
  if (event->spontaneous() && !isEnabled()) {
    event->ignore();
    return;
  }
  event->accept();
  if (form_ != nullptr) form_->WindowClosing();
}

// ---------------------------------------------------------------------------

TControl::TControl(TForm* owner, std::unique_ptr<platform::NativeControl> native)
    : TComponent(owner), native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->Widget()->setGeometry(left, top, width, height);
  if (align_ != alNone) Owner()->Realign();
}

int TControl::Left() const { return native_->Widget()->x(); }
int TControl::Top() const { return native_->Widget()->y(); }
int TControl::Width() const { return native_->Widget()->width(); }
int TControl::Height() const { return native_->Widget()->height(); }

void TControl::SetAlign(TAlign align) {
  align_ = align;
  Owner()->Realign();
}

bool TControl::Visible() const { return !native_->Widget()->isHidden(); }
void TControl::SetVisible(bool visible) { native_->Widget()->setVisible(visible); }
bool TControl::Enabled() const { return native_->Widget()->isEnabled(); }
void TControl::SetEnabled(bool enabled) { native_->Widget()->setEnabled(enabled); }
void TControl::SetFocus() { native_->Widget()->setFocus(Qt::OtherFocusReason); }

// ---------------------------------------------------------------------------

TForm::TForm() {
  // Later forms are windows of the main form and stay above it.
  QWidget* parent = Application != nullptr && Application->MainForm() != nullptr
                        ? Application->MainForm()->Native()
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

int TForm::ClientWidth() const { return window_->centralWidget()->width(); }
int TForm::ClientHeight() const { return window_->centralWidget()->height(); }

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  window_->setMenuWidget(menu != nullptr ? menu->Native().bar : nullptr);
}

void TForm::Place() {
  placed_ = true;
  const int clientWidth = width_ - 2 * kBorder;
  const int clientHeight = height_ - 2 * kBorder - kTitleBar - (menu_ != nullptr ? kMenuBar : 0);
  const int menuHeight = window_->menuWidget() != nullptr ? window_->menuWidget()->sizeHint().height() : 0;
  window_->resize(clientWidth, clientHeight + menuHeight);
  window_->move(left_, top_);
}

namespace {

/// The first of the controls, in tab order, that Tab can give the focus to.
QWidget* FirstTabStop(const std::vector<TControl*>& order) {
  const auto first = std::find_if(order.begin(), order.end(), [](TControl* control) {
    return platform::qt::Widget(control)->focusPolicy() & Qt::TabFocus;
  });
  return first != order.end() ? platform::qt::Widget(*first) : nullptr;
}

}  // namespace

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }
bool TForm::Visible() const { return window_->isVisible(); }

void TForm::SetVisible(bool visible) {
  if (visible && !placed_) {
    Place();
    // Tab visits the controls by their tab order; the first gets the focus.
    const std::vector<TControl*> order = InTabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
      QWidget::setTabOrder(platform::qt::Widget(order[i - 1]), platform::qt::Widget(order[i]));
    }
    if (QWidget* first = FirstTabStop(order)) first->setFocus(Qt::TabFocusReason);
  }
  window_->setVisible(visible);
}

void TForm::Close() { window_->close(); }

bool TForm::Enabled() const { return window_->isEnabled(); }
void TForm::SetEnabled(bool enabled) { window_->setEnabled(enabled); }

void TForm::SetFocus() {
  window_->raise();
  window_->activateWindow();
  // A window shown while its owner was disabled could not take the focus
  // then (its controls were disabled with the owner): the first control in
  // tab order takes it now.
  QWidget* focus = window_->focusWidget();
  if (focus == nullptr) focus = FirstTabStop(InTabOrder());
  if (focus != nullptr) focus->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::Realign() {
  const QWidget* client = platform::qt::ClientArea(this);
  if (client == nullptr) return;
  for (const auto& component : components_) {
    const auto* control = dynamic_cast<TControl*>(component.get());
    if (control == nullptr || control->Align() != alBottom) continue;
    const int height = control->Height();
    platform::qt::Widget(control)->setGeometry(0, client->height() - height, client->width(), height);
  }
}

// ---------------------------------------------------------------------------

TApplication::TApplication(int& argc, char** argv)
    : native_(std::make_unique<platform::NativeApplication>(argc, argv)) {
  Application = this;
  // The application ends when its main form closes, not with its last window.
  native_->setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
  while (!forms_.empty()) delete forms_.back();
  Screen->SetCursor(crDefault);
  Application = nullptr;
}

void TApplication::Initialize() {
  auto* translator = new QTranslator(native_.get());
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TApplication::Run() {
  if (mainForm_ != nullptr && !terminated_) mainForm_->Show();
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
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

// ---------------------------------------------------------------------------

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  if (cursor != crDefault) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  cursor_ = cursor;
}
