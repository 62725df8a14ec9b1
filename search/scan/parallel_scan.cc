#include "search/scan/parallel_scan.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "search/scan/range_scanner.h"
#include "search/scan/unit_result.h"

namespace scan {
namespace {

constexpr std::uint64_t kNoUnit = UINT64_MAX;

/// Reads [offset, offset + size) as far as the data goes; false on an error.
bool ReadFully(ByteSource& source, std::uint64_t offset, char* buffer, std::size_t size, std::size_t& count,
               std::error_code& error) {
  count = 0;
  while (count < size) {
    const std::size_t got = source.ReadAt(offset + count, buffer + count, size - count, error);
    if (got == 0) return !error;
    count += got;
  }
  return true;
}

/// The units in flight and who does what. Units are taken in order by any
/// thread; the calling thread reports them in order and frees their slots.
/// At most `slots` units are taken and not yet reported, which bounds the
/// memory whatever the file's size.
class UnitPipeline {
 public:
  UnitPipeline(ByteSource& source, const BlockScanner& scanner, OrderedNotifier& notifier,
               const ParallelPlan& plan)
      : source_(source), scanner_(scanner), notifier_(notifier), plan_(plan), slots_(2 * plan.threads) {}

  ~UnitPipeline() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (auto& helper : helpers_) helper.join();
  }

  std::error_code Run() {
    for (unsigned i = 1; i < plan_.threads; ++i) helpers_.emplace_back([this] { HelperLoop(); });
    RangeScanner reader(scanner_, plan_.readSize);
    std::unique_lock lock(mutex_);
    while (reported_ <= lastUnit_) {
      Slot& head = slots_[reported_ % slots_.size()];
      if (head.done) {
        lock.unlock();
        notifier_.Report(head.result);
        lock.lock();
        const std::error_code error = head.result.error();
        head.done = false;
        ++reported_;
        changed_.notify_all();
        if (error) return error;
      } else if (std::uint64_t unit; TakeUnit(unit)) {
        // The caller scans too, rather than wait.
        lock.unlock();
        ScanUnit(unit, reader);
        lock.lock();
      } else {
        changed_.wait(lock);
      }
    }
    return {};
  }

 private:
  struct Slot {
    UnitResult result;
    bool done = false;
  };

  /// Takes the next unit when one is left and a slot is free (mutex held).
  bool TakeUnit(std::uint64_t& unit) {
    if (stop_ || nextUnit_ > lastUnit_ || nextUnit_ >= reported_ + slots_.size()) return false;
    unit = nextUnit_++;
    return true;
  }

  void HelperLoop() {
    RangeScanner reader(scanner_, plan_.readSize);
    std::unique_lock lock(mutex_);
    for (;;) {
      std::uint64_t unit;
      if (TakeUnit(unit)) {
        lock.unlock();
        ScanUnit(unit, reader);
        lock.lock();
      } else if (stop_ || nextUnit_ > lastUnit_) {
        return;
      } else {
        changed_.wait(lock);
      }
    }
  }

  /// Scans one unit into its slot (mutex not held), then marks it done.
  void ScanUnit(std::uint64_t unit, RangeScanner& reader) {
    Slot& slot = slots_[unit % slots_.size()];
    UnitResult& result = slot.result;
    result.Reset(notifier_.needsTerminators());
    const std::uint64_t begin = plan_.start + unit * plan_.unitSize;
    const std::uint64_t end = begin + plan_.unitSize;

    std::error_code error;
    std::string before(
        static_cast<std::size_t>(std::min<std::uint64_t>(reader.lookBehind(), begin - plan_.start)), '\0');
    std::size_t count = 0;
    if (!ReadFully(source_, begin - before.size(), before.data(), before.size(), count, error) ||
        count < before.size()) {
      // The data ends (or fails) before the unit; the unit before it says so.
      result.SetEnd(error);
    } else {
      reader.Start(begin, before);
      for (std::uint64_t offset = begin; offset < end;) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(reader.spaceSize(), end - offset));
        const std::size_t got = source_.ReadAt(offset, reader.space(), want, error);
        if (got == 0) {
          reader.Finish(error, result);
          break;
        }
        reader.Commit(got, result);
        offset += got;
      }
    }

    std::lock_guard lock(mutex_);
    slot.done = true;
    if (result.atEnd()) lastUnit_ = std::min(lastUnit_, unit);
    changed_.notify_all();
  }

  ByteSource& source_;
  const BlockScanner& scanner_;
  OrderedNotifier& notifier_;
  const ParallelPlan plan_;
  std::vector<Slot> slots_;
  std::vector<std::thread> helpers_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t nextUnit_ = 0;        // the next unit to take
  std::uint64_t reported_ = 0;        // the next unit to report
  std::uint64_t lastUnit_ = kNoUnit;  // the first unit found to hold the data's end
  bool stop_ = false;
};

}  // namespace

std::error_code ParallelScan(ByteSource& source, const BlockScanner& scanner, OrderedNotifier& notifier,
                             const ParallelPlan& plan) {
  UnitPipeline pipeline(source, scanner, notifier, plan);
  return pipeline.Run();
}

}  // namespace scan
