/*
 * Runs sostav-guess, which advises on a game of guessing five-letter words, plays one game
 * through, or gathers statistics over every game. Advise reads the word list, plus an optional
 * list of extra guesses. For --stats or --solve it hands off to Play; otherwise it parses each
 * clue and prints guess::Advise's result as a plain list, JSON or text. Play builds a marks table
 * and a strategy and computes the opening once. It then plays every game or only the one whose
 * hidden word is given. Words stay in Windows-1251 until they are output as UTF-8, and each mode
 * writes its whole text in one call.
 */
#include "cli/guess_cli.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <thread>

#include "base/cp1251.h"
#include "base/excerpt.h"
#include "cli/guess_options.h"
#include "cli/os/program_io.h"
#include "cli/program.h"
#include "guess/advice.h"
#include "guess/games.h"
#include "guess/letters.h"
#include "guess/opening.h"
#include "guess/word_list.h"

namespace {

// The words shown after the count and the guess, unless every one is asked for.
constexpr std::size_t kWordsShown = 10;

/// The five-letter words of the list at `path`, or nothing with `problem` set.
std::optional<std::vector<std::string>> ReadWords(const ProgramRun& run, const std::string& path, bool keepYo,
                                                  std::string& problem) {
  DictionaryScan dictionary;
  // No encoding is passed, unlike in sostav-erudit, so the guess lists have no --encoding choice
  // here.
  problem = run.OpenDictionary(dictionary, path);
  if (!problem.empty()) return std::nullopt;
  // keepYo is passed through to the list reader, and the same flag is used for the clues and the
  // hidden word later.
  guess::WordList list = guess::ReadWordList(dictionary, keepYo);
  // An incomplete scan fails the run instead of advising from part of the list.
  if (!list.scan.Complete()) {
    problem = ReadErrorMessage(path, list.scan, "no word listed");
    return std::nullopt;
  }
  // The words are moved out of the list; its scan is no longer needed.
  return std::move(list.words);
}

std::string JsonString(const std::string& cp1251Text) {
  // Russian capitals only: nothing to escape. (Appended: GCC 12 warns of
  // overlapping copies, wrongly, in a literal + a temporary.)
  std::string json = "\"";
  // The bytes are converted to UTF-8 between the quotes without escaping, which holds only while
  // words are letters.
  cp1251::AppendUtf8(json, cp1251Text);
  json += '"';
  return json;
}

std::string Number(double value) {
  char text[32];
  // Four decimal places, so 2.5 prints as "2.5000" in both the text and the JSON.
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string AdviceText(const guess::Advice& advice, const GuessOptions& options) {
  std::string text;
  // --list prints only the candidates, one a line, and takes precedence over --json.
  if (options.list) {
    for (const auto& word : advice.candidates) text += cp1251::ToUtf8(word) + "\n";
    return text;
  }
  if (options.json) {
    text = "{\"candidates\":" + std::to_string(advice.candidates.size()) + ",\"words\":[";
    for (std::size_t i = 0; i < advice.candidates.size(); ++i) {
      if (i > 0) text += ',';
      text += JsonString(advice.candidates[i]);
    }
    // An empty guess becomes JSON null, for example
    // {"candidates":0,"words":[],"guess":null,"expected":...}.
    text += "],\"guess\":" + (advice.guess.empty() ? std::string("null") : JsonString(advice.guess)) +
            ",\"expected\":" + Number(advice.expectedLeft) + "}\n";
    return text;
  }
  text = std::to_string(advice.candidates.size()) + " words possible\n";
  // With no guess to suggest, only the count is printed, without the candidate words.
  if (advice.guess.empty()) return text;
  text += "next guess: " + cp1251::ToUtf8(advice.guess) + ", leaving " + Number(advice.expectedLeft) +
          " words on average\n";
  // At most ten candidates are shown; with 25 candidates, ten lines follow and then "...".
  const std::size_t shown = std::min(advice.candidates.size(), kWordsShown);
  for (std::size_t i = 0; i < shown; ++i) text += cp1251::ToUtf8(advice.candidates[i]) + "\n";
  if (shown < advice.candidates.size()) text += "...\n";
  return text;
}

std::string StatsText(const guess::GameStats& stats, bool json) {
  std::string text;
  if (json) {
    text = "{\"games\":" + std::to_string(stats.games) + ",\"average\":" + Number(stats.Average()) +
           ",\"worst\":" + std::to_string(stats.worst) + ",\"distribution\":[";
    for (std::size_t i = 0; i < stats.distribution.size(); ++i) {
      if (i > 0) text += ',';
      text += std::to_string(stats.distribution[i]);
    }
    return text + "]}\n";
  }
  text = "games: " + std::to_string(stats.games) + "\naverage: " + Number(stats.Average()) +
         "\nworst: " + std::to_string(stats.worst) + "\n";
  for (std::size_t i = 0; i < stats.distribution.size(); ++i) {
    // The last bucket gathers every longer game. With six buckets, the lines run "1: …" to "5: …"
    // and end with "6 and more: …".
    const bool last = i + 1 == stats.distribution.size();
    text += std::to_string(i + 1) + (last ? " and more" : "") + ": " + std::to_string(stats.distribution[i]) +
            "\n";
  }
  return text;
}

int Play(const ProgramRun& run, const GuessOptions& options, const std::vector<std::string>& words,
         const std::vector<std::string>& more) {
  // The extra guesses join the table, so turn.guess below indexes table.guesses(), not `words`.
  const guess::MarksTable table(words, more, 2);
  guess::Strategy strategy(table, options.hard);
  // The opening is computed once and shared by PlayAll and PlayGame.
  const int opening = guess::Opening(strategy);
  std::string text;
  if (options.stats) {
    text = StatsText(guess::PlayAll(table, options.hard, {}, opening, 2), options.json);
  } else {
    const std::optional<std::string> hidden = cp1251::FromUtf8Exact(options.solve);
    // A word outside Windows-1251 and a word missing from the list both lead to the same message
    // below.
    const auto found =
        std::find(words.begin(), words.end(), guess::GameSpelling(hidden.value_or(""), options.keepYo));
    if (!hidden || found == words.end()) {
      return run.Fail(QuotedExcerpt(options.solve) + " is no word of the list");
    }
    for (const guess::Turn& turn :
         guess::PlayGame(strategy, opening, static_cast<int>(found - words.begin()))) {
      const std::string& word = table.guesses()[static_cast<std::size_t>(turn.guess)];
      const std::string marks = guess::MarksText(guess::Decode(turn.marks));
      text += options.json ? "{\"guess\":" + JsonString(word) + ",\"marks\":\"" + marks + "\"}\n"
                           : cp1251::ToUtf8(word) + " " + marks + "\n";
    }
  }
  // The whole text is written at once, and a failed write makes the run fail.
  if (!WriteText(run.out(), text)) return run.Fail("cannot write to standard output");
  // Play mode reports success whenever it writes, whatever the games took.
  return exit_status::kFound;
}

int Advise(const ProgramRun& run, const GuessOptions& options) {
  std::string problem;
  const auto words = ReadWords(run, options.words, options.keepYo, problem);
  if (!words) return run.Fail(problem);
  std::vector<std::string> more;
  // The extra list is read only when it is named, and with the same keepYo as the word list.
  if (!options.guesses.empty()) {
    auto guesses = ReadWords(run, options.guesses, options.keepYo, problem);
    if (!guesses) return run.Fail(problem);
    more = std::move(*guesses);
  }
  if (options.stats || !options.solve.empty()) {
    // --stats and --solve need at least one word. An empty list in advice mode instead reaches
    // guess::Advise and exits with 1.
    if (words->empty()) return run.Fail(InputName(options.words) + ": no word of five letters");
    return Play(run, options, *words, more);
  }
  std::vector<guess::Clue> clues;
  for (const std::string& typed : options.clues) {
    // Each clue is converted to Windows-1251 and then parsed, and the first bad clue fails the run
    // with an excerpt of it quoted.
    const std::optional<std::string> text = cp1251::FromUtf8Exact(typed);
    if (!text) return run.Fail(QuotedExcerpt(typed) + ": a letter that is no Russian letter");
    std::string error;
    const auto clue = guess::ParseClue(*text, options.keepYo, error);
    if (!clue) return run.Fail(QuotedExcerpt(typed) + ": " + cp1251::ToUtf8(error));
    clues.push_back(*clue);
  }
  const guess::Advice advice = guess::Advise(*words, more, clues, options.hard);
  if (!WriteText(run.out(), AdviceText(advice, options))) return run.Fail("cannot write to standard output");
  // The exit status is 1 when the clues leave no candidate, and 0 otherwise.
  return advice.candidates.empty() ? exit_status::kNothingFound : exit_status::kFound;
}

}  // namespace

int RunGuess(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  static constexpr ProgramDefinition<GuessOptions> kProgram{"sostav-guess", ParseGuessOptions, GuessUsage,
                                                            Advise};
  return RunProgram(kProgram, args, out, err);
}
