/*
 * Runs each Qt window test in the fixture's temporary folder. SetUp creates the main and settings
 * windows as start-up does and shows only the main one; TearDown deletes both and returns to the
 * previous folder. Helpers write Windows-1251 dictionaries, click commands of the "Файл" menu, and
 * run the message loop through the test platform.
 */
#include "tests/ui/ui_test.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "tests/platform/gui_testing.h"

void UiTest::SetUp() {
  previousDir_ = QDir::currentPath();
  // An ASSERT here ends SetUp at once, so no form is created outside the temporary folder.
  ASSERT_TRUE(QDir::setCurrent(dir_));
  Application->SetTitle("Программа составления слов"_cp1251);
  Application->CreateForm(MainForm);
  Application->CreateForm(SetUpWindow);
  MainForm->Show();
}

void UiTest::TearDown() {
  delete SetUpWindow;
  // Both globals go back to null, so no later test can reach a deleted form.
  SetUpWindow = nullptr;
  delete MainForm;
  MainForm = nullptr;
  QDir::setCurrent(previousDir_);
}

QString UiTest::WriteDictionary(const QString& name, std::initializer_list<const char*> words) {
  QFile file(name);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  for (const char* word : words) {
    // Each word becomes Windows-1251 and gets "\r\n": the five kWords take 5+7+6+8+6 = 32 bytes.
    const std::string line = cp1251::FromUtf8(word) + "\r\n";
    file.write(line.data(), static_cast<qint64>(line.size()));
  }
  return QFileInfo(file).absoluteFilePath();
}

void UiTest::ChooseFileMenu(TMenuItem* command) {
  QMenuBar* bar = qt::Widget(MainForm->MainMenu1);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(qt::Action(MainForm->N4)).center());
  QMenu* menu = qt::Menu(MainForm->N4);
  // The drop-down appears a while after the click on the bar, so the command is clicked only once
  // the menu is visible.
  ASSERT_TRUE(testing_gui::WaitFor([&] { return menu->isVisible(); })) << "the menu did not open";
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(qt::Action(command)).center());
}

void UiTest::RunApplication(const std::function<void()>& during) {
  EXPECT_TRUE(testing_gui::RunApplication(during)) << "the application did not end";
}
