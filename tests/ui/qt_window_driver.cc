// The window driver on Qt: QTest's keys and clicks, Qt's message boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>

#include "platform/qt/memo_view.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/window_driver.h"

namespace window_driver {

void Type(TEdit* edit, std::string_view text) {
  testing_gui::Type(platform::qt::Edit(edit), platform::ToQString(text));
}

void Clear(TEdit* edit) {
  QLineEdit* line = platform::qt::Edit(edit);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_Delete);
}

void PlaceCursor(TEdit* edit, int position) { platform::qt::Edit(edit)->setCursorPosition(position); }

int CursorPosition(const TEdit* edit) { return platform::qt::Edit(edit)->cursorPosition(); }

void Press(TControl* control, Key key) {
  control->SetFocus();
  const Qt::Key code = key == Key::Enter         ? Qt::Key_Return
                       : key == Key::KeypadEnter ? Qt::Key_Enter
                                                 : Qt::Key_Tab;
  QTest::keyClick(platform::qt::Widget(control), code);
}

bool Focused(const TControl* control) {
  const QWidget* widget = platform::qt::Widget(control);
  return widget->window()->focusWidget() == widget;
}

void Click(TButton* button) { QTest::mouseClick(platform::qt::Button(button), Qt::LeftButton); }

void Choose(TMenuItem* command) { platform::qt::Action(command)->trigger(); }

namespace {

std::vector<std::string> ActionTexts(const QWidget* widget) {
  std::vector<std::string> texts;
  for (const QAction* action : widget->actions()) texts.push_back(platform::FromQString(action->text()));
  return texts;
}

}  // namespace

std::vector<std::string> MenuTexts(const TMainMenu* bar) { return ActionTexts(platform::qt::Widget(bar)); }

std::vector<std::string> MenuTexts(const TMenuItem* menu) { return ActionTexts(platform::qt::Menu(menu)); }

void CloseByTitleBar(TForm* form) { testing_gui::CloseByTitleBar(platform::qt::Widget(form)); }

std::int64_t ShownMaximum(const TProgressBar* bar) { return platform::qt::Bar(bar)->maximum(); }

std::int64_t ShownPosition(const TProgressBar* bar) { return platform::qt::Bar(bar)->value(); }

TCursor ShownCursor() {
  const QCursor* cursor = QApplication::overrideCursor();
  if (cursor == nullptr) return crDefault;
  EXPECT_EQ(cursor->shape(), Qt::WaitCursor);
  return crHourGlass;
}

std::vector<std::string> ListLines(const TMemo* memo) {
  const auto* view = static_cast<const platform::MemoView*>(platform::qt::View(memo));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < view->Count(); ++i) lines.emplace_back(view->Line(i));
  return lines;
}

bool OwnedBy(const TForm* form, const TForm* owner) {
  return platform::qt::Widget(form)->parentWidget() == platform::qt::Widget(owner);
}

void ProcessEvents() { QCoreApplication::processEvents(); }

bool RunApplication(const std::function<void()>& during) { return testing_gui::RunApplication(during); }

struct DialogAnswers::State {
  std::vector<SeenBox> seen;
  std::unique_ptr<testing_gui::DialogAnswers> answers;
};

DialogAnswers::DialogAnswers(std::vector<Answer> answers) : state_(std::make_unique<State>()) {
  std::vector<testing_gui::DialogAnswers::Answer> steps;
  for (const Answer& answer : answers) {
    switch (answer.kind) {
      case Answer::Kind::Button:
        steps.push_back(testing_gui::Press(answer.button == TMsgResult::Yes  ? QMessageBox::Yes
                                           : answer.button == TMsgResult::No ? QMessageBox::No
                                                                             : QMessageBox::Ok));
        break;
      case Answer::Kind::OpenFile:
        steps.push_back(testing_gui::ChooseFile(QString::fromStdString(answer.file)));
        break;
      case Answer::Kind::CancelFile:
        steps.push_back(testing_gui::CancelFileDialog());
        break;
    }
  }
  state_->answers = std::make_unique<testing_gui::DialogAnswers>(std::move(steps));
}

DialogAnswers::~DialogAnswers() = default;

const std::vector<SeenBox>& DialogAnswers::Seen() const {
  state_->seen.clear();
  for (const auto& dialog : state_->answers->Seen())
    state_->seen.push_back({platform::FromQString(dialog.title), platform::FromQString(dialog.text),
                            static_cast<int>(dialog.buttons.size())});
  return state_->seen;
}

}  // namespace window_driver
