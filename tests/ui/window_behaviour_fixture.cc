/*
 * Prepares each driver-based window test as the Qt fixture does: it enters the temporary folder,
 * creates both windows, shows the main one and handles pending events so the window is laid out.
 * TearDown deletes the windows and returns.
 */
#include "tests/ui/window_behaviour_fixture.h"

#include <fstream>

#include "base/cp1251_literal.h"

namespace fs = std::filesystem;

void WindowBehaviourTest::SetUp() {
  previous_ = fs::current_path();
  fs::current_path(dir_.path());
  Application->SetTitle("Программа составления слов"_cp1251);
  Application->CreateForm(MainForm);
  Application->CreateForm(SetUpWindow);
  MainForm->Show();
  drive::ProcessEvents();
}

void WindowBehaviourTest::TearDown() {
  delete SetUpWindow;
  SetUpWindow = nullptr;
  delete MainForm;
  MainForm = nullptr;
  fs::current_path(previous_);
}

fs::path WindowBehaviourTest::WriteDictionary(std::initializer_list<std::string_view> words,
                                              const fs::path& name) {
  std::ofstream file(name, std::ios::binary);
  // Binary mode writes the words' bytes and the "\r\n" exactly as given, with no conversion.
  for (const std::string_view word : words) file << word << "\r\n";
  return fs::absolute(name);
}
