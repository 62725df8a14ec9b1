// A regular file scanned in place through mapped windows: the same search as
// reading it, every other kind of source read, and a file that shrinks under
// the scan ends the search with an error instead of killing the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/cp1251.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan/bus_error_guard.h"
#include "search/scan/scan_input.h"
#include "search/search_sink.h"
#include "source_word.h"
#include "testing/memory_reader.h"
#include "testing/scan_harness.h"

namespace {

using harness::ScanLog;
using harness::TempFile;

/// Lines of words, some composable from kSource, to `bytes` or a little past.
std::string Dictionary(std::size_t bytes) {
  const std::vector<std::string> words = {"КОТ",    "ПЕРЕЦ", "ЯЩИК", "ДУРЬ",
                                          "ПЕНСНЕ", "КУЛЬТ", "ЁЖ",   "ПЕРПЕНДИКУЛЯР"};
  std::string text;
  for (std::size_t i = 0; text.size() < bytes; ++i) {
    text += cp1251::FromUtf8(words[i % words.size()]);
    text += i % 7 == 0 ? "\r\n" : "\n";
  }
  return text;
}

/// The first line start at or after `offset`.
std::uint64_t LineStart(const std::string& text, std::uint64_t offset) { return text.find('\n', offset) + 1; }

/// Mapped in windows of 1 MiB, whatever the file's size; two threads take
/// stretches of 256 KiB.
scan::ScanOptions Mapped(unsigned threads) {
  scan::ScanOptions options;
  options.threads = threads;
  options.parallelFrom = 0;
  options.stretchSize = 256 * 1024;
  options.mapWindowSize = 1024 * 1024;
  options.mapFrom = 0;
  return options;
}

scan::ScanOptions Read(unsigned threads) {
  scan::ScanOptions options = Mapped(threads);
  options.mapWindowSize = 0;
  return options;
}

/// A file, counting the bytes read from it (and not mapped).
class CountingReader : public ByteReader {
 public:
  explicit CountingReader(std::unique_ptr<ByteReader> file, std::atomic<std::uint64_t>& bytesRead)
      : file_(std::move(file)), bytesRead_(bytesRead) {}
  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override {
    return Count(file_->Read(buffer, size, error));
  }
  std::optional<std::uint64_t> Size() const override { return file_->Size(); }
  bool CanReadAt() const override { return file_->CanReadAt(); }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override {
    return Count(file_->ReadAt(offset, buffer, size, error));
  }
  std::optional<std::uint64_t> MappableSize() const override { return file_->MappableSize(); }
  std::optional<std::uint64_t> SizeNow() const override { return file_->SizeNow(); }
  std::unique_ptr<MappedBytes> Map(std::uint64_t offset, std::size_t size) const override {
    return file_->Map(offset, size);
  }

 private:
  std::size_t Count(std::size_t count) {
    bytesRead_ += count;
    return count;
  }
  std::unique_ptr<ByteReader> file_;
  std::atomic<std::uint64_t>& bytesRead_;
};

/// One search of the file at `path`, Windows-1251, with `onProgress` called
/// before the log's own progress handler.
ScanLog Search(const std::string& path, const scan::ScanOptions& options,
               const std::function<void()>& onProgress = nullptr,
               std::atomic<std::uint64_t>* bytesRead = nullptr) {
  ScanLog log;
  DictionaryScan scan;
  scan.Tune(options);
  std::error_code error;
  auto file = OpenFileReader(path, error);
  EXPECT_TRUE(file) << error.message();
  if (!file) return log;
  if (bytesRead != nullptr) file = std::make_unique<CountingReader>(std::move(file), *bytesRead);
  scan.Open(std::move(file), TextEncoding::Cp1251);
  const ProgressHandler logged = log.OnProgress();
  CallbackSink sink(log.OnFound(), [&](std::uint64_t position) {
    if (onProgress) onProgress();
    logged(position);
  });
  log.result = scan.Run({.word = kSource, .progressPeriod = 1000}, sink);
  return log;
}

bool IsPrefix(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

}  // namespace

TEST(MappedScan, OnlyRegularFilesWithBytesOfferMapping) {
  std::string content;
  for (int i = 0; i < 5000; ++i) content += static_cast<char>('A' + i % 26 + (i / 26 % 2) * 32);
  const TempFile file(content);
  const TempFile empty("");
  struct Case {
    const char* name;
    std::function<std::unique_ptr<ByteReader>()> open;
    std::optional<std::uint64_t> origin;  ///< nothing: not mappable
    std::uint64_t size;
  };
  std::vector<int> descriptors;
  const auto openFile = [](const std::string& path) {
    std::error_code error;
    return OpenFileReader(path, error);
  };
  const auto standardInput = [&](const std::string& path, off_t at) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    descriptors.push_back(fd);
    ::lseek(fd, at, SEEK_SET);
    return DescriptorReader(fd);
  };
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  descriptors.insert(descriptors.end(), pipeEnds, pipeEnds + 2);
  const Case cases[] = {
      {"regular file", [&] { return openFile(file.path()); }, 0, 5000},
      {"empty file", [&] { return openFile(empty.path()); }, std::nullopt, 0},
      {"file of /proc (size 0)", [&] { return openFile("/proc/self/status"); }, std::nullopt, 0},
      {"character device", [&] { return openFile("/dev/null"); }, std::nullopt, 0},
      {"pipe", [&] { return DescriptorReader(pipeEnds[0]); }, std::nullopt, 0},
      {"standard input inside a file", [&] { return standardInput(file.path(), 1000); }, 1000, 4000},
      {"standard input at a file's end", [&] { return standardInput(file.path(), 5000); }, std::nullopt, 0},
      {"memory", [] { return std::make_unique<MemoryReader>("КОТ"); }, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto source = c.open();
    ASSERT_TRUE(source) << c.name;
    const auto size = source->MappableSize();
    ASSERT_EQ(size.has_value(), c.origin.has_value()) << c.name;
    if (!size) {
      EXPECT_FALSE(source->Map(0, 10)) << c.name;
      continue;
    }
    EXPECT_EQ(*size, c.size) << c.name;
    EXPECT_EQ(source->SizeNow(), c.size) << c.name;
    // The source's offset 0 is where the file stood when it was handed over.
    const auto mapped = source->Map(0, 10);
    ASSERT_TRUE(mapped) << c.name;
    EXPECT_EQ(mapped->bytes(), content.substr(*c.origin, 10)) << c.name;
  }
  for (const int fd : descriptors) ::close(fd);
}

// Only the first piece, read at Open to tell the encoding, the look-behind
// of each stretch and the read that meets the end go through read().
TEST(MappedScan, ARegularFileIsScannedInPlaceAndFindsWhatReadingFinds) {
  const std::string data = Dictionary(3 << 20);
  const TempFile file(data);
  for (const unsigned threads : {1u, 2u}) {
    std::atomic<std::uint64_t> read{0};
    std::atomic<std::uint64_t> mapped{0};
    const ScanLog reference = Search(file.path(), Read(threads), nullptr, &read);
    const ScanLog tested = Search(file.path(), Mapped(threads), nullptr, &mapped);
    EXPECT_EQ(harness::Difference(tested, reference), "") << threads << " threads";
    EXPECT_GT(reference.result.found, 1000) << threads << " threads";
    EXPECT_GE(read.load(), data.size()) << threads << " threads";
    EXPECT_LT(mapped.load(), 128u * 1024) << threads << " threads";
  }
}

// A window's end is measured from where it starts: one near 2^64 bytes
// must not wrap past it into a window that ends before it starts.
TEST(MappedScan, AWindowLargerThanTheFileMapsTheRestOfIt) {
  const std::string data = Dictionary(3 << 20);
  const TempFile file(data);
  for (const unsigned threads : {1u, 2u}) {
    const ScanLog reference = Search(file.path(), Read(threads));
    for (const std::size_t window : {std::size_t{64 << 20}, SIZE_MAX - (32 << 20), SIZE_MAX}) {
      scan::ScanOptions options = Mapped(threads);
      options.mapWindowSize = window;
      const ScanLog tested = Search(file.path(), options);
      EXPECT_EQ(harness::Difference(tested, reference), "") << threads << " threads, window " << window;
    }
  }
}

// One thread reports after each piece of a window: the file cut there loses
// the rest of the window under the scan.
TEST(MappedScan, AFileCutUnderAWindowEndsTheSearchWithAnError) {
  const std::string data = Dictionary(3 << 20);
  const TempFile file(data);
  const ScanLog whole = Search(file.path(), Read(1));
  bool cut = false;
  const ScanLog tested = Search(file.path(), Mapped(1), [&] {
    if (!std::exchange(cut, true)) {
      ASSERT_EQ(::truncate(file.path().c_str(), static_cast<off_t>(LineStart(data, 100 * 1024))), 0);
    }
  });
  EXPECT_EQ(tested.result.error, scan::FileShrankError());
  EXPECT_TRUE(IsPrefix(tested.found, whole.found));
  EXPECT_GT(tested.found.size(), 0u);
  EXPECT_LT(tested.found.size(), whole.found.size() / 4);
}

// Cut behind the scan, where neither thread looks any more: read or mapped,
// the search ends with the error, never as complete.
TEST(MappedScan, AFileCutBehindTheScanEndsTheSearchWithAnError) {
  const std::string data = Dictionary(3 << 20);
  const ScanLog whole = [&] {
    const TempFile file(data);
    return Search(file.path(), Read(1));
  }();
  for (const unsigned threads : {1u, 2u}) {
    for (const scan::ScanOptions& options : {Read(threads), Mapped(threads)}) {
      const TempFile file(data);
      std::size_t calls = 0;
      const ScanLog tested = Search(file.path(), options, [&] {
        if (++calls == whole.progress.size() * 3 / 4) {
          ASSERT_EQ(::truncate(file.path().c_str(), static_cast<off_t>(LineStart(data, 100 * 1024))), 0);
        }
      });
      const std::string context =
          std::to_string(threads) + " threads, " + (options.mapWindowSize > 0 ? "mapped" : "read");
      EXPECT_EQ(tested.result.error, scan::FileShrankError()) << context;
      EXPECT_TRUE(IsPrefix(tested.found, whole.found)) << context;
    }
  }
}

// Cut by another thread at any moment: the search ends as reading would
// (the words of the bytes it saw before it met the end), or with the error
// when the cut came under bytes it was scanning in place. Never with a crash,
// a word that was not there, or without a word before the cut.
TEST(MappedScan, AFileCutFromAnotherThreadAtAnyMomentEndsTheSearchCleanly) {
  const std::string data = Dictionary(4 << 20);
  const std::uint64_t cutAt = LineStart(data, 600 * 1024);
  const std::vector<std::string> wholeFound = [&] {
    const TempFile file(data);
    return Search(file.path(), Read(1)).found;
  }();
  const std::vector<std::string> cutFound = [&] {
    const TempFile file(data.substr(0, cutAt));
    return Search(file.path(), Read(1)).found;
  }();
  for (const unsigned threads : {1u, 2u}) {
    for (int round = 0; round < 8; ++round) {
      const TempFile file(data);
      std::atomic<bool> started{false};
      std::thread cutter([&] {
        while (!started) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(round * round));
        EXPECT_EQ(::truncate(file.path().c_str(), static_cast<off_t>(cutAt)), 0);
      });
      const ScanLog tested = Search(file.path(), Mapped(threads), [&] { started = true; });
      started = true;
      cutter.join();
      const std::string context = std::to_string(threads) + " threads, round " + std::to_string(round);
      EXPECT_TRUE(IsPrefix(tested.found, wholeFound)) << context;
      EXPECT_GE(tested.found.size(), cutFound.size()) << context;
      if (tested.result.error) {
        EXPECT_EQ(tested.result.error, scan::FileShrankError()) << context;
      }
    }
  }
}

// How a SIGBUS that nobody takes ends the program: by the signal, or, in
// the sanitizers' builds, by their report of it. The test's own exit codes
// (10 and up) say that it went on.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr const char* kBusErrorReport = "DEADLYSIGNAL";
bool EndedByBusError(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) != 0 &&
         (WEXITSTATUS(status) < 10 || WEXITSTATUS(status) == 66);
}
#else
constexpr const char* kBusErrorReport = "";
bool EndedByBusError(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS; }
#endif

// The handler takes only faults inside the windows it guards: any other
// SIGBUS ends the program as before, whether a fault (a file of its own
// mapped and cut) or sent.
TEST(MappedScanDeathTest, ABusErrorOutsideTheWindowsStillEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TempFile file(std::string(8192, 'A'));
  const auto touchACutMapping = [&] {
    const int fd = ::open(file.path().c_str(), O_RDONLY);
    const auto* map = static_cast<const volatile char*>(::mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0));
    const scan::BusErrorGuard other(nullptr, 0);  // installs the handler; guards nothing
    if (::truncate(file.path().c_str(), 0) != 0) std::_Exit(10);
    std::_Exit(map[4096] == 'A' ? 11 : 12);
  };
  EXPECT_EXIT(touchACutMapping(), EndedByBusError, kBusErrorReport);
  EXPECT_EXIT(
      {
        const scan::BusErrorGuard other(nullptr, 0);
        ::raise(SIGBUS);
        std::_Exit(13);
      },
      EndedByBusError, kBusErrorReport);
}
