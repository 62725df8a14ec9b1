// sostav-cli run as a process: arguments, files and standard input in,
// found words, messages and the exit status out.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

#include "base/cp1251.h"
#include "cli_fixture.h"
#include "testing/regex.h"

namespace {

using cli_test::CliTest;
using cli_test::Outcome;
using cli_test::RunOptions;
namespace fs = std::filesystem;

constexpr std::string_view kDictionary = "КОТ\r\nПЕРЕЦ\r\nДУРЬ\r\nПЕНСНЕ\r\nПАПА\r\nЁЖ\r\nЖЁЛОБ\r\n";

}  // namespace

TEST_F(CliTest, PrintsFoundWordsInUtf8InDictionaryOrder) {
  WriteDictionary("words.txt", kDictionary);
  const Outcome run = Run({"ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, UpperCasesTheWordAsTheWindowDoes) {
  WriteDictionary("words.txt", kDictionary);
  EXPECT_EQ(Run({"перпендикулярность", "words.txt"}).out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  EXPECT_EQ(Run({"жёлоб", "words.txt"}).out, "ЁЖ\nЖЁЛОБ\n");
}

TEST_F(CliTest, ReadsWordTxtByDefaultAndStandardInputOnDash) {
  WriteDictionary("Word.txt", kDictionary);
  EXPECT_EQ(Run({"ПЕРПЕНДИКУЛЯРНОСТЬ"}).out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  const Outcome piped = Run({"ПАПА", "-"}, cp1251::FromUtf8("ПАПА ПАП ПЕРЕЦ"));
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, "ПАПА\nПАП\n");
}

// As cat leaves it: the next reader of the same standard input meets its end.
TEST_F(CliTest, LeavesStandardInputAtItsEndOnceReadThrough) {
  WriteDictionary("words.txt", kDictionary);
  for (const char* options : {"", "-c", "-s alphabet"}) {
    const std::string command = "cd '" + dir_.string() + "' && { '" + cli_test::CliPath() + "' " + options +
                                " КОТ - > found.txt; cat; } < words.txt > rest.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << options;
    EXPECT_NE(cli_test::ReadFile(dir_ / "found.txt"), "") << options;
    EXPECT_EQ(cli_test::ReadFile(dir_ / "rest.txt"), "") << options;
  }
}

TEST_F(CliTest, ExitsWithOneWhenNothingIsFound) {
  WriteDictionary("words.txt", kDictionary);
  const Outcome run = Run({"ЯЯЯ", "words.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, ReportGoesToStandardError) {
  WriteDictionary("words.txt", kDictionary);
  const Outcome run = Run({"--report", "ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  EXPECT_EQ(run.err.substr(0, run.err.find("Обработка")),
            "Из слова ПЕРПЕНДИКУЛЯРНОСТЬ удалось составить (с помощью словаря words.txt) следущие слова:\n"
            "Всего найдено: 3 слов\n");
  EXPECT_TRUE(Regex("\nОбработка заняла [0-9.]+ сек\\.\n$").Found(run.err)) << run.err;
}

TEST_F(CliTest, FailsWithTwoAndNamesTheFile) {
  fs::create_directory(dir_ / "folder");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"missing dictionary", {"КОТ", "missing.txt"}, "missing.txt: No such file or directory"},
      {"missing default dictionary", {"КОТ"}, "Word.txt: No such file or directory"},
      {"directory", {"КОТ", "folder"}, "folder: Is a directory"},
      // The kernel's memory file opens as an empty regular file, then fails to read.
      {"read error", {"КОТ", "/proc/self/mem"}, "/proc/self/mem: read error after 0 words"},
      {"unknown option", {"--fast", "КОТ"}, "unknown option '--fast'"},
      {"no word", {}, "missing WORD"},
      {"too many arguments", {"КОТ", "a.txt", "b.txt"}, "too many arguments"},
  };
  for (const auto& c : cases) {
    const Outcome run = Run(c.args);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_NE(run.err.find("sostav-cli: " + c.message), std::string::npos) << c.name << ": " << run.err;
  }
}

TEST_F(CliTest, HelpAndVersion) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: sostav-cli [OPTIONS] WORD [DICTIONARY]"), std::string::npos);
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(Regex("sostav-cli [0-9]+\\.[0-9]+\\.[0-9]+\n").Matches(version.out));
}

TEST_F(CliTest, ReadsUtf8DictionariesAsWritten) {
  std::ofstream(dir_ / "utf8.txt", std::ios::binary) << "\xEF\xBB\xBFКОТ\nПЕРЕЦ\nДУРЬ\nКОТ😀\n";
  const Outcome run = Run({"перпендикулярность", "utf8.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "КОТ\nДУРЬ\n");
  EXPECT_EQ(Run({"ПЕРПЕНДИКУЛЯРНОСТЬ", "-"}, "ДУРЬ КОТ").out, "ДУРЬ\nКОТ\n");

  // Forced to Windows-1251, the UTF-8 letters are pairs of other letters.
  EXPECT_EQ(Run({"--encoding=cp1251", "ПЕРПЕНДИКУЛЯРНОСТЬ", "utf8.txt"}).status, 1);
  EXPECT_EQ(Run({"--encoding=utf-8", "ПЕРПЕНДИКУЛЯРНОСТЬ", "utf8.txt"}).out, "КОТ\nДУРЬ\n");
  // The other spellings of the two.
  EXPECT_EQ(Run({"--encoding=windows-1251", "ПЕРПЕНДИКУЛЯРНОСТЬ", "utf8.txt"}).status, 1);
  EXPECT_EQ(Run({"--encoding=utf8", "ПЕРПЕНДИКУЛЯРНОСТЬ", "utf8.txt"}).out, "КОТ\nДУРЬ\n");
  WriteDictionary("cp1251.txt", "КОТ ДУРЬ");
  EXPECT_EQ(Run({"--encoding=auto", "ПЕРПЕНДИКУЛЯРНОСТЬ", "cp1251.txt"}).out, "КОТ\nДУРЬ\n");

  const Outcome bad = Run({"--encoding=koi8-r", "КОТ", "cp1251.txt"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(
      bad.err.find("sostav-cli: invalid --encoding 'koi8-r': expected auto, cp1251, utf-8, windows-1251 or "
                   "utf8\n"),
      std::string::npos)
      << bad.err;
}

TEST_F(CliTest, DashDashEndsTheOptions) {
  WriteDictionary("-r", "-Р");
  EXPECT_EQ(Run({"--", "-р", "-r"}).out, "-Р\n");
}

// --- Bad input ------------------------------------------------------------------

namespace {

using namespace std::string_literals;

/// Writes `bytes` into the FIFO `path` once a reader has it open: waits
/// `delayMs`, then tries for 5 s (a reader that never comes fails the test
/// through its missing words, not by hanging).
void WriteToFifo(const std::string& path, const std::string& bytes, int delayMs) {
  std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int fd = -1;
  while ((fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (fd < 0) return;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (::write(fd, bytes.data(), bytes.size()) < 0) ADD_FAILURE() << "cannot write to " << path;
  ::close(fd);
}

/// The environment that preloads the tests' read-error library into sostav-cli.
std::vector<std::pair<std::string, std::string>> Shim(
    const std::string& file, std::vector<std::pair<std::string, std::string>> settings) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  settings.insert(settings.end(),
                  {{"LD_PRELOAD", cli_test::BesideTestProgram(SOSTAV_READ_ERROR_SHIM_RELATIVE_PATH)},
                   {"SOSTAV_SHIM_FILE", file},
                   // The sanitizer build wants its runtime first; the library only wraps read().
                   {"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0"}});
  return settings;
}

RunOptions OutputTo(RunOptions::Output output, bool ignoreSigpipe = false) {
  RunOptions how;
  how.output = output;
  how.ignoreSigpipe = ignoreSigpipe;
  return how;
}

/// Reading words.txt fails or cuts it as `settings` say (see read_error_shim.cc).
RunOptions Preloaded(std::vector<std::pair<std::string, std::string>> settings) {
  RunOptions how;
  how.env = Shim("words.txt", std::move(settings));
  return how;
}

RunOptions FifoWriter(const fs::path& dir, int delayMs) {
  RunOptions how;
  how.alongside = [dir, delayMs] { WriteToFifo(dir / "fifo.txt", cp1251::FromUtf8("КОТ ДУРЬ"), delayMs); };
  return how;
}

/// Windows-1251 bytes of UTF-8 text.
std::string Cp(std::string_view utf8) { return cp1251::FromUtf8(utf8); }

/// КОТ, a filler of 240,000 bytes that nothing matches, then ДУРЬ: a read
/// error or a cut in the filler comes well after the first 64 KiB.
std::string WordsAroundAFiller() {
  std::string data = Cp("КОТ\r\n");
  for (int i = 0; i < 40000; ++i) data += Cp("ЯЯЯЯ\r\n");
  return data + Cp("ДУРЬ\r\n");
}
constexpr int kFillerMiddle = 5 + 6 * 20000;  // a line start

/// КОТ, `megabytes` MiB of a filler that nothing matches, then ДУРЬ, in
/// `dir`/big.txt; returns the offset of the filler's line start at `cutMiB`.
long long WriteBigFile(const fs::path& dir, int megabytes, int cutMiB) {
  std::string filler;
  for (int i = 0; i < 1 << 16; ++i) filler += Cp("ЯЯЯЯ\r\n");
  std::ofstream out(dir / "big.txt", std::ios::binary);
  out << Cp("КОТ\r\n");
  for (std::size_t written = 0; written < static_cast<std::size_t>(megabytes) << 20; written += filler.size())
    out << filler;
  out << Cp("ДУРЬ\r\n");
  return 5 + (static_cast<long long>(cutMiB) << 20) / 6 * 6;
}

/// big.txt mapped in windows of 4 MiB, cut at `cutMiB` MiB under the scan when
/// `cutMiB` is not 0.
RunOptions MappedBigFile(const fs::path& dir, int megabytes, int cutMiB) {
  const long long cutAt = WriteBigFile(dir, megabytes, cutMiB);
  RunOptions how;
  how.env = Shim("big.txt", {{"SOSTAV_MAP_WINDOW", std::to_string(4 << 20)}});
  if (cutMiB != 0) how.env.push_back({"SOSTAV_SHIM_TRUNCATE_MAPPED_AT", std::to_string(cutAt)});
  return how;
}

/// Feeds fifo.txt with КОТ after КОТ until its reader goes away, which must
/// happen within 10 s: a search whose output failed must stop reading.
RunOptions EndlessFifo(const fs::path& dir, RunOptions how) {
  how.alongside = [path = (dir / "fifo.txt").string()] {
    std::signal(SIGPIPE, SIG_IGN);  // the reader's going shows as EPIPE here
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    std::string lines;
    for (int i = 0; i < 16384; ++i) lines += Cp("КОТ\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool readerWent = false;
    while (!readerWent && std::chrono::steady_clock::now() < deadline)
      readerWent = ::write(fd, lines.data(), lines.size()) < 0 && errno == EPIPE;
    ::close(fd);
    EXPECT_TRUE(readerWent) << "the search read on after its output failed";
  };
  return how;
}

/// `words` lines of КОТ in dir/kot.txt, run with `megabytes` of memory.
RunOptions ManyWordsInLittleMemory(const fs::path& dir, int words, int megabytes) {
  std::ofstream out(dir / "kot.txt", std::ios::binary);
  const std::string line = Cp("КОТ\n");
  for (int i = 0; i < words; ++i) out << line;
  RunOptions how;
  how.addressSpace = static_cast<rlim_t>(megabytes) << 20;
  return how;
}

/// sostav-cli with SOSTAV_MAP_WINDOW set to `value`.
RunOptions MapWindow(const std::string& value) {
  RunOptions how;
  how.env = {{"SOSTAV_MAP_WINDOW", value}};
  return how;
}

/// One bad input and what sostav-cli must make of it.
struct BadInput {
  const char* name;
  std::vector<std::string> args;  ///< dictionaries as prepared by BadInputTest::SetUp
  int status;                     ///< -1: ended by `signal`
  std::string out;                ///< standard output, in UTF-8
  std::string message;            ///< part of standard error; with status 0 or 1 it must be empty
  std::function<RunOptions(const fs::path& dir)> how = [](const fs::path&) { return RunOptions{}; };
  int signal = 0;
};

/// A SOSTAV_MAP_WINDOW that is no sane size: refused, named.
BadInput NoSaneMapWindow(const char* name, const std::string& value) {
  return {name,
          {"ПЕРПЕНДИКУЛЯРНОСТЬ", "crlf.txt"},
          2,
          "",
          "SOSTAV_MAP_WINDOW '" + value + "' is not a size in bytes",
          [value](const fs::path&) { return MapWindow(value); }};
}

/// --values=`file` refused with `message`.
BadInput RefusedValues(const char* name, const std::string& file, const std::string& message) {
  return {name, {"--values=" + file, "--score", "КОТ", "crlf.txt"}, 2, "", file + ": " + message};
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::ostream& operator<<(std::ostream& out, const BadInput& row) { return out << row.name; }

class BadInputTest : public CliTest, public testing::WithParamInterface<BadInput> {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    const auto write = [this](const std::string& name, const std::string& bytes) {
      std::ofstream(dir_ / name, std::ios::binary) << bytes;
    };
    fs::create_directory(dir_ / "folder");
    // A socket exists but cannot be opened, even by root (tests may run as root).
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, (dir_ / "socket.txt").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::mkfifo((dir_ / "fifo.txt").c_str(), 0600), 0);
    write("empty.txt", "");
    write("blank.txt", " \t\r\n\n\v\f  \r\n");
    write("nul.txt", Cp("КОТ\0ДУРЬ\nЯ\0\nПЕНСНЕ\n"s));
    write("cr.txt", Cp("КОТ\rДУРЬ\rПЕНСНЕ"));
    write("crlf.txt", Cp("КОТ\r\nДУРЬ\r\nПЕНСНЕ\r\n"));
    write("bom.txt", "\xEF\xBB\xBFКОТ\nДУРЬ\nПЕНСНЕ\n");
    write("no-final-newline.txt", Cp("КОТ\nДУРЬ\nПЕНСНЕ"));
    write("long-token.txt", Cp("КОТ\n") + std::string(1 << 20, Cp("К")[0]) + Cp("\nДУРЬ"));
    write("words.txt", WordsAroundAFiller());
    write("😀.txt", Cp("ДУРЬ"));
    write("?.txt", Cp("КОТ"));
    write("yo.txt", Cp("ЁЖ\nЕЖ\nВНЕС\nВНЁС\n"));
    write("values-binary.txt", std::string(10000, '\x01') + "\n");
    write("values-too-large.txt", std::string(100000, '#') + "\nК 5\n");
    write("values-twice.txt", "К 5\nО 1\nк 7\n");
    write("values-bom.txt", "\xEF\xBB\xBFК 10\n");
    write("values-blank.txt", "? 9\n");
    write("\xFF.txt", Cp("ПЕНСНЕ"));
  }
  void TearDown() override {
    if (socket_ >= 0) ::close(socket_);
    CliTest::TearDown();
  }

  int socket_ = -1;
};

const BadInput kBadInputs[] = {
    // The dictionary.
    {"Missing", {"КОТ", "missing.txt"}, 2, "", "missing.txt: No such file or directory"},
    {"Unreadable", {"КОТ", "socket.txt"}, 2, "", "socket.txt: Not a regular file: a socket"},
    {"Directory", {"КОТ", "folder"}, 2, "", "folder: Is a directory"},
    {"FifoWithoutAWriterIsWaitedFor",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "fifo.txt"},
     0,
     "КОТ\nДУРЬ\n",
     "",
     [](const fs::path& dir) { return FifoWriter(dir, 300); }},
    {"FifoWithAWriter",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "fifo.txt"},
     0,
     "КОТ\nДУРЬ\n",
     "",
     [](const fs::path& dir) { return FifoWriter(dir, 0); }},
    {"CharacterDevice", {"КОТ", "/dev/null"}, 1, "", ""},
    {"Empty", {"КОТ", "empty.txt"}, 1, "", ""},
    {"BlankOnly", {"КОТ", "blank.txt"}, 1, "", ""},
    // A word holding a zero byte is never reported: no word of the language holds one.
    {"NulBytes", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "nul.txt"}, 0, "ПЕНСНЕ\n", ""},
    {"CarriageReturns", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "cr.txt"}, 0, "КОТ\nДУРЬ\nПЕНСНЕ\n", ""},
    {"WindowsLineEnds", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "crlf.txt"}, 0, "КОТ\nДУРЬ\nПЕНСНЕ\n", ""},
    {"Utf8ByteOrderMark", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "bom.txt"}, 0, "КОТ\nДУРЬ\nПЕНСНЕ\n", ""},
    {"NoFinalNewline", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "no-final-newline.txt"}, 0, "КОТ\nДУРЬ\nПЕНСНЕ\n", ""},
    {"TokenLongerThanAnyWord", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "long-token.txt"}, 0, "КОТ\nДУРЬ\n", ""},
    {"ReadErrorAtTheStart",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"},
     2,
     "",
     "words.txt: read error after 0 words",
     [](const fs::path&) {
       return Preloaded({{"SOSTAV_SHIM_EIO_AT", "0"}});
     }},
    {"TransientReadErrorAtTheStart",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"},
     2,
     "",
     "words.txt: read error",
     [](const fs::path&) {
       return Preloaded({{"SOSTAV_SHIM_EIO_AT", "0"}, {"SOSTAV_SHIM_EIO_ONCE", "1"}});
     },
     0},
    {"ReadErrorInTheMiddle",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"},
     2,
     "КОТ\n",
     "words.txt: read error after",
     [](const fs::path&) {
       return Preloaded({{"SOSTAV_SHIM_EIO_AT", std::to_string(kFillerMiddle)}});
     }},
    // Cut ahead of the scan: the words before the cut, then the error, as
    // when it is mapped.
    {"TruncatedDuringTheScan",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"},
     2,
     "КОТ\n",
     "words.txt: read error after",
     [](const fs::path&) {
       return Preloaded({{"SOSTAV_SHIM_TRUNCATE_AT", std::to_string(kFillerMiddle)}});
     }},
    // A regular file mapped instead of read: cut under the scan, the pages
    // past its new end cannot be seen, on one thread or two (from 16 MiB).
    {"MappedFile",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "big.txt"},
     0,
     "КОТ\nДУРЬ\n",
     "",
     [](const fs::path& dir) { return MappedBigFile(dir, 6, 0); }},
    {"MappedFileCutUnderTheScan",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "big.txt"},
     2,
     "КОТ\n",
     "big.txt: read error after",
     [](const fs::path& dir) { return MappedBigFile(dir, 6, 3); }},
    {"MappedFileCutUnderTheScanOnTwoThreads",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "big.txt"},
     2,
     "КОТ\n",
     "big.txt: read error after",
     [](const fs::path& dir) { return MappedBigFile(dir, 17, 10); }},
    // Names are bytes to the command line: the file named is the file read.
    {"NameOutsideWindows1251", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "😀.txt"}, 0, "ДУРЬ\n", ""},
    {"NameNotUtf8", {"ПЕРПЕНДИКУЛЯРНОСТЬ", "\xFF.txt"}, 0, "ПЕНСНЕ\n", ""},
    // A map window that is no sane size: a window past 2^64 used to wrap,
    // and a value half read used to be taken for a size.
    NoSaneMapWindow("MapWindowMinusOne", "-1"),
    NoSaneMapWindow("MapWindowOf2To64MinusOne", "18446744073709551615"),
    NoSaneMapWindow("MapWindowPast2To64", "18446744073709551616"),
    NoSaneMapWindow("MapWindowInHex", "0x1000"),
    NoSaneMapWindow("MapWindowNotANumber", "garbage"),
    NoSaneMapWindow("MapWindowWithATail", "4096abc"),
    NoSaneMapWindow("MapWindowBelow64", "63"),
    NoSaneMapWindow("MapWindowOverAGibibyte", "1073741825"),
    {"MapWindowEmptyIsUnset",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "crlf.txt"},
     0,
     "КОТ\nДУРЬ\nПЕНСНЕ\n",
     "",
     [](const fs::path&) { return MapWindow(""); }},
    // A count is a promise of completeness, as a total is.
    {"CountAfterAReadError",
     {"-c", "ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"},
     2,
     "",
     "words.txt: read error after",
     [](const fs::path&) {
       return Preloaded({{"SOSTAV_SHIM_EIO_AT", std::to_string(kFillerMiddle)}});
     }},
    // A limit in dictionary order is reached before the bad bytes: the
    // search stops reading there. A sorted limit needs every word.
    {"LimitReachedBeforeAReadError",
     {"-n", "1", "ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"},
     0,
     "КОТ\n",
     "",
     [](const fs::path&) {
       return Preloaded({{"SOSTAV_SHIM_EIO_AT", std::to_string(kFillerMiddle)}});
     }},
    {"SortedLimitMeetsTheReadError",
     {"-n", "1", "-s", "alphabet", "ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"},
     2,
     "КОТ\n",
     "words.txt: read error after",
     [](const fs::path&) {
       return Preloaded({{"SOSTAV_SHIM_EIO_AT", std::to_string(kFillerMiddle)}});
     }},
    {"LimitEndsAnEndlessInput",
     {"-n", "5", "КОТ", "fifo.txt"},
     0,
     "КОТ\nКОТ\nКОТ\nКОТ\nКОТ\n",
     "",
     [](const fs::path& dir) { return EndlessFifo(dir, RunOptions{}); }},
    // The values file: small, regular, each letter once; quoted short.
    RefusedValues("ValuesFromADevice", "/dev/zero", "not a regular file"),
    RefusedValues("ValuesFromAFifoWithoutAWriter", "fifo.txt", "not a regular file"),
    RefusedValues("ValuesFileTooLarge", "values-too-large.txt", "larger than 64 KiB"),
    RefusedValues("ValuesFileBinary", "values-binary.txt",
                  "line 1: '" + Repeated("\\x01", 40) + "...': expected one letter"),
    RefusedValues("ValuesLetterTwice", "values-twice.txt",
                  "line 3: 'к 7': the letter's value was already given on line 1"),
    {"ValuesWithAByteOrderMark",
     {"--values=values-bom.txt", "--score", "КОТ", "crlf.txt"},
     0,
     "КОТ\t10\n",
     ""},
    RefusedValues("ValuesForABlank", "values-blank.txt", "line 1: '? 9': expected one letter"),
    // A letter scores as the source's tile that forms it: under --yo an Е
    // of the source makes a Ё worth an Е, and the reverse.
    {"YoScoredAsTheSourcesE", {"--yo", "--score", "-a", "ЕЖ", "yo.txt"}, 0, "ЁЖ\t6\nЕЖ\t6\n", ""},
    {"YeScoredAsTheSourcesYo", {"--yo", "--score", "-a", "ЁЖ", "yo.txt"}, 0, "ЁЖ\t8\nЕЖ\t8\n", ""},
    {"YoSortedByTheSourcesTiles",
     {"--yo", "-s", "score", "--score", "-m", "4", "ЛЕГКОВЕСНЫЙ", "yo.txt"},
     0,
     "ВНЕС\t4\nВНЁС\t4\n",
     ""},
    // The word.
    {"WordWithACharacterOutsideWindows1251",
     {"КОТ😀", "?.txt"},
     2,
     "",
     "the word holds '😀' (U+1F600), which Windows-1251 lacks"},
    // Pasted with what does not show: named in words.
    {"WordWithAZeroWidthSpace",
     {"КОТ\u200B", "?.txt"},
     2,
     "",
     "the word holds a zero-width space (U+200B), which Windows-1251 lacks"},
    {"WordNotUtf8", {"КО\xFFТ", "?.txt"}, 2, "", "the word is not valid UTF-8 (byte 0xFF at 4)"},
    // The output.
    {"WordsToAFullDisk",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "crlf.txt"},
     2,
     "",
     "cannot write the found words to standard output",
     [](const fs::path&) { return OutputTo(RunOptions::Output::DevFull); }},
    {"HelpToAFullDisk",
     {"--help"},
     2,
     "",
     "cannot write to standard output",
     [](const fs::path&) { return OutputTo(RunOptions::Output::DevFull); }},
    {"VersionToAFullDisk",
     {"--version"},
     2,
     "",
     "cannot write to standard output",
     [](const fs::path&) { return OutputTo(RunOptions::Output::DevFull); }},
    // An endless input whose found words cannot be written: stopped at once.
    {"EndlessInputToAFullDisk",
     {"КОТ", "fifo.txt"},
     2,
     "",
     "cannot write the found words to standard output",
     [](const fs::path& dir) { return EndlessFifo(dir, OutputTo(RunOptions::Output::DevFull)); }},
    {"EndlessInputScoredToAFullDisk",
     {"--score", "КОТ", "fifo.txt"},
     2,
     "",
     "cannot write the found words to standard output",
     [](const fs::path& dir) { return EndlessFifo(dir, OutputTo(RunOptions::Output::DevFull)); }},
    {"EndlessInputToAClosedPipeWithSigpipeIgnored",
     {"КОТ", "fifo.txt"},
     2,
     "",
     "cannot write the found words to standard output",
     [](const fs::path& dir) { return EndlessFifo(dir, OutputTo(RunOptions::Output::ClosedPipe, true)); }},
    // Memory.
    {"OutOfMemory",
     {"-s", "alphabet", "КОТ", "kot.txt"},
     2,
     "",
     "out of memory",
     [](const fs::path& dir) { return ManyWordsInLittleMemory(dir, 5'000'000, 250); }},
    // With a limit, only the best words are kept: one word needs little memory.
    {"SortedAndLimitedInLittleMemory",
     {"-n", "1", "-s", "length", "КОТ", "kot.txt"},
     0,
     "КОТ\n",
     "",
     [](const fs::path& dir) { return ManyWordsInLittleMemory(dir, 5'000'000, 250); }},
    // As every filter in a shell pipeline: the reader went away, SIGPIPE ends it.
    {"WordsToAClosedPipe",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "crlf.txt"},
     -1,
     "",
     "",
     [](const fs::path&) { return OutputTo(RunOptions::Output::ClosedPipe); },
     SIGPIPE},
    {"WordsToAClosedPipeWithSigpipeIgnored",
     {"ПЕРПЕНДИКУЛЯРНОСТЬ", "crlf.txt"},
     2,
     "",
     "cannot write the found words to standard output",
     [](const fs::path&) { return OutputTo(RunOptions::Output::ClosedPipe, true); }},
};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers reserve terabytes of address space: no limit of it fits them.
constexpr bool kMemoryLimitsWork = false;
#else
constexpr bool kMemoryLimitsWork = true;
#endif

TEST_P(BadInputTest, Row) {
  const BadInput& row = GetParam();
  const RunOptions how = row.how(dir_);
  if (!kMemoryLimitsWork && how.addressSpace != RLIM_INFINITY) GTEST_SKIP() << "a sanitizer's build";
  const Outcome run = Run(row.args, "", how);
  EXPECT_EQ(run.status, row.status) << run.err;
  EXPECT_EQ(run.signal, row.signal);
  EXPECT_EQ(run.out, row.out);
  if (row.status == 0 || row.status == 1) {
    EXPECT_EQ(run.err, "");
  } else if (!row.message.empty()) {
    EXPECT_NE(run.err.find("sostav-cli: " + row.message), std::string::npos) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, BadInputTest, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BadInputTest, AFileCutUnderTheScanIsNamedAsSuch) {
  const RunOptions mapped = MappedBigFile(dir_, 6, 3);
  const RunOptions read = Preloaded({{"SOSTAV_SHIM_TRUNCATE_AT", std::to_string(kFillerMiddle)}});
  for (const auto& [file, how] : {std::pair{"big.txt", mapped}, std::pair{"words.txt", read}}) {
    const Outcome run = Run({"ПЕРПЕНДИКУЛЯРНОСТЬ", file}, "", how);
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_NE(run.err.find(" words, the search is incomplete: the file shrank while it was read"),
              std::string::npos)
        << run.err;
  }
}

// The report of an interrupted search has no total and no time, as the window.
TEST_F(BadInputTest, ReportAfterAReadErrorHasNoTotalAndNoTime) {
  const Outcome run = Run({"--report", "ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"}, "",
                          Preloaded({{"SOSTAV_SHIM_EIO_AT", std::to_string(kFillerMiddle)}}));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "КОТ\n");
  EXPECT_TRUE(run.err.starts_with(
      "Из слова ПЕРПЕНДИКУЛЯРНОСТЬ удалось составить (с помощью словаря words.txt) следущие слова:\n"
      "sostav-cli: words.txt: read error after "))
      << run.err;
  EXPECT_EQ(run.err.find("Всего найдено"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Обработка заняла"), std::string::npos) << run.err;
}

}  // namespace
