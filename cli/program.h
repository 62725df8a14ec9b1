// What every command-line program of sostav does the same way: its exit
// statuses, its messages ("NAME: ..."), --help and --version, a mistake on
// the command line, the environment it reads (SOSTAV_MAP_WINDOW), the
// inputs it opens (a file, or "-" for standard input), a read error, and
// running out of memory. A program is its options and its
// work (ProgramDefinition); RunProgram does the rest.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan_result.h"
#include "search/text_encoding.h"

namespace exit_status {
inline constexpr int kFound = 0;         ///< what was asked for was found
inline constexpr int kNothingFound = 1;  ///< nothing was found
inline constexpr int kError = 2;         ///< bad arguments, an unreadable input, a read error
}  // namespace exit_status

/// One run of a program: where it writes, and how it says what went wrong.
class ProgramRun {
 public:
  ProgramRun(const char* name, std::FILE* out, std::FILE* err) : name_(name), out_(out), err_(err) {}

  const char* name() const { return name_; }
  std::FILE* out() const { return out_; }
  std::FILE* err() const { return err_; }

  /// Says "NAME: `message`" on standard error; returns kError.
  int Fail(const std::string& message) const;

  /// Opens `path`, or standard input for "-"; nothing with `error` set when
  /// it cannot be opened.
  static std::unique_ptr<ByteReader> OpenInput(const std::string& path, std::error_code& error);

  /// Takes SOSTAV_MAP_WINDOW from the environment; returns what is wrong
  /// with it, or "". A size that is no sane size would be a guess either way.
  std::string ReadEnvironment();

  /// Opens the dictionary at `path` ("-": standard input) into `scan`, to be
  /// mapped as SOSTAV_MAP_WINDOW asks; returns a message naming it when it
  /// cannot be opened, else "".
  std::string OpenDictionary(DictionaryScan& scan, const std::string& path,
                             std::optional<TextEncoding> encoding = std::nullopt) const;

 private:
  const char* name_;
  std::FILE* out_;
  std::FILE* err_;
  std::size_t mapWindow_ = 0;
};

/// How messages name an input: "(standard input)" for "-", else its path.
std::string InputName(const std::string& path);

/// The bytes of a small input ("-": standard input) of at most `limit`
/// bytes, or nothing with `problem` set: "INPUT: REASON", or "INPUT:
/// `tooLarge`" for a larger one (a device such as /dev/zero never ends).
std::optional<std::string> ReadSmallInput(const std::string& path, std::size_t limit,
                                          std::string_view tooLarge, std::string& problem);

/// "INPUT: read error after N words, `consequence`: REASON", for a search
/// that ended early.
std::string ReadErrorMessage(const std::string& path, const ScanResult& result, std::string_view consequence);

/// A program: its name, its command line and its work.
template <class Options>
struct ProgramDefinition {
  const char* name;
  /// The options of the arguments after the program name; nothing, with
  /// `error` set, on a mistake. Options has `help` and `version`.
  std::optional<Options> (*parse)(const std::vector<std::string>& args, std::string& error);
  /// The text of --help.
  std::string (*usage)();
  /// What the program does with its options; returns the exit status.
  int (*work)(const ProgramRun& run, const Options& options);
};

namespace program_frame {

/// Runs `body`, answering a std::bad_alloc out of it with "NAME: out of memory" and kError.
int Guarded(const char* name, std::FILE* err, const std::function<int()>& body);

/// Says a mistake on the command line, and where help is; returns kError.
int Mistake(const ProgramRun& run, const std::string& problem);

/// Writes --help's or --version's text; returns the exit status.
int Answer(const ProgramRun& run, const std::string& text);

/// Takes the user's locale (the decimal separator of a time) and language
/// (the messages); called first by every program's main.
void UseUserLocale();

/// "NAME VERSION\n".
std::string VersionText(const char* name);

}  // namespace program_frame

/// Runs `program` with the arguments after the program name, writing to
/// `out` and `err`; returns the exit status.
template <class Options>
int RunProgram(const ProgramDefinition<Options>& program, const std::vector<std::string>& args,
               std::FILE* out, std::FILE* err) {
  return program_frame::Guarded(program.name, err, [&] {
    ProgramRun run(program.name, out, err);
    std::string problem;
    const std::optional<Options> options = program.parse(args, problem);
    if (!options) return program_frame::Mistake(run, problem);
    if (options->help) return program_frame::Answer(run, program.usage());
    if (options->version) return program_frame::Answer(run, program_frame::VersionText(program.name));
    if (const std::string problem = run.ReadEnvironment(); !problem.empty()) return run.Fail(problem);
    return program.work(run, *options);
  });
}
