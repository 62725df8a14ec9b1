// Forms and the application on Qt.
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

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

/// The client area: the controls aligned to its edges follow its size.
class ClientWidget : public QWidget {
 public:
  ClientWidget(QWidget* parent, TForm* form) : QWidget(parent), form_(form) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    form_->Realign();
  }

 private:
  TForm* form_;
};

/// A window of another window is a dialog to the window system, which then
/// keeps it above that window (WM_TRANSIENT_FOR under X11); it keeps an
/// ordinary window's title-bar buttons.
Qt::WindowFlags WindowFlags(const QWidget* parent) {
  if (parent == nullptr) return Qt::Window;
  return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
         Qt::WindowCloseButtonHint;
}

class QtApplication : public NativeApplication {
 public:
  QtApplication(int& argc, char** argv) : application_(argc, argv) {
    // The application ends when its main form closes, not with its last window.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void SpeakRussian() override {
    auto* translator = new QTranslator(&application_);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(translator);
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  }

  void Run() override { QApplication::exec(); }
  void Quit() override { QCoreApplication::exit(0); }

  TMsgResult MessageBox(std::string_view text, std::string_view caption, TMsgButtons buttons,
                        TMsgIcon icon) override {
    QMessageBox box(icon == TMsgIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, ToQString(caption),
                    ToQString(text),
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

  void ApplyCursor(TCursor from, TCursor to) override {
    if (from != crDefault) QApplication::restoreOverrideCursor();
    if (to != crDefault) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }

  void Beep() override { QApplication::beep(); }

 private:
  QApplication application_;
};

}  // namespace

namespace qt {

FormWindow::FormWindow(TForm* form, QWidget* parent) : QMainWindow(parent, WindowFlags(parent)), form_(form) {
  setFont(FormFont());
  setCentralWidget(new ClientWidget(this, form));
}

FormWindow::~FormWindow() { form_->WindowDestroyed(); }

void FormWindow::ApplyCaption(std::string_view caption) { setWindowTitle(ToQString(caption)); }

void FormWindow::Place(int left, int top, int clientWidth, int clientHeight) {
  const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
  resize(clientWidth, clientHeight + menuHeight);
  move(left, top);
}

void FormWindow::ApplyMenu(NativeMenu* bar) {
  setMenuWidget(bar != nullptr ? static_cast<qt::QtMenu*>(bar)->bar : nullptr);
}

void FormWindow::ApplyTabOrder(const std::vector<NativeControl*>& order, NativeControl* first) {
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(Widget(*order[i - 1]), Widget(*order[i]));
  if (first != nullptr) Widget(*first)->setFocus(Qt::TabFocusReason);
}

void FormWindow::Activate(NativeControl* first) {
  raise();
  activateWindow();
  // A window shown while its owner was disabled could not take the focus
  // then (its controls were disabled with the owner): the first control in
  // tab order takes it now.
  QWidget* focus = focusWidget();
  if (focus == nullptr && first != nullptr) focus = Widget(*first);
  if (focus != nullptr) focus->setFocus(Qt::ActiveWindowFocusReason);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides, and hides the window itself when it closes.
  event->ignore();
  form_->CloseRequested();
}

}  // namespace qt

std::unique_ptr<NativeApplication> MakeApplication(int& argc, char** argv) {
  return std::make_unique<QtApplication>(argc, argv);
}

TForm::Window* MakeWindow(TForm* form, TForm::Window* owner) {
  return new qt::FormWindow(form, owner != nullptr ? static_cast<qt::FormWindow*>(owner) : nullptr);
}

}  // namespace platform
