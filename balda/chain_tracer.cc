#include "balda/chain_tracer.h"

#include <functional>

namespace balda {

namespace {

using CellSet = std::array<std::uint64_t, 2>;

bool Has(const CellSet& set, int cell) { return (set[cell / 64] >> (cell % 64) & 1) != 0; }
void Add(CellSet& set, int cell) { set[cell / 64] |= std::uint64_t{1} << (cell % 64); }

/// How many of each letter.
using LetterCounts = std::array<int, 256>;

LetterCounts Count(std::string_view letters) {
  LetterCounts counts{};
  for (const char letter : letters) ++counts[static_cast<unsigned char>(letter)];
  return counts;
}

}  // namespace

std::size_t ChainTracer::StateHash::operator()(const State& state) const {
  std::size_t hash = std::hash<std::uint64_t>{}(state.taken[0] * 0x9E3779B97F4A7C15u ^ state.taken[1]);
  hash ^= static_cast<std::size_t>(state.cell * 211 + state.index * 2 + (state.forward ? 1 : 0)) +
          0x9E3779B9u + (hash << 6) + (hash >> 2);
  return hash;
}

ChainTracer::ChainTracer(const Field& field, bool diagonal, std::size_t cheapSteps)
    : field_(field), cheapSteps_(cheapSteps) {
  for (int cell = 0; cell < field.CellCount(); ++cell)
    neighbours_.push_back(Neighbours(field.size, cell, diagonal));
}

bool ChainTracer::Trace(std::string_view word, std::size_t at, int cell) {
  word_ = word;
  at_ = at;
  cell_ = cell;
  forward_.clear();
  backward_.clear();
  steps_ = 0;
  if (!failed_.empty()) failed_.clear();
  // A failed trace takes its marks back on the way; a found chain keeps
  // them, and they are taken back here.
  used_[static_cast<std::size_t>(cell)] = true;
  const bool found = Forward(cell, at + 1);
  for (const int taken : forward_) used_[static_cast<std::size_t>(taken)] = false;
  for (const int taken : backward_) used_[static_cast<std::size_t>(taken)] = false;
  used_[static_cast<std::size_t>(cell)] = false;
  return found;
}

std::vector<int> ChainTracer::chain() const {
  std::vector<int> chain(backward_.rbegin(), backward_.rend());
  chain.push_back(cell_);
  chain.insert(chain.end(), forward_.begin(), forward_.end());
  return chain;
}

// The letters after the new one, then, for each way they lie, those before.
bool ChainTracer::Forward(int from, std::size_t next) {
  if (next == word_.size()) return Backward(cell_, at_);
  if (steps_ > cheapSteps_ && !Hopeful(Here(from, next, true))) return false;
  for (const int cell : neighbours_[static_cast<std::size_t>(from)]) {
    if (!Step(cell, next)) continue;
    forward_.push_back(cell);
    if (Forward(cell, next + 1)) return true;
    forward_.pop_back();
    used_[static_cast<std::size_t>(cell)] = false;
  }
  if (steps_ > cheapSteps_) failed_.insert(Here(from, next, true));
  return false;
}

// `left` letters before the new one are still to be found.
bool ChainTracer::Backward(int from, std::size_t left) {
  if (left == 0) return true;
  if (steps_ > cheapSteps_ && !Hopeful(Here(from, left, false))) return false;
  for (const int cell : neighbours_[static_cast<std::size_t>(from)]) {
    if (!Step(cell, left - 1)) continue;
    backward_.push_back(cell);
    if (Backward(cell, left - 1)) return true;
    backward_.pop_back();
    used_[static_cast<std::size_t>(cell)] = false;
  }
  if (steps_ > cheapSteps_) failed_.insert(Here(from, left, false));
  return false;
}

// Takes `cell` for the word's letter `index` when it holds it and is free.
bool ChainTracer::Step(int cell, std::size_t index) {
  const auto at = static_cast<std::size_t>(cell);
  if (used_[at] || field_.cells[at] != word_[index]) return false;
  used_[at] = true;
  ++steps_;
  return true;
}

ChainTracer::State ChainTracer::Here(int cell, std::size_t index, bool forward) const {
  State state{{}, cell, static_cast<int>(index), forward};
  for (int taken = 0; taken < field_.CellCount(); ++taken) {
    if (used_[static_cast<std::size_t>(taken)]) Add(state.taken, taken);
  }
  return state;
}

bool ChainTracer::Hopeful(const State& state) {
  if (failed_.contains(state)) return false;
  if (EnoughWithinReach(state)) return true;
  failed_.insert(state);
  return false;
}

// Forwards, the letters still to come lie among the free cells reached
// from the walk's end over cells of those letters, and the letters before
// the new one among those reached from the new cell; backwards, only the
// latter are left.
bool ChainTracer::EnoughWithinReach(const State& state) {
  const auto index = static_cast<std::size_t>(state.index);
  const std::string_view ahead = state.forward ? word_.substr(index) : std::string_view();
  const std::string_view before = word_.substr(0, state.forward ? at_ : index);
  const LetterCounts aheadNeeds = Count(ahead), beforeNeeds = Count(before);

  // The free cells of the wanted letters that a walk from `from` can reach.
  const auto reach = [&](int from, const LetterCounts& wanted) {
    CellSet reached{};
    std::array<int, kMaxSize * kMaxSize> stack;
    std::size_t top = 0;
    stack[top++] = from;
    while (top > 0) {
      for (const int cell : neighbours_[static_cast<std::size_t>(stack[--top])]) {
        const auto letter = static_cast<unsigned char>(field_.cells[static_cast<std::size_t>(cell)]);
        if (Has(state.taken, cell) || Has(reached, cell) || wanted[letter] == 0) continue;
        Add(reached, cell);
        stack[top++] = cell;
      }
    }
    return reached;
  };
  const CellSet aheadCells = ahead.empty() ? CellSet{} : reach(state.cell, aheadNeeds);
  const CellSet beforeCells =
      before.empty() ? CellSet{} : reach(state.forward ? cell_ : state.cell, beforeNeeds);

  LetterCounts aheadHas{}, beforeHas{}, eitherHas{};
  for (int cell = 0; cell < field_.CellCount(); ++cell) {
    const auto letter = static_cast<unsigned char>(field_.cells[static_cast<std::size_t>(cell)]);
    const bool inAhead = Has(aheadCells, cell), inBefore = Has(beforeCells, cell);
    aheadHas[letter] += inAhead ? 1 : 0;
    beforeHas[letter] += inBefore ? 1 : 0;
    eitherHas[letter] += inAhead || inBefore ? 1 : 0;
  }
  for (const std::string_view part : {ahead, before}) {
    for (const char c : part) {
      const auto letter = static_cast<unsigned char>(c);
      if (aheadHas[letter] < aheadNeeds[letter] || beforeHas[letter] < beforeNeeds[letter] ||
          eitherHas[letter] < aheadNeeds[letter] + beforeNeeds[letter])
        return false;
    }
  }
  return true;
}

}  // namespace balda
