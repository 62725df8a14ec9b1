#include "cli/cli.h"

#include <cstdio>
#include <optional>
#include <string>

#include "base/character_names.h"
#include "base/cp1251.h"
#include "base/translation.h"
#include "base/utf8.h"
#include "cli/cli_options.h"
#include "cli/game_setup.h"
#include "cli/os/program_io.h"
#include "cli/output_encoding.h"
#include "cli/program.h"
#include "game/found_words.h"
#include "search/dictionary_scan.h"
#include "search/report_texts.h"
#include "search/search_sink.h"
#include "search/text_encoding.h"

namespace {

constexpr const char* kCannotWriteWords = N_("cannot write the found words to standard output");

/// Thrown out of the search when the found words cannot be written: an
/// endless input must not be read on for nobody.
struct OutputFailed {};

/// Collects output lines and writes them in large pieces.
class LineWriter {
 public:
  explicit LineWriter(std::FILE* out) : out_(out) { buffer_.reserve(kFlushSize * 2); }

  /// The lines go out in `encoding` (UTF-8 until this is called).
  void SetEncoding(OutputEncoding encoding) { encoding_ = encoding; }

  /// Adds a found word as a line of UTF-8; throws OutputFailed when a write failed.
  void Add(const FoundWord& word) {
    word.AppendUtf8(buffer_);
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize && !Flush()) throw OutputFailed{};
  }

  /// False when the output could not be written (a full disk, a closed pipe).
  bool Flush() {
    if (!buffer_.empty() && !WriteText(out_, encoding_ == OutputEncoding::kUtf8 ? buffer_ : Transcoded()))
      failed_ = true;
    buffer_.clear();
    if (std::fflush(out_) != 0) failed_ = true;
    return !failed_;
  }

 private:
  /// The buffer in the output's encoding, after its start if nothing went before.
  std::string Transcoded() {
    std::string text(started_ ? "" : OutputStart(encoding_));
    started_ = true;
    return text + Encoded(buffer_, encoding_);
  }

  static constexpr std::size_t kFlushSize = 64 * 1024;
  std::FILE* out_;
  std::string buffer_;
  OutputEncoding encoding_ = OutputEncoding::kUtf8;
  bool started_ = false;  ///< whether anything was written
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
      problem = _("the word is not valid UTF-8 (byte ") + std::string(byte) + _(" at ") + std::to_string(at) +
                _("): it cannot be searched");
      return std::nullopt;
    }
    if (!cp1251::FromUnicode(*c)) {
      problem = _("the word holds ") + CharacterInMessage(*c, true) +
                _(", which Windows-1251 lacks: it cannot be searched");
      return std::nullopt;
    }
  }
  problem = _("the word cannot be searched");
  return std::nullopt;
}

/// One run of sostav-cli, step by step: prepare the word, open the
/// dictionary, search, report. Each step returns what stopped it, a message
/// for standard error, or "" to go on.
class CliRun {
 public:
  CliRun(const ProgramRun& run, const CliOptions& options)
      : run_(run), options_(options), writer_(run.out()) {
    // A console shows every character whatever the encoding: it gets text, not bytes.
    writer_.SetEncoding(WritesToConsole(run.out()) ? OutputEncoding::kUtf8 : options.outputEncoding);
  }

  /// The word comes in the terminal's UTF-8 and is upper-cased as the window
  /// does it; its blanks are taken out. Only when the found words are shaped
  /// do they go through FoundWords.
  std::string PrepareWord() {
    std::string problem;
    const auto cp1251Word = SearchableWord(options_.word, problem);
    if (!cp1251Word) return problem;
    source_ = MakeSourceWord(*cp1251Word, options_.blanks);
    problem = CompleteGameOptions(source_, options_);
    if (!problem.empty()) return problem;
    if (options_.ShapesOutput()) {
      shaped_.emplace(options_.game, [this](std::string_view line) {
        writer_.Add(FoundWord{line, TextEncoding::Cp1251});
      });
    }
    return "";
  }

  std::string Open() { return run_.OpenDictionary(scan_, options_.dictionary, options_.encoding); }

  std::string Search() {
    try {
      WriterSink toWriter(writer_);
      std::optional<ShapedSink> toShape;
      if (shaped_) toShape.emplace(*shaped_);
      SearchSink& sink = toShape ? static_cast<SearchSink&>(*toShape) : toWriter;
      result_ = scan_.Run({.word = source_.letters, .rules = options_.game.rules}, sink);
      if (options_.dictionary == "-" && result_.Complete()) SkipToTheEnd(kStandardInput);
      // A count is a promise of completeness, as a total is: none after a read error.
      if (shaped_ && (result_.Complete() || !options_.game.count)) shaped_->Finish();
    } catch (const OutputFailed&) {
      return _(kCannotWriteWords);
    }
    found_ = shaped_ ? static_cast<std::int64_t>(shaped_->listed()) : result_.found;
    written_ = writer_.Flush();
    return "";
  }

  std::string Report() {
    bool reported = true;
    if (options_.report) {
      // As in the window, an interrupted search gets no total and no time:
      // those would present it as complete.
      std::string report =
          cp1251::ToUtf8(SearchCaption(source_.shown, cp1251::FromUtf8(options_.dictionary))) + "\n";
      if (result_.Complete()) {
        report += cp1251::ToUtf8(TotalsText(found_)) + "\n";
        report += cp1251::ToUtf8(ElapsedText(result_.elapsedMs)) + "\n";
      }
      reported = WriteText(run_.err(), report);
    }
    if (!result_.Complete())
      return ReadErrorMessage(options_.dictionary, result_, _("the search is incomplete"));
    if (!written_) return _(kCannotWriteWords);
    // Standard error itself failed: the message is for the record only.
    if (!reported) return _("cannot write the report to standard error");
    return "";
  }

  std::int64_t found() const { return found_; }

 private:
  const ProgramRun& run_;
  CliOptions options_;  // completed with the word
  LineWriter writer_;
  SourceWord source_;
  std::optional<FoundWords> shaped_;
  DictionaryScan scan_;
  ScanResult result_;
  std::int64_t found_ = 0;
  bool written_ = true;
};

int Search(const ProgramRun& program, const CliOptions& options) {
  CliRun run(program, options);
  for (auto step : {&CliRun::PrepareWord, &CliRun::Open, &CliRun::Search, &CliRun::Report}) {
    if (const std::string problem = (run.*step)(); !problem.empty()) return program.Fail(problem);
  }
  return run.found() > 0 ? exit_status::kFound : exit_status::kNothingFound;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  static constexpr ProgramDefinition<CliOptions> kProgram{"sostav-cli", ParseCliOptions, CliUsage, Search};
  return RunProgram(kProgram, args, out, err);
}
