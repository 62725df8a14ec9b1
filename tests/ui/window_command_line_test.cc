// The command lines of the game windows and of sostav-slova, read the same
// way on Linux and Windows.
#include "ui/window_command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/cp1251_literal.h"
#include "ui/slova_command_line.h"

namespace {

using Action = SlovaCommand::Action;

// One row of the sostav-slova table: `word` is compared as Windows-1251 bytes, so a UTF-8 operand
// such as "перелёт" is expected back in its `_cp1251` form, and `mistake` is only a fragment that
// must appear somewhere in the message.
struct Case {
  const char* name;
  std::vector<std::string> args;
  Action action;
  std::optional<std::string> word;  // Open's word (Windows-1251)
  std::string mistake;              // a part of Mistake's text
};

TEST(SlovaCommandLine, ReadsOptionsAndOneWord) {
  const Case cases[] = {
      {"nothing: the game played last", {}, Action::Open, std::nullopt, ""},
      {"a word, given in UTF-8", {"перелёт"}, Action::Open, std::string("перелёт"_cp1251), ""},
      {"--help", {"--help"}, Action::Help, std::nullopt, ""},
      {"-h after the word", {"перелёт", "-h"}, Action::Help, std::nullopt, ""},
      {"--version", {"--version"}, Action::Version, std::nullopt, ""},
      {"-V", {"-V"}, Action::Version, std::nullopt, ""},
      {"an unknown long option is no word", {"--bogus"}, Action::Mistake, std::nullopt, "'--bogus'"},
      {"an unknown short option", {"-x", "перелёт"}, Action::Mistake, std::nullopt, "'-x'"},
      {"a second word is not ignored", {"перелёт", "тепло"}, Action::Mistake, std::nullopt, "'тепло'"},
      {"a word Windows-1251 cannot hold", {"中文"}, Action::Mistake, std::nullopt, "Windows-1251 lacks"},
  };
  // Each row is parsed on its own. `word` must stay nullopt on every row but Open, so "перелёт"
  // followed by "-h" gives Help with no word kept.
  for (const Case& c : cases) {
    const SlovaCommand command = ParseSlovaCommand(c.args);
    EXPECT_EQ(command.action, c.action) << c.name;
    EXPECT_EQ(command.word, c.word) << c.name;
    // Only Mistake rows check the text, by containment: two words must name the second, 'тепло',
    // in the message.
    if (c.action == Action::Mistake) {
      EXPECT_NE(command.mistake.find(c.mistake), std::string::npos) << command.mistake;
    }
  }
}

/// What a command's answer writes to standard output and error, and its status.
struct Answered {
  // `status` is what the answering function returns; `out` and `err` are every byte it wrote to
  // the two streams.
  int status;
  std::string out, err;
};

// The writer leaves the position at the end, so the file is rewound before being read byte by byte
// up to EOF. The file is closed here, so each FILE* can be passed in only once.
std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

// Every call gets two fresh temporary files. Both are read only after `answer` has returned its
// status.
template <class AnswerTo>
Answered Capture(AnswerTo answer) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int status = answer(out, err);
  return {status, Contents(out), Contents(err)};
}

// Parses and answers in one step, as the sostav-slova program does for its arguments.
Answered Answer(const std::vector<std::string>& args) {
  return Capture(
      [&](std::FILE* out, std::FILE* err) { return AnswerSlovaCommand(ParseSlovaCommand(args), out, err); });
}

TEST(SlovaCommandLine, AnswersAsTheCommandLineProgramsDo) {
  const Answered help = Answer({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: sostav-slova [OPTION] [WORD]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const Answered version = Answer({"-V"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("sostav-slova ", 0), 0u) << version.out;

  // An unknown option exits with 2, writes nothing to standard output and writes exactly two lines
  // to standard error: the mistake and the pointer to --help.
  const Answered mistake = Answer({"--bogus"});
  EXPECT_EQ(mistake.status, 2);
  EXPECT_EQ(mistake.out, "");
  EXPECT_EQ(mistake.err,
            "sostav-slova: unknown option '--bogus'\nTry 'sostav-slova --help' for more information.\n");
}

// Every row of the game tables below runs against each of these three windows.
const WindowProgram* const kGameWindows[] = {&kBaldaWindow, &kEruditWindow, &kGuessWindow};

TEST(GameWindowCommandLine, TakesHelpAndVersionOnly) {
  struct GameCase {
    const char* name;
    std::vector<std::string> args;
    WindowAction action;
    // Unlike `Case`, the whole text is compared, and it must be empty on rows that are not
    // Mistake.
    std::string mistake;  // all of Mistake's text
  };
  const GameCase cases[] = {
      {"nothing: the window opens", {}, WindowAction::Open, ""},
      {"--help", {"--help"}, WindowAction::Help, ""},
      {"-h", {"-h"}, WindowAction::Help, ""},
      {"--version", {"--version"}, WindowAction::Version, ""},
      {"-V", {"-V"}, WindowAction::Version, ""},
      {"--help wins over an operand", {"word", "--help"}, WindowAction::Help, ""},
      {"an unknown long option", {"--bogus"}, WindowAction::Mistake, "unknown option '--bogus'"},
      {"an unknown short option", {"-x"}, WindowAction::Mistake, "unknown option '-x'"},
      {"--version takes no value",
       {"--version=1"},
       WindowAction::Mistake,
       "option '--version' takes no value"},
      {"an operand", {"Word.txt"}, WindowAction::Mistake, "too many arguments: 'Word.txt'"},
      {"a second operand is not the one named", {"a", "b"}, WindowAction::Mistake, "too many arguments: 'a'"},
  };
  // With {"a", "b"} the message names 'a', not 'b': for a window, the first operand is already one
  // too many.
  for (const WindowProgram* program : kGameWindows) {
    for (const GameCase& c : cases) {
      const WindowCommand command = ParseWindowCommand(*program, c.args);
      EXPECT_EQ(command.action, c.action) << program->name << ": " << c.name;
      EXPECT_EQ(command.mistake, c.mistake) << program->name << ": " << c.name;
    }
  }
}

// Parsing happens outside the capture, so only the answer can write to the two temporary files.
Answered AnswerGame(const WindowProgram& program, const std::vector<std::string>& args) {
  const WindowCommand command = ParseWindowCommand(program, args);
  return Capture([&](std::FILE* out, std::FILE* err) {
    return AnswerWindowCommand(program, command.action, command.mistake, out, err);
  });
}

TEST(GameWindowCommandLine, AnswersAsTheCommandLineProgramsDo) {
  for (const WindowProgram* program : kGameWindows) {
    const std::string name = program->name;
    const Answered help = AnswerGame(*program, {"--help"});
    EXPECT_EQ(help.status, 0) << name;
    EXPECT_EQ(help.out.rfind("Usage: " + name + " [OPTION]\n", 0), 0u) << help.out;
    for (const char* line :
         {"\n  -h, --help ", "\n  -V, --version ",
          "\nOn Linux, Qt's own options, such as -display and -platform, are also taken.\n"})
      EXPECT_NE(help.out.find(line), std::string::npos) << name << " lacks " << line << ":\n" << help.out;
    // Each names its command-line sibling, which works without a display.
    const std::string sibling = name.substr(0, name.size() - std::string("-window").size());
    EXPECT_NE(help.out.find(": " + sibling + ".\n"), std::string::npos) << help.out;
    EXPECT_NE(std::string(program->withoutDisplay).find(" " + sibling + " "), std::string::npos) << name;
    EXPECT_EQ(help.err, "");

    const Answered version = AnswerGame(*program, {"-V"});
    EXPECT_EQ(version.status, 0);
    // `SOSTAV_VERSION` is pasted as a string literal, so the whole version line is the name, a
    // space, the version and a newline.
    EXPECT_EQ(version.out, name + " " SOSTAV_VERSION "\n");
    EXPECT_EQ(version.err, "");

    // Both an unknown option and a stray operand end with status 2. Standard error must start with
    // the program's name and end with the line pointing to --help.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--bogus"}, {"Word.txt"}}) {
      const Answered mistake = AnswerGame(*program, wrong);
      EXPECT_EQ(mistake.status, 2) << name << " " << wrong.front();
      EXPECT_EQ(mistake.out, "");
      EXPECT_EQ(mistake.err.rfind(name + ": ", 0), 0u) << mistake.err;
      EXPECT_TRUE(mistake.err.ends_with("\nTry '" + name + " --help' for more information.\n"))
          << mistake.err;
    }
  }
}

}  // namespace
