// Traces one word over the field through one new cell: forwards from it for
// the letters after the new one, then, for each way they lie, backwards
// from it for those before.
//
// A plain trace tries every self-avoiding walk of the word's letters, which
// grows without bound on a field of few letters (a region of А and a long
// word of А). A trace that has taken many steps therefore prunes: a state
// (the last cell, how far the word is, the cells taken) that failed once
// fails again, and a state whose free cells within reach hold fewer of a
// letter than the rest of the word needs is given up. Both only cut walks
// that could not succeed, so the moves are exactly those of the plain trace.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "balda/field.h"

namespace balda {

/// Steps a trace takes before it prunes: an ordinary word on an ordinary
/// field never gets there, so its trace stays as plain as it reads.
inline constexpr std::size_t kCheapTraceSteps = 2000;

class ChainTracer {
 public:
  /// `cheapSteps`: when pruning starts (tests start it at once).
  ChainTracer(const Field& field, bool diagonal, std::size_t cheapSteps = kCheapTraceSteps);

  /// Whether `word`, its letter `at` put into the empty `cell`, lies on the
  /// field; the chain is then in chain().
  bool Trace(std::string_view word, std::size_t at, int cell);

  /// The cells of the word's letters, in order.
  std::vector<int> chain() const;

 private:
  /// Where a trace stands: the cell its walk reached, the word's letter
  /// next to find (forwards) or still to find before (backwards), and the
  /// cells taken.
  struct State {
    std::array<std::uint64_t, 2> taken;
    int cell;
    int index;
    bool forward;
    bool operator==(const State&) const = default;
  };
  struct StateHash {
    std::size_t operator()(const State& state) const;
  };

  bool Forward(int from, std::size_t next);
  bool Backward(int from, std::size_t left);
  bool Step(int cell, std::size_t index);

  /// Whether the state may still lead to the word: not failed before, and
  /// enough of each letter within reach. Cheap traces never ask.
  bool Hopeful(const State& state);
  bool EnoughWithinReach(const State& state);
  State Here(int cell, std::size_t index, bool forward) const;

  const Field& field_;
  std::vector<std::vector<int>> neighbours_;
  std::array<bool, kMaxSize * kMaxSize> used_{};
  std::string_view word_;
  std::size_t at_ = 0;
  int cell_ = 0;
  std::vector<int> forward_, backward_;
  std::size_t cheapSteps_;
  std::size_t steps_ = 0;  // of this trace: pruning starts past cheapSteps_
  std::unordered_set<State, StateHash> failed_;
};

}  // namespace balda
