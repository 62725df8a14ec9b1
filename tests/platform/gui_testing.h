// Helpers for tests that drive the real widgets.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/widgets.h"

/// The Qt widgets behind the form layer's objects.
namespace qt = platform::qt;

namespace testing_gui {

/// What a test saw of a modal dialog.
struct SeenDialog {
  QString className;
  QString title;
  QString text;         // a message box's text
  QStringList buttons;  // a message box's buttons, left to right
};

/// Answers the modal dialogs the code under test opens, in order: each new
/// modal widget gets the next answer. Polls with a timer, so it acts inside
/// the dialog's own event loop. A dialog beyond the answers is rejected (so
/// that the test fails instead of hanging); an answer whose dialog does not
/// come shows as a shortfall of Answered().
class DialogAnswers {
 public:
  using Answer = std::function<void(QWidget* dialog)>;

  explicit DialogAnswers(std::vector<Answer> answers, int deadlineMs = 10000);

  int Answered() const { return static_cast<int>(seen_.size()) - unexpected_; }
  bool AllAnswered() const { return Answered() == static_cast<int>(answers_.size()); }
  int Unexpected() const { return unexpected_; }
  const std::vector<SeenDialog>& Seen() const { return seen_; }

 private:
  void Poll();

  std::vector<Answer> answers_;
  std::vector<SeenDialog> seen_;
  int unexpected_ = 0;
  QPointer<QWidget> last_;
  QTimer timer_;
  QElapsedTimer clock_;
  int deadlineMs_;
};

/// Presses a message box's button with the mouse.
DialogAnswers::Answer Press(QMessageBox::StandardButton button);

/// Types `name` into the file dialog's name field and presses its Open button.
DialogAnswers::Answer ChooseFile(const QString& name);

/// Presses the file dialog's Cancel button; `inspect` first looks at the dialog.
DialogAnswers::Answer CancelFileDialog(std::function<void(QWidget* dialog)> inspect = {});

/// Closes a top-level widget as its title bar's close button does: the
/// window system's close request, which the widget may refuse.
void CloseByTitleBar(QWidget* window);

/// Types text into a widget character by character, any alphabet (QTest's
/// keyClicks takes only Latin-1).
void Type(QWidget* widget, const QString& text);

/// Runs the application's message loop (Application->Run) with `during`
/// called from it; false when the loop did not end within 10 s.
bool RunApplication(const std::function<void()>& during);

/// Runs the event loop until `done` holds or `timeoutMs` passes.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000);

/// Whether Qt's Russian texts are installed (Debian's qt6-translations-l10n).
bool QtRussianInstalled();
inline constexpr const char* kNoQtRussian =
    "Qt's Russian texts are missing: install qt6-translations-l10n (scripts/setup.sh)";

/// UTF-8 text as Windows-1251, for comparing with what the program holds.
std::string Ansi(const char* utf8);

}  // namespace testing_gui
