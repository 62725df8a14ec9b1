// The option tables of sostav-cli, sostav-balda, sostav-guess and
// sostav-erudit, and of the window programs where they are built: every
// option they define is parsed and shown in --help, an
// option with choices takes those and no other value, a file or a word is
// never empty, and the hand-written bash completions know every option that
// takes a value, and no other, and offer exactly its choices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/balda_options.h"
#include "cli/cli_options.h"
#include "cli/erudit_options.h"
#include "cli/guess_options.h"
#include "testing/regex.h"
#ifdef SOSTAV_WINDOWS_BUILT
#include "ui/slova_command_line.h"
#include "ui/window_command_line.h"
#endif

namespace {

/// The forms an option is written in: "--limit" and "-n".
std::set<std::string> FormsOf(const OptionSyntax& o) {
  std::set<std::string> forms{o.LongForm()};
  if (o.shortName != 0) forms.insert(std::string{'-', o.shortName});
  return forms;
}

/// The forms of every option of `table` that takes a value.
std::set<std::string> TakingValues(const std::vector<OptionSyntax>& table) {
  std::set<std::string> forms;
  for (const OptionSyntax& o : table) {
    if (!o.value.empty()) forms.merge(FormsOf(o));
  }
  return forms;
}

/// "-m|--min-length | -M" as {"-m", "--min-length", "-M"}.
std::set<std::string> Alternatives(const std::string& pattern) {
  std::set<std::string> forms;
  std::istringstream in(pattern);
  for (std::string form; std::getline(in, form, '|');) {
    form.erase(0, form.find_first_not_of(' '));
    form.erase(form.find_last_not_of(' ') + 1);
    forms.insert(form);
  }
  return forms;
}

/// A completion file of packaging/.
std::string ReadCompletion(const std::string& name) {
  const char* dir = std::getenv("SOSTAV_PACKAGING_DIR");
  if (dir == nullptr) return "";
  std::ifstream in(std::string(dir) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The options a completion handles after `case $prev in`, each with the
/// words it offers for the value (`compgen -W '...'`), none for a free value.
std::map<std::string, std::set<std::string>> ValueCases(const std::string& completion) {
  const auto start = completion.find("case $prev in");
  const auto end = completion.find("esac", start);
  std::map<std::string, std::set<std::string>> cases;
  if (start == std::string::npos || end == std::string::npos) return cases;
  const std::string branches = completion.substr(start, end - start);
  for (const auto& branch : Regex(R"(\n\s*(-[^)\n]*)\)\n([^;]*);;)").FindAll(branches)) {
    std::set<std::string> offered;
    if (const auto words = Regex("compgen -W '([^']*)'").FindAll(branch[2]); !words.empty()) {
      std::istringstream in(words.front()[1]);
      for (std::string word; in >> word;) offered.insert(word);
    }
    for (const std::string& form : Alternatives(branch[1])) cases[form] = offered;
  }
  return cases;
}

/// What a completion should have after `case $prev in`: every form of every
/// option of `table` that takes a value, with its choices.
std::map<std::string, std::set<std::string>> ExpectedValueCases(const std::vector<OptionSyntax>& table) {
  std::map<std::string, std::set<std::string>> cases;
  for (const OptionSyntax& o : table) {
    if (o.value.empty()) continue;
    for (const std::string& form : FormsOf(o)) cases[form] = {o.choices.begin(), o.choices.end()};
  }
  return cases;
}

/// The options after which a completion counts the next word as a value, not an operand.
std::set<std::string> ValueSkips(const std::string& completion) {
  const auto matches = Regex(R"(@\(([^)]*)\))").FindAll(completion);
  if (matches.empty()) return {};
  return Alternatives(matches.front()[1]);
}

struct Program {
  const char* name;
  std::vector<OptionSyntax> table;
  std::string usage;
  /// Whether the parser knows `args` (a message, "" for none).
  std::string (*parse)(const std::vector<std::string>& args);
  const char* completion;
  bool countsOperands;  ///< the completion tells operands from values
};

#ifdef SOSTAV_WINDOWS_BUILT
/// The one completion of every window program.
constexpr const char* kWindowCompletion = "sostav-window.bash-completion";

/// A game's window, which takes no operand.
template <const WindowProgram& Window>
Program WindowProgramOf() {
  return {Window.name,
          SyntaxOf(WindowOptionTable()),
          WindowUsage(Window),
          [](const std::vector<std::string>& args) { return ParseWindowCommand(Window, args).mistake; },
          kWindowCompletion,
          false};
}
#endif

std::vector<Program> Programs() {
  return {
      {"sostav-cli", SyntaxOf(CliOptionTable()), CliUsage(),
       [](const std::vector<std::string>& args) {
         std::string error;
         ParseCliOptions(args, error);
         return error;
       },
       "sostav-cli.bash-completion", true},
      {"sostav-balda", SyntaxOf(BaldaOptionTable()), BaldaUsage(),
       [](const std::vector<std::string>& args) {
         std::string error;
         ParseBaldaOptions(args, error);
         return error;
       },
       "sostav-balda.bash-completion", false},
      {"sostav-guess", SyntaxOf(GuessOptionTable()), GuessUsage(),
       [](const std::vector<std::string>& args) {
         std::string error;
         ParseGuessOptions(args, error);
         return error;
       },
       "sostav-guess.bash-completion", false},
      {"sostav-erudit", SyntaxOf(EruditOptionTable()), EruditUsage(),
       [](const std::vector<std::string>& args) {
         // BOARD first: the cases' one operand is then the rack.
         std::vector<std::string> withBoard{"board.txt"};
         withBoard.insert(withBoard.end(), args.begin(), args.end());
         std::string error;
         ParseEruditOptions(withBoard, error);
         return error;
       },
       "sostav-erudit.bash-completion", true},
#ifdef SOSTAV_WINDOWS_BUILT
      WindowProgramOf<kBaldaWindow>(),
      WindowProgramOf<kEruditWindow>(),
      WindowProgramOf<kGuessWindow>(),
      {kSlovaWindow.name, SyntaxOf(WindowOptionTable()), WindowUsage(kSlovaWindow),
       [](const std::vector<std::string>& args) { return ParseSlovaCommand(args).mistake; },
       kWindowCompletion, false},
#endif
  };
}

TEST(OptionTableTest, EveryOptionIsParsedAndShownInHelp) {
  for (const Program& program : Programs()) {
    for (const OptionSyntax& o : program.table) {
      std::string synopsis = o.shortName != 0 ? std::string{'-', o.shortName, ',', ' '} : "";
      synopsis += o.LongForm();
      if (!o.value.empty()) synopsis += "=" + std::string(o.value);
      EXPECT_NE(program.usage.find("  " + synopsis + "  "), std::string::npos)
          << program.name << " " << synopsis;
      for (const std::string& form : FormsOf(o)) {
        std::vector<std::string> args{form};
        if (!o.value.empty()) args.push_back("1");
        args.push_back("a");
        const std::string error = program.parse(args);
        EXPECT_EQ(error.find("unknown option"), std::string::npos)
            << program.name << " " << form << ": " << error;
        if (!o.value.empty()) {
          EXPECT_NE(program.parse({form}).find("needs a value"), std::string::npos)
              << program.name << " " << form;
        } else if (form.starts_with("--")) {
          EXPECT_NE(program.parse({form + "=1"}).find("takes no value"), std::string::npos)
              << program.name << " " << form;
        }
      }
    }
  }
}

TEST(OptionTableTest, AnOptionWithChoicesTakesThoseOnly) {
  for (const Program& program : Programs()) {
    for (const OptionSyntax& o : program.table) {
      if (o.choices.empty()) continue;
      for (const std::string_view choice : o.choices) {
        EXPECT_EQ(program.parse({o.LongForm() + "=" + std::string(choice), "a"}), "")
            << program.name << " " << o.LongForm() << " " << choice;
      }
      const std::string other = std::string(o.choices.front()) + "x";
      EXPECT_EQ(program.parse({o.LongForm() + "=" + other, "a"}),
                "invalid " + o.LongForm() + " '" + other + "': expected " + ChoiceList(o.choices))
          << program.name;
    }
  }
}

TEST(OptionTableTest, AFileOrAWordIsNeverEmpty) {
  // "--words=" from a script whose variable is unset must not mean the default.
  for (const Program& program : Programs()) {
    for (const OptionSyntax& o : program.table) {
      if (o.value != "FILE" && o.value != "WORD") continue;
      EXPECT_EQ(program.parse({o.LongForm() + "=", "a"}),
                "invalid " + o.LongForm() + " '': expected " + std::string(o.value))
          << program.name;
    }
  }
}

TEST(OptionTableTest, CompletionsKnowTheOptionsThatTakeValuesAndTheirChoices) {
  for (const Program& program : Programs()) {
    const std::string completion = ReadCompletion(program.completion);
    ASSERT_FALSE(completion.empty()) << program.completion << " not read: SOSTAV_PACKAGING_DIR";
    EXPECT_EQ(ValueCases(completion), ExpectedValueCases(program.table))
        << program.completion << ": the options of `case $prev` and the choices they offer";
    if (program.countsOperands) {
      EXPECT_EQ(ValueSkips(completion), TakingValues(program.table))
          << program.completion << ": the options before a value";
    }
  }
}

#ifdef SOSTAV_WINDOWS_BUILT
TEST(OptionTableTest, TheWindowCompletionServesEveryWindowProgram) {
  const auto registered =
      Regex(R"(complete -F _sostav_window ([^\n]*))").FindAll(ReadCompletion(kWindowCompletion));
  ASSERT_EQ(registered.size(), 1u) << kWindowCompletion << ": no complete -F line";
  std::istringstream in(registered.front()[1]);
  std::set<std::string> names;
  for (std::string name; in >> name;) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"sostav", "sostav-slova", kBaldaWindow.name, kEruditWindow.name,
                                          kGuessWindow.name}));
}
#endif

}  // namespace
