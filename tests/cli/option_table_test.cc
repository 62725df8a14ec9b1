// The option tables of sostav-cli and sostav-balda: every option they
// define is parsed and shown in --help, and the hand-written bash
// completions know every option that takes a value, and no other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/balda_options.h"
#include "cli/cli_options.h"
#include "testing/regex.h"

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

/// The options a completion handles after `case $prev in`: those whose value it completes.
std::set<std::string> ValueCases(const std::string& completion) {
  const auto start = completion.find("case $prev in");
  const auto end = completion.find("esac", start);
  std::set<std::string> forms;
  if (start == std::string::npos || end == std::string::npos) return forms;
  const std::string cases = completion.substr(start, end - start);
  for (const auto& match : Regex(R"(\n\s*(-[^)\n]*)\)\n)").FindAll(cases))
    forms.merge(Alternatives(match[1]));
  return forms;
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

TEST(OptionTableTest, CompletionsKnowTheOptionsThatTakeValues) {
  for (const Program& program : Programs()) {
    const std::string completion = ReadCompletion(program.completion);
    ASSERT_FALSE(completion.empty()) << program.completion << " not read: SOSTAV_PACKAGING_DIR";
    const std::set<std::string> expected = TakingValues(program.table);
    EXPECT_EQ(ValueCases(completion), expected) << program.completion << ": the options of `case $prev`";
    if (program.countsOperands) {
      EXPECT_EQ(ValueSkips(completion), expected) << program.completion << ": the options before a value";
    }
  }
}

}  // namespace
