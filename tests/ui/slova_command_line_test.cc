// sostav-slova's command line, read the same way on Linux and Windows.
#include "ui/slova_command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/cp1251_literal.h"

namespace {

using Action = SlovaCommand::Action;

// One row of the table: the arguments given, the action and word the parse must give, and a piece
// of the mistake text that only Mistake rows check.
struct Case {
  const char* name;
  std::vector<std::string> args;
  Action action;
  std::optional<std::string> word;  // Play's word (Windows-1251)
  std::string mistake;              // a part of Mistake's text
};

TEST(SlovaCommandLine, ReadsOptionsAndOneWord) {
  // The Windows-1251 expectations come from the _cp1251 literal, so a word typed in UTF-8 must
  // come back converted, and one outside that code page must become a Mistake.
  const Case cases[] = {
      {"nothing: the game played last", {}, Action::Play, std::nullopt, ""},
      {"a word, given in UTF-8", {"перелёт"}, Action::Play, std::string("перелёт"_cp1251), ""},
      {"--help", {"--help"}, Action::Help, std::nullopt, ""},
      {"-h after the word", {"перелёт", "-h"}, Action::Help, std::nullopt, ""},
      {"--version", {"--version"}, Action::Version, std::nullopt, ""},
      {"-V", {"-V"}, Action::Version, std::nullopt, ""},
      {"an unknown long option is no word", {"--bogus"}, Action::Mistake, std::nullopt, "'--bogus'"},
      {"an unknown short option", {"-x", "перелёт"}, Action::Mistake, std::nullopt, "'-x'"},
      {"a second word is not ignored", {"перелёт", "тепло"}, Action::Mistake, std::nullopt, "'тепло'"},
      {"a word Windows-1251 cannot hold", {"中文"}, Action::Mistake, std::nullopt, "Windows-1251 lacks"},
  };
  for (const Case& c : cases) {
    const SlovaCommand command = ParseSlovaCommand(c.args);
    EXPECT_EQ(command.action, c.action) << c.name;
    EXPECT_EQ(command.word, c.word) << c.name;
    // The mistake text is matched as a substring, so its wording may change around the quoted
    // option or word; rows of other actions leave it unchecked.
    if (c.action == Action::Mistake) {
      EXPECT_NE(command.mistake.find(c.mistake), std::string::npos) << command.mistake;
    }
  }
}

/// What AnswerSlovaCommand writes to standard output and error, and its status.
struct Answered {
  int status;
  std::string out, err;
};

// Rewinds first because writing left the position at the end; reads byte by byte to EOF and closes
// the file, so each FILE may be read only once.
std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

// Two temporary files take the place of standard output and error, so each answer's streams and
// status can be compared whole.
Answered Answer(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int status = AnswerSlovaCommand(ParseSlovaCommand(args), out, err);
  return {status, Contents(out), Contents(err)};
}

TEST(SlovaCommandLine, AnswersAsTheCommandLineProgramsDo) {
  const Answered help = Answer({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind(prefix, 0) == 0 checks that the text starts with the usage line.
  EXPECT_EQ(help.out.rfind("Usage: sostav-slova [OPTION] [WORD]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const Answered version = Answer({"-V"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("sostav-slova ", 0), 0u) << version.out;

  const Answered mistake = Answer({"--bogus"});
  // An unknown option answers with status 2, writes nothing to output, and names the option on
  // standard error with a hint to --help.
  EXPECT_EQ(mistake.status, 2);
  EXPECT_EQ(mistake.out, "");
  EXPECT_EQ(mistake.err,
            "sostav-slova: unknown option '--bogus'\nTry 'sostav-slova --help' for more information.\n");
}

}  // namespace
