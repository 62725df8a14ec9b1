/*
 * Drives real Qt widgets from tests. DialogAnswers polls every 10 ms from a timer, so it acts
 * inside the nested event loop of whatever modal dialog the code under test has opened. Each new
 * modal widget is recorded as a SeenDialog and passed to the next Answer; Press, ChooseFile and
 * CancelFileDialog build such answers. RunApplication and WaitFor run the event loop under a time
 * limit. Type and CloseByTitleBar stand in for keyboard input and the window system's close
 * request.
 */
#include "tests/platform/gui_testing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "base/cp1251.h"
#include "platform/forms.h"

namespace testing_gui {

DialogAnswers::DialogAnswers(std::vector<Answer> answers, int deadlineMs)
    : answers_(std::move(answers)), deadlineMs_(deadlineMs) {
  // The deadline is counted from construction, and from each dialog seen since then, because Poll
  // restarts the clock whenever a new dialog appears.
  clock_.start();
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

void DialogAnswers::Poll() {
  QWidget* dialog = QApplication::activeModalWidget();
  // A dialog equal to last_ is still the one already answered, possibly still open while its click
  // is handled. last_ is a QPointer, so it becomes null once that dialog is deleted, and a later
  // dialog never compares equal to it.
  if (dialog == nullptr || dialog == last_ || !dialog->isVisible()) {
    // After deadlineMs with no new dialog, the timer stops for good, and any dialog opened later
    // gets no answer.
    if (clock_.elapsed() > deadlineMs_) timer_.stop();
    return;
  }
  last_ = dialog;
  clock_.restart();
  SeenDialog seen{QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(), {}, {}};
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    seen.text = box->text();
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
      // Child buttons that hold no role in the box are left out, so `buttons` lists only the box's
      // own answer buttons.
      if (box->buttonRole(button) != QMessageBox::InvalidRole) seen.buttons << button->text();
    }
  }
  seen_.push_back(seen);
  // Unexpected dialogs are subtracted so each expected dialog maps to its answer. With two
  // answers, the third dialog gives index 3-1-0=2, which is unexpected. A fourth gives 4-1-1=2
  // again, so every dialog after the answers run out stays unexpected.
  const std::size_t index = seen_.size() - 1 - static_cast<std::size_t>(unexpected_);
  if (index < answers_.size()) {
    answers_[index](dialog);
  } else {
    ++unexpected_;
    ADD_FAILURE() << "unexpected dialog " << seen.className.toStdString() << ": " << seen.text.toStdString();
    // The extra dialog is rejected or closed so that its modal loop ends and the test fails
    // instead of hanging.
    if (auto* modal = qobject_cast<QDialog*>(dialog))
      modal->reject();
    else
      dialog->close();
  }
}

DialogAnswers::Answer Press(QMessageBox::StandardButton which) {
  return [which](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // A failed ASSERT leaves this lambda only; it does not end the test.
    ASSERT_NE(box, nullptr) << "expected a message box, got " << dialog->metaObject()->className();
    QAbstractButton* button = box->button(which);
    if (button == nullptr) {
      ADD_FAILURE() << "the message box has no such button";
      // When the button is missing, the box is rejected so that its modal loop still returns.
      box->reject();
      return;
    }
    // The button is pressed with a real mouse click, so the box finishes just as it would for a
    // user's press.
    QTest::mouseClick(button, Qt::LeftButton);
  };
}

DialogAnswers::Answer ChooseFile(const QString& name) {
  return [name](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr) << "expected a file dialog, got " << dialog->metaObject()->className();
    // The name field and the button box are found by the object names Qt gives its widget-based
    // file dialog. If either is missing, the assertion ends the answer.
    auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(edit != nullptr && buttons != nullptr);
    // Clearing first makes the typed name replace any name the dialog filled in itself.
    edit->clear();
    Type(edit, name);
    QAbstractButton* open = buttons->button(QDialogButtonBox::Open);
    ASSERT_NE(open, nullptr);
    if (!open->isEnabled()) {
      ADD_FAILURE() << "the Open button is disabled for " << name.toStdString();
      // A disabled Open button cannot be clicked, so the dialog is rejected to keep its loop from
      // waiting forever.
      files->reject();
      return;
    }
    QTest::mouseClick(open, Qt::LeftButton);
  };
}

DialogAnswers::Answer CancelFileDialog(std::function<void(QWidget*)> inspect) {
  return [inspect](QWidget* dialog) {
    // An empty `inspect` is skipped, so CancelFileDialog() with no argument only cancels.
    if (inspect) inspect(dialog);
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QAbstractButton* cancel = buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    if (cancel == nullptr) {
      ADD_FAILURE() << "no Cancel button in " << dialog->metaObject()->className();
      // Without a Cancel button, the dialog is closed so that its loop still ends.
      dialog->close();
      return;
    }
    QTest::mouseClick(cancel, Qt::LeftButton);
  };
}

void CloseByTitleBar(QWidget* window) {
  // QWindow::close() would count as the program's own close; a close event
  // delivered to the window is what the window system sends.
  ASSERT_NE(window->windowHandle(), nullptr);
  QCloseEvent event;
  // The event goes to the widget's QWindow, where the window system's close request arrives.
  QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Qt's key code for a character is the Unicode value of its capital.
    const auto key = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
  }
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is checked before the clock, so a condition that already holds returns true at
  // once, even with a timeout of 0.
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    // Each pass handles events for at most 10 ms before the condition is checked again.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

bool QtRussianInstalled() {
  // Checks for Qt's base Russian catalogue, qtbase_ru.qm, in Qt's translations directory.
  return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_ru.qm"));
}

bool RunApplication(const std::function<void()>& during) {
  bool stuck = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // If the loop is still running after 10 s, the watchdog marks it stuck and ends it with exit(1),
  // so a form that never closes fails the test instead of hanging it.
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    stuck = true;
    QCoreApplication::exit(1);
  });
  watchdog.start(10000);
  // `during` is posted with a zero delay, so it runs only after Run has started its message loop.
  QTimer::singleShot(0, during);
  Application->Run();
  // The watchdog is local, so it is destroyed on return and cannot fire in a later test.
  return !stuck;
}

}  // namespace testing_gui
