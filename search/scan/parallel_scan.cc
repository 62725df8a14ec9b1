#include "search/scan/parallel_scan.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "search/scan/block_feeder.h"
#include "search/scan/stretch_result.h"
#include "search/scan/stretch_scan.h"

namespace scan {
namespace {

constexpr std::uint64_t kNoStretch = UINT64_MAX;

/// The stretches in flight and who does what. Stretches are taken in order
/// by any thread; the calling thread reports them in order and frees their
/// slots. At most `slots` stretches are taken and not yet reported, which
/// bounds the memory whatever the file's size.
class StretchPipeline {
 public:
  StretchPipeline(ScanInput& input, EncodingChoice& encoding, OrderedNotifier& notifier,
                  const PieceReaderMaker& pieceReaders, const ParallelPlan& plan)
      : input_(input),
        encoding_(encoding),
        notifier_(notifier),
        pieceReaders_(pieceReaders),
        plan_(plan),
        slots_(2 * plan.threads) {}

  ~StretchPipeline() {
    Stop();
    for (auto& helper : helpers_) helper.join();
  }

  /// Runs the scan; an exception from a helper is returned, not thrown, so
  /// that it is thrown only once every helper is joined.
  ParallelEnd Run(std::exception_ptr& failure) {
    for (unsigned i = 1; i < plan_.threads; ++i) helpers_.emplace_back([this] { HelperLoop(); });
    Reader reader(*this);
    std::unique_lock lock(mutex_);
    while (reported_ <= lastStretch_) {
      if (failure_) {
        failure = failure_;
        return {};
      }
      Slot& head = slots_[reported_ % slots_.size()];
      if (head.done) {
        if (head.result.end() == StretchEnd::kStoppedForEncoding) return {{}, true, BeginOf(reported_)};
        lock.unlock();
        notifier_.Report(head.result);
        lock.lock();
        const std::error_code error = head.result.error();
        head.done = false;
        ++reported_;
        changed_.notify_all();
        if (error) return {error};
        if (notifier_.stopped()) return {};
      } else if (std::uint64_t stretch; Take(stretch)) {
        // The caller scans too, rather than wait.
        lock.unlock();
        ScanOne(stretch, reader);
        lock.lock();
      } else {
        changed_.wait(lock);
      }
    }
    return {};
  }

 private:
  /// Each thread's way through its stretches.
  struct Reader {
    explicit Reader(const StretchPipeline& pipeline)
        : feeder(pipeline.encoding_.scanner(), pipeline.plan_.readSize, pipeline.encoding_.maxWordBytes()),
          pieces(pipeline.pieceReaders_.Make(feeder)),
          scan(pipeline.input_, pipeline.encoding_, feeder, *pieces, AtFirstNonAscii::kStop) {}
    BlockFeeder feeder;
    std::unique_ptr<PieceReader> pieces;
    StretchScan scan;
  };

  struct Slot {
    StretchResult result;
    bool done = false;
  };

  std::uint64_t BeginOf(std::uint64_t stretch) const { return plan_.begin + stretch * plan_.stretchSize; }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
  }

  /// Takes the next stretch when one is left and a slot is free (mutex held).
  bool Take(std::uint64_t& stretch) {
    if (stop_ || failure_ || next_ > lastStretch_ || next_ >= reported_ + slots_.size()) return false;
    stretch = next_++;
    return true;
  }

  void HelperLoop() {
    try {
      Reader reader(*this);
      std::unique_lock lock(mutex_);
      for (;;) {
        std::uint64_t stretch;
        if (Take(stretch)) {
          lock.unlock();
          ScanOne(stretch, reader);
          lock.lock();
        } else if (stop_ || failure_ || next_ > lastStretch_) {
          return;
        } else {
          changed_.wait(lock);
        }
      }
    } catch (...) {
      // The calling thread reports nothing more and throws this.
      notifier_.Cancel();
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      changed_.notify_all();
    }
  }

  /// Scans one stretch into its slot (mutex not held), then marks it done.
  void ScanOne(std::uint64_t stretch, Reader& reader) {
    Slot& slot = slots_[stretch % slots_.size()];
    StretchResult& result = slot.result;
    result.Reset(notifier_.needsTerminators());
    const std::uint64_t begin = BeginOf(stretch);
    if (reader.scan.Start({begin, begin + plan_.stretchSize, plan_.dataStart}, result)) {
      while (reader.scan.Next(result)) {
      }
    }

    std::lock_guard lock(mutex_);
    slot.done = true;
    if (result.end() != StretchEnd::kStretchEnd) lastStretch_ = std::min(lastStretch_, stretch);
    changed_.notify_all();
  }

  ScanInput& input_;
  EncodingChoice& encoding_;
  OrderedNotifier& notifier_;
  const PieceReaderMaker& pieceReaders_;
  const ParallelPlan plan_;
  std::vector<Slot> slots_;
  std::vector<std::thread> helpers_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t next_ = 0;                  // the next stretch to take
  std::uint64_t reported_ = 0;              // the next stretch to report
  std::uint64_t lastStretch_ = kNoStretch;  // the first stretch found to end the scan
  bool stop_ = false;
  std::exception_ptr failure_;  // the first exception on a helper
};

}  // namespace

ParallelEnd ParallelScan(ScanInput& input, EncodingChoice& encoding, OrderedNotifier& notifier,
                         const PieceReaderMaker& pieceReaders, const ParallelPlan& plan) {
  std::exception_ptr failure;
  ParallelEnd end;
  {
    StretchPipeline pipeline(input, encoding, notifier, pieceReaders, plan);
    end = pipeline.Run(failure);
  }
  if (failure) std::rethrow_exception(failure);
  return end;
}

}  // namespace scan
