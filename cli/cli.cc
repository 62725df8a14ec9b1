#include "cli/cli.h"

#include <unistd.h>

#include "base/cp1251.h"
#include "cli/cli_options.h"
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

  /// Adds a found word as a line of UTF-8.
  void Add(const FoundWord& word) {
    word.AppendUtf8(buffer_);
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

  const bool fromStdin = options->dictionary == "-";
  const std::string dictionaryName = fromStdin ? "(standard input)" : options->dictionary;
  DictionaryScan scan;
  const bool opened = fromStdin ? scan.Open(DescriptorSource(STDIN_FILENO), options->encoding)
                                : scan.Open(options->dictionary, options->encoding);
  if (!opened) {
    PrintError(err, dictionaryName + ": " + scan.OpenError().message());
    return kError;
  }

  // The word comes in the terminal's UTF-8 and is upper-cased as the window does it.
  const std::string word = cp1251::UpperCase(cp1251::FromUtf8(options->word));
  LineWriter writer(out);
  const ScanResult result = scan.Run(word, 0, nullptr, [&](const FoundWord& found) { writer.Add(found); });
  const bool written = writer.Flush();

  if (options->report) {
    const std::string caption = SearchCaption(word, cp1251::FromUtf8(options->dictionary));
    std::fprintf(err, "%s\n%s\n%s\n", cp1251::ToUtf8(caption).c_str(),
                 cp1251::ToUtf8(TotalsText(result.found)).c_str(),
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
  return result.found > 0 ? kFound : kNothingFound;
}
