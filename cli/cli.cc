#include "cli/cli.h"

#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include "base/cp1251.h"
#include "base/utf8.h"
#include "cli/cli_options.h"
#include "cli/game_setup.h"
#include "cli/os/program_io.h"
#include "game/found_words.h"
#include "search/dictionary_scan.h"
#include "search/report_texts.h"
#include "search/scan/map_window_setting.h"
#include "search/search_sink.h"
#include "search/text_encoding.h"

namespace {

constexpr int kFound = 0;
constexpr int kNothingFound = 1;
constexpr int kError = 2;
constexpr int kStandardInput = 0;

constexpr const char* kCannotWriteWords = "cannot write the found words to standard output";

/// Thrown out of the search when the found words cannot be written: an
/// endless input must not be read on for nobody.
struct OutputFailed {};

/// Collects output lines and writes them in large pieces.
class LineWriter {
 public:
  explicit LineWriter(std::FILE* out) : out_(out) { buffer_.reserve(kFlushSize * 2); }

  /// Adds a found word as a line of UTF-8; throws OutputFailed when a write failed.
  void Add(const FoundWord& word) {
    word.AppendUtf8(buffer_);
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize && !Flush()) throw OutputFailed{};
  }

  /// False when the output could not be written (a full disk, a closed pipe).
  bool Flush() {
    if (!buffer_.empty() && !WriteText(out_, buffer_)) failed_ = true;
    buffer_.clear();
    if (std::fflush(out_) != 0) failed_ = true;
    return !failed_;
  }

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;
  std::FILE* out_;
  std::string buffer_;
  bool failed_ = false;
};

/// The found words as the dictionary has them, one a line.
class WriterSink : public SearchSink {
 public:
  explicit WriterSink(LineWriter& writer) : writer_(writer) {}
  bool Found(const FoundWord& word) override {
    writer_.Add(word);
    return true;
  }

 private:
  LineWriter& writer_;
};

/// The found words shaped by FoundWords; the search stops once no more of
/// them can be listed.
class ShapedSink : public SearchSink {
 public:
  explicit ShapedSink(FoundWords& words) : words_(words) {}
  bool Found(const FoundWord& word) override {
    words_.Add(word.Cp1251());
    return !words_.Done();
  }

 private:
  FoundWords& words_;
};

void PrintError(std::FILE* err, const std::string& message) {
  WriteText(err, "sostav-cli: " + message + "\n");
}

/// Writes `text` and flushes it; false when it could not be written.
bool WriteAll(std::FILE* out, const std::string& text) { return WriteText(out, text); }

/// The word in Windows-1251, or nothing when it holds what the search cannot
/// take: a character the code page lacks would become "?" and match
/// dictionary words made of "?". `problem` then names it.
std::optional<std::string> SearchableWord(std::string_view utf8, std::string& problem) {
  if (auto word = cp1251::FromUtf8Exact(utf8)) return word;
  utf8::Decoder decoder(utf8);
  for (std::size_t at = 0;; at = decoder.position()) {
    const auto c = decoder.Next();
    if (!c) break;
    if (*c == utf8::kInvalid) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(utf8[at]));
      problem = "the word is not valid UTF-8 (byte " + std::string(byte) + " at " + std::to_string(at) +
                "): it cannot be searched";
      return std::nullopt;
    }
    if (!cp1251::FromUnicode(*c)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
      problem = "the word holds '" + std::string(utf8.substr(at, decoder.position() - at)) + "' (" + code +
                "), which Windows-1251 lacks: it cannot be searched";
      return std::nullopt;
    }
  }
  problem = "the word cannot be searched";
  return std::nullopt;
}

int Run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::string problem;
  const auto options = ParseCliOptions(args, problem);
  if (!options) {
    PrintError(err, problem);
    WriteText(err, "Try 'sostav-cli --help' for more information.\n");
    return kError;
  }
  if (options->help || options->version) {
    const std::string text = options->help ? CliUsage() : std::string("sostav-cli ") + SOSTAV_VERSION + "\n";
    if (!WriteAll(out, text)) {
      PrintError(err, "cannot write to standard output");
      return kError;
    }
    return kFound;
  }
  // The word comes in the terminal's UTF-8 and is upper-cased as the window
  // does it; its blanks are taken out.
  const auto ansiWord = SearchableWord(options->word, problem);
  if (!ansiWord) {
    PrintError(err, problem);
    return kError;
  }
  const SourceWord source = MakeSourceWord(*ansiWord, options->blanks);
  const std::string& word = source.letters;
  LineWriter writer(out);
  // Only when the found words are shaped do they go through FoundWords.
  std::optional<FoundWords> shaped;
  if (options->ShapesOutput()) {
    auto game = MakeGameOptions(*options, source, problem);
    if (!game) {
      PrintError(err, problem);
      return kError;
    }
    shaped.emplace(std::move(*game), [&](std::string_view line) {
      writer.Add(FoundWord{line, TextEncoding::Cp1251});
    });
  }

  // A window size that is no sane size would be a guess either way.
  if (const auto& mapWindow = scan::MapWindowFromEnvironment(); !mapWindow.problem.empty()) {
    PrintError(err, mapWindow.problem);
    return kError;
  }
  const bool fromStdin = options->dictionary == "-";
  const std::string dictionaryName = fromStdin ? "(standard input)" : options->dictionary;
  DictionaryScan scan;
  const bool opened = fromStdin ? scan.Open(DescriptorSource(kStandardInput), options->encoding)
                                : scan.Open(options->dictionary, options->encoding);
  if (!opened) {
    PrintError(err, dictionaryName + ": " + scan.OpenError().message());
    return kError;
  }

  ScanResult result;
  try {
    WriterSink toWriter(writer);
    std::optional<ShapedSink> toShape;
    if (shaped) toShape.emplace(*shaped);
    SearchSink& sink = toShape ? static_cast<SearchSink&>(*toShape) : toWriter;
    result = scan.Run({.word = word, .rules = MakeMatchRules(*options, source)}, sink);
    if (fromStdin && result.Complete()) SkipToTheEnd(kStandardInput);
    // A count is a promise of completeness, as a total is: none after a read error.
    if (shaped && (result.Complete() || !options->count)) shaped->Finish();
  } catch (const OutputFailed&) {
    PrintError(err, kCannotWriteWords);
    return kError;
  }
  const std::int64_t found = shaped ? static_cast<std::int64_t>(shaped->listed()) : result.found;
  const bool written = writer.Flush();

  bool reported = true;
  if (options->report) {
    // As in the window, an interrupted search gets no total and no time:
    // those would present it as complete.
    std::string report =
        cp1251::ToUtf8(SearchCaption(cp1251::UpperCase(*ansiWord), cp1251::FromUtf8(options->dictionary))) +
        "\n";
    if (result.Complete()) {
      report += cp1251::ToUtf8(TotalsText(found)) + "\n";
      report += cp1251::ToUtf8(ElapsedText(result.elapsedMs)) + "\n";
    }
    reported = WriteAll(err, report);
  }
  if (!result.Complete()) {
    PrintError(err, dictionaryName + ": read error after " + std::to_string(result.wordsRead) +
                        " words, the search is incomplete: " + result.error.message());
    return kError;
  }
  if (!written) {
    PrintError(err, kCannotWriteWords);
    return kError;
  }
  if (!reported) return kError;  // standard error itself failed: nowhere to say so
  return found > 0 ? kFound : kNothingFound;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  try {
    return Run(args, out, err);
  } catch (const std::bad_alloc&) {
    // Said without asking for more memory: stderr is unbuffered.
    std::fputs("sostav-cli: out of memory\n", err);
    return kError;
  }
}
