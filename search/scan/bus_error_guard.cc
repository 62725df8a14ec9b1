#include "search/scan/bus_error_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace scan {
namespace {

// A fixed table the handler only reads: a mapping per scanning thread, with
// room to spare.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};
  std::atomic<bool> cut{false};
};
constexpr int kSlots = 64;
Slot slots[kSlots];

struct sigaction previousAction;
std::uintptr_t pageSize = 4096;

// Faults elsewhere, and SIGBUS sent by kill(), go where they went before us.
void HandOn(int signal, siginfo_t* info, void* context) {
  if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr) {
    previousAction.sa_sigaction(signal, info, context);
    return;
  }
  if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
    previousAction.sa_handler(signal);
    return;
  }
  // The default action: a fault happens again on return and ends the
  // program as it would have without us; a sent signal is raised again.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(SIGBUS, &fallback, nullptr);
  if (info->si_code <= 0) raise(SIGBUS);
}

// Only async-signal-safe calls: atomics and mmap.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (info->si_code > 0) {
    for (Slot& slot : slots) {
      const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
      const std::uintptr_t end = slot.end.load(std::memory_order_acquire);
      if (address < begin || address >= end) continue;
      const std::uintptr_t page = address & ~(pageSize - 1);
      if (::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
        break;
      slot.cut.store(true, std::memory_order_release);
      return;
    }
  }
  HandOn(signal, info, context);
}

bool InstallHandler() {
  static bool installed = [] {
    pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, &previousAction) == 0;
  }();
  return installed;
}

}  // namespace

BusErrorGuard::BusErrorGuard(const void* begin, std::size_t length) {
  if (!InstallHandler()) return;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[i];
    if (slot.taken.exchange(true, std::memory_order_acquire)) continue;
    slot.cut.store(false, std::memory_order_relaxed);
    slot.begin.store(reinterpret_cast<std::uintptr_t>(begin), std::memory_order_release);
    slot.end.store(reinterpret_cast<std::uintptr_t>(begin) + length, std::memory_order_release);
    slot_ = i;
    return;
  }
}

BusErrorGuard::~BusErrorGuard() {
  if (slot_ < 0) return;
  Slot& slot = slots[slot_];
  slot.end.store(0, std::memory_order_release);
  slot.begin.store(0, std::memory_order_release);
  slot.taken.store(false, std::memory_order_release);
}

bool BusErrorGuard::cut() const { return slot_ >= 0 && slots[slot_].cut.load(std::memory_order_acquire); }

}  // namespace scan
