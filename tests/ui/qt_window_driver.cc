// The window driver on Qt: QTest's keys and clicks, Qt's message boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <cstdlib>

#include "platform/qt/memo_view.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/window_driver.h"

namespace window_driver {

// The tests pass text in the form layer's single-byte encoding; it is turned into a QString first,
// and its characters are then typed as key events.
void Type(TControl* control, std::string_view text) {
  testing_gui::Type(platform::qt::Widget(control), platform::ToQString(text));
}

// QString::fromStdString reads the bytes as UTF-8, so text that is not in the form layer's
// encoding can be typed as well.
void TypeUtf8(TControl* control, const std::string& utf8) {
  testing_gui::Type(platform::qt::Widget(control), QString::fromStdString(utf8));
}

// The edit is cleared by keys, as a user would clear it: Ctrl+A selects everything and Delete
// removes the selection.
void Clear(TEdit* edit) {
  QLineEdit* line = platform::qt::Edit(edit);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_Delete);
}

void PlaceCursor(TEdit* edit, int position) { platform::qt::Edit(edit)->setCursorPosition(position); }

int CursorPosition(const TEdit* edit) { return platform::qt::Edit(edit)->cursorPosition(); }

// The left edge of the cursor rectangle at position 0 is where the first character is drawn. The
// cursor is moved there only for the query and is put back afterwards, so the caller sees the same
// cursor position as before.
int TextStart(const TEdit* edit) {
  QLineEdit* line = platform::qt::Edit(edit);
  const int cursor = line->cursorPosition();
  line->setCursorPosition(0);
  const int start = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  line->setCursorPosition(cursor);
  return start;
}

void Press(TControl* control, Key key) {
  control->SetFocus();
  // Enter maps to Return on the main keyboard and KeypadEnter maps to Qt's Enter. Any key that the
  // chain does not name, Tab among them, becomes Qt::Key_Tab.
  const Qt::Key code = key == Key::Enter         ? Qt::Key_Return
                       : key == Key::KeypadEnter ? Qt::Key_Enter
                       : key == Key::Right       ? Qt::Key_Right
                       : key == Key::Escape      ? Qt::Key_Escape
                       : key == Key::Down        ? Qt::Key_Down
                       : key == Key::Backspace   ? Qt::Key_Backspace
                                                 : Qt::Key_Tab;
  QTest::keyClick(platform::qt::Widget(control), code);
}

bool Focused(const TControl* control) {
  const QWidget* widget = platform::qt::Widget(control);
  // The comparison is against the focus widget of the control's own window, so the answer does not
  // depend on which window is active.
  return widget->window()->focusWidget() == widget;
}

// The text goes through the system clipboard, and whatever the clipboard held before is replaced.
void Paste(TEdit* edit, const std::string& utf8) {
  QApplication::clipboard()->setText(QString::fromStdString(utf8));
  edit->SetFocus();
  QTest::keyClick(platform::qt::Edit(edit), Qt::Key_V, Qt::ControlModifier);
}

void Click(TButton* button) { QTest::mouseClick(platform::qt::Button(button), Qt::LeftButton); }

void ClickAt(TControl* control, int x, int y) {
  // x and y are in the control's own coordinates.
  QTest::mouseClick(platform::qt::Widget(control), Qt::LeftButton, {}, QPoint(x, y));
}

TColor ShownColor(const TControl* control, int x, int y) {
  // The whole widget is grabbed on every call, so a test that reads many pixels renders the widget
  // again for each one.
  const QColor color = platform::qt::Widget(control)->grab().toImage().pixelColor(x, y);
  // Red goes in the low byte, green in the next and blue in the third; for example, pure blue (0,
  // 0, 255) gives 0xFF0000.
  return static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
}

void Toggle(TCheckBox* box) {
  box->SetFocus();
  QTest::keyClick(platform::qt::CheckBox(box), Qt::Key_Space);
}

void Choose(TComboBox* box, int index) {
  QComboBox* widget = platform::qt::ComboBox(box);
  widget->setFocus();
  // As many presses as items lie between, so that a window that refuses the
  // change (and puts the box back) is not pressed for ever.
  const int steps = index - widget->currentIndex();
  // For example, with the box on item 1 and index 4 there are three Down presses; with the box on
  // item 2 and index 0 there are two Up presses.
  for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(widget, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

void Choose(TListBox* list, int index) {
  QListWidget* widget = platform::qt::ListWidget(list);
  // The click lands on the centre of the item's rectangle, given in the viewport's coordinates,
  // which are the ones visualItemRect uses.
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                    widget->visualItemRect(widget->item(index)).center());
}

void Choose(TMenuItem* command) {
  // The command's menu drops down and the command is clicked in it.
  QAction* action = platform::qt::Action(command);
  QMenu* menu = nullptr;
  // The menu bar is among the action's associated objects but is not a QMenu; when more than one
  // QMenu holds the action, the last one found is used.
  for (QObject* holder : action->associatedObjects()) {
    if (auto* found = qobject_cast<QMenu*>(holder)) menu = found;
  }
  ASSERT_NE(menu, nullptr);
  // The menu drops down at the owner window's top-left corner. Where it shows matters only for the
  // click that follows, which is aimed by the action's own geometry.
  menu->popup(platform::qt::Widget(command->Owner())->geometry().topLeft());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  // A click on a disabled command leaves the menu open.
  menu->close();
}

namespace {

// The texts come back in the order the widget holds its actions, converted back to the form
// layer's encoding.
std::vector<std::string> ActionTexts(const QWidget* widget) {
  std::vector<std::string> texts;
  for (const QAction* action : widget->actions()) texts.push_back(platform::FromQString(action->text()));
  return texts;
}

}  // namespace

std::vector<std::string> MenuTexts(const TMainMenu* bar) { return ActionTexts(platform::qt::Widget(bar)); }

std::vector<std::string> MenuTexts(const TMenuItem* menu) { return ActionTexts(platform::qt::Menu(menu)); }

void CloseByTitleBar(TForm* form) { testing_gui::CloseByTitleBar(platform::qt::Widget(form)); }

// Events are processed after the resize so that the window's relayout has run before a caller
// reads any bounds.
void ResizeBy(TForm* form, int wider, int higher) {
  QWidget* window = platform::qt::Widget(form);
  window->resize(window->width() + wider, window->height() + higher);
  QCoreApplication::processEvents();
}

Bounds ShownBounds(const TControl* control) {
  const QRect shown = platform::qt::Widget(control)->geometry();
  // The geometry is relative to the control's parent widget.
  return {shown.x(), shown.y(), shown.width(), shown.height()};
}

std::int64_t ShownMaximum(const TProgressBar* bar) { return platform::qt::Bar(bar)->maximum(); }

std::int64_t ShownPosition(const TProgressBar* bar) { return platform::qt::Bar(bar)->value(); }

// Only an application override cursor is seen. With none set the result is crDefault; any override
// must be the wait cursor and is reported as crHourGlass.
TCursor ShownCursor() {
  const QCursor* cursor = QApplication::overrideCursor();
  if (cursor == nullptr) return crDefault;
  EXPECT_EQ(cursor->shape(), Qt::WaitCursor);
  return crHourGlass;
}

std::vector<std::string> ListLines(const TMemo* memo) {
  // The memo's view is read as a MemoView, and its lines are taken from Count and Line rather than
  // from a Qt text document.
  const auto* view = static_cast<const platform::MemoView*>(platform::qt::View(memo));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < view->Count(); ++i) lines.emplace_back(view->Line(i));
  return lines;
}

std::vector<std::string> ListLines(const TListBox* list) {
  const QListWidget* widget = platform::qt::ListWidget(list);
  std::vector<std::string> lines;
  for (int i = 0; i < widget->count(); ++i) lines.push_back(platform::FromQString(widget->item(i)->text()));
  return lines;
}

bool OwnedBy(const TForm* form, const TForm* owner) {
  return platform::qt::Widget(form)->parentWidget() == platform::qt::Widget(owner);
}

void ProcessEvents() { QCoreApplication::processEvents(); }

bool RunApplication(const std::function<void()>& during) { return testing_gui::RunApplication(during); }

// Holds the Qt-level answerer together with the boxes it saw, converted to the driver's terms.
struct DialogAnswers::State {
  std::vector<SeenBox> seen;
  std::unique_ptr<testing_gui::DialogAnswers> answers;
};

// Each answer becomes one Qt-level step, in the same order. A button that is neither Yes nor No is
// pressed as Ok.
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

// The list is rebuilt on every call from the Qt-level record, so the reference returned by an
// earlier call shows the contents of the latest one.
const std::vector<SeenBox>& DialogAnswers::Seen() const {
  state_->seen.clear();
  for (const auto& dialog : state_->answers->Seen())
    state_->seen.push_back({platform::FromQString(dialog.title), platform::FromQString(dialog.text),
                            static_cast<int>(dialog.buttons.size())});
  return state_->seen;
}

}  // namespace window_driver
