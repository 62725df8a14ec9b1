#include "cli/cli.h"

#include <unistd.h>

#include "base/cp1251.h"
#include "cli/cli_options.h"
#include "cli/game_setup.h"
#include "game/found_words.h"
#include "search/dictionary_scan.h"
#include "search/report_texts.h"
#include "search/text_encoding.h"

namespace {

constexpr int kFound = 0;
constexpr int kNothingFound = 1;
constexpr int kError = 2;

/// Collects output lines and writes them in large pieces.
class LineWriter {
 public:
  explicit LineWriter(std::FILE* out) : out_(out) { buffer_.reserve(kFlushSize * 2); }

  /// Adds a line written in `encoding`, as UTF-8.
  void Add(std::string_view line, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
      buffer_ += line;
    } else {
      cp1251::AppendUtf8(buffer_, line);
    }
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize) Flush();
  }

  /// False when the output could not be written (a full disk, a closed pipe).
  bool Flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size())
      failed_ = true;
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

void PrintError(std::FILE* err, const std::string& message) {
  std::fprintf(err, "sostav-cli: %s\n", message.c_str());
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::string problem;
  const auto options = ParseCliOptions(args, problem);
  if (!options) {
    PrintError(err, problem);
    std::fprintf(err, "Try 'sostav-cli --help' for more information.\n");
    return kError;
  }
  if (options->help) {
    std::fputs(CliUsage().c_str(), out);
    return kFound;
  }
  if (options->version) {
    std::fprintf(out, "sostav-cli %s\n", SOSTAV_VERSION);
    return kFound;
  }

  // The word comes in the terminal's UTF-8 and is upper-cased as the window
  // does it; its blanks are taken out.
  const SourceWord source = MakeSourceWord(*options);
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
    shaped.emplace(std::move(*game), [&](std::string_view line) { writer.Add(line, TextEncoding::Cp1251); });
  }

  const bool fromStdin = options->dictionary == "-";
  const std::string dictionaryName = fromStdin ? "(standard input)" : options->dictionary;
  DictionaryScan scan;
  const bool opened = fromStdin ? scan.Open(DescriptorSource(STDIN_FILENO), options->encoding)
                                : scan.Open(options->dictionary, options->encoding);
  if (!opened) {
    PrintError(err, dictionaryName + ": " + scan.OpenError().message());
    return kError;
  }

  const bool utf8 = scan.Encoding() == TextEncoding::Utf8;
  const ScanResult result =
      scan.Run(word, MakeMatchRules(*options, source), 0, nullptr, [&](std::string_view found) {
        if (!shaped) {
          writer.Add(found, scan.Encoding());
        } else if (utf8) {
          // A found word holds only characters of Windows-1251.
          shaped->Add(cp1251::FromUtf8(found));
        } else {
          shaped->Add(found);
        }
      });
  if (shaped) shaped->Finish();
  const std::int64_t found = shaped ? static_cast<std::int64_t>(shaped->listed()) : result.found;
  const bool written = writer.Flush();

  if (options->report) {
    const std::string caption = SearchCaption(cp1251::UpperCase(cp1251::FromUtf8(options->word)),
                                              cp1251::FromUtf8(options->dictionary));
    std::fprintf(err, "%s\n%s\n%s\n", cp1251::ToUtf8(caption).c_str(),
                 cp1251::ToUtf8(TotalsText(found)).c_str(),
                 cp1251::ToUtf8(ElapsedText(result.elapsedMs)).c_str());
  }
  if (!result.Complete()) {
    PrintError(err, dictionaryName + ": read error after " + std::to_string(result.wordsRead) +
                        " words, the search is incomplete: " + result.error.message());
    return kError;
  }
  if (!written) {
    PrintError(err, "cannot write the found words to standard output");
    return kError;
  }
  return found > 0 ? kFound : kNothingFound;
}
