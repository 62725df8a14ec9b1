/*
 * Holds what the command-line programs share. ProgramRun words failures under the program's name,
 * treats "-" as standard input, takes the map window from the environment and opens a dictionary
 * scan. The free helpers name inputs and read small files. program_frame guards a whole run
 * against running out of memory, words usage mistakes and answers, and sets up the locale and the
 * version line.
 */
#include "cli/program.h"

#include <clocale>
#include <cstdlib>
#include <new>

#include "base/translation.h"
#include "cli/os/program_io.h"
#include "search/scan/map_window_setting.h"

// Always returns kError, so a caller can end with `return run.Fail(...)`. A failure to write the
// message is ignored.
int ProgramRun::Fail(const std::string& message) const {
  WriteText(err_, std::string(name_) + ": " + message + "\n");
  return exit_status::kError;
}

// `error` is passed only to the file branch.
std::unique_ptr<ByteReader> ProgramRun::OpenInput(const std::string& path, std::error_code& error) {
  return path == "-" ? DescriptorReader(kStandardInput) : OpenFileReader(path, error);
}

// Stores the size for OpenDictionary to use later, so this must run first for the setting to take
// effect. It returns the parser's text about the setting.
std::string ProgramRun::ReadEnvironment() {
  const scan::MapWindowSetting mapWindow = scan::ParseMapWindowSetting(std::getenv("SOSTAV_MAP_WINDOW"));
  mapWindow_ = mapWindow.size;
  return mapWindow.problem;
}

std::string ProgramRun::OpenDictionary(DictionaryScan& scan, const std::string& path,
                                       std::optional<TextEncoding> encoding) const {
  // Set on the scan before Open is called.
  scan.MapWindows(mapWindow_);
  std::error_code error;
  auto source = OpenInput(path, error);
  if (source && scan.Open(std::move(source), encoding)) return "";
  // An error from opening the input takes precedence. If the input opened but the scan refused it,
  // the scan's own error is reported.
  return InputName(path) + ": " + (error ? error : scan.OpenError()).message();
}

std::string InputName(const std::string& path) { return path == "-" ? _("(standard input)") : path; }

// Returns whatever ReadSmall gave even when `problem` is set, so callers must check `problem`.
// Going over `limit` is reported in the caller's own `tooLarge` wording.
std::optional<std::string> ReadSmallInput(const std::string& path, std::size_t limit,
                                          std::string_view tooLarge, std::string& problem) {
  std::error_code error;
  const auto source = ProgramRun::OpenInput(path, error);
  if (!source) {
    problem = InputName(path) + ": " + error.message();
    return std::nullopt;
  }
  auto text = ReadSmall(*source, limit, error);
  if (error == std::errc::file_too_large) {
    problem = InputName(path) + ": " + std::string(tooLarge);
  } else if (error) {
    problem = InputName(path) + ": " + error.message();
  }
  return text;
}

std::string ReadErrorMessage(const std::string& path, const ScanResult& result,
                             std::string_view consequence) {
  return InputName(path) + _(": read error after ") + std::to_string(result.wordsRead) + _(" words, ") +
         std::string(consequence) + ": " + result.error.message();
}

namespace program_frame {

// The message is built before the body runs, so printing it needs no new memory. Only bad_alloc is
// caught.
int Guarded(const char* name, std::FILE* err, const std::function<int()>& body) {
  // Worded before: said without asking for more memory, as stderr is unbuffered.
  const std::string outOfMemory = std::string(name) + _(": out of memory\n");
  try {
    return body();
  } catch (const std::bad_alloc&) {
    std::fputs(outOfMemory.c_str(), err);
    return exit_status::kError;
  }
}

// Prints "name: problem", then a line pointing to --help.
int Mistake(const ProgramRun& run, const std::string& problem) {
  run.Fail(problem);
  WriteText(run.err(), _("Try '") + run.name() + _(" --help' for more information.\n"));
  return exit_status::kError;
}

// Success counts as kFound, and a failed write becomes a reported error.
int Answer(const ProgramRun& run, const std::string& text) {
  return WriteText(run.out(), text) ? exit_status::kFound : run.Fail(_("cannot write to standard output"));
}

// The locale comes from the environment before translation starts.
void UseUserLocale() {
  std::setlocale(LC_ALL, "");
  translation::Start();
}

std::string VersionText(const char* name) { return std::string(name) + " " + SOSTAV_VERSION + "\n"; }

}  // namespace program_frame
