#include "erudit/lexicon.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "erudit/rules.h"
#include "search/dictionary_scan.h"

namespace erudit {

/// Builds the DAWG from sorted words, joining each finished subtree with an
/// equal one already built (Daciuk's incremental construction), so that no
/// node is kept twice and the trie is never held whole.
class LexiconBuilder {
 public:
  explicit LexiconBuilder(Lexicon& lexicon) : lexicon_(lexicon) { path_.emplace_back(); }

  /// Words in increasing order, each once.
  void Add(const std::vector<int>& word) {
    std::size_t common = 0;
    while (common < word.size() && common < previous_.size() && word[common] == previous_[common]) ++common;
    Finish(common);
    for (std::size_t i = common; i < word.size(); ++i) {
      path_.back().letter = word[i];
      path_.emplace_back();
    }
    path_.back().isWord = true;
    previous_ = word;
  }

  /// Finishes the tree; its root becomes node 0.
  void Close() {
    Finish(0);
    // The root was built last: it moves to the front, and edges follow it.
    const Lexicon::Node root = Register(path_.front());
    auto& nodes = lexicon_.nodes_;
    std::rotate(nodes.begin(), nodes.begin() + root, nodes.begin() + root + 1);
    for (Lexicon::Node& edge : lexicon_.edges_) edge = edge == root ? 0 : edge < root ? edge + 1 : edge;
    FillAhead();
  }

 private:
  struct Open {
    bool isWord = false;
    int letter = -1;  // the letter of the child still open (the next on the path), or -1
    std::vector<std::pair<int, Lexicon::Node>> children;
  };
  using Key = std::pair<bool, std::vector<std::pair<int, Lexicon::Node>>>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      std::size_t hash = key.first ? 0x9E3779B97F4A7C15u : 0;
      for (const auto& [letter, child] : key.second)
        hash = (hash ^ (static_cast<std::size_t>(child) << 6 | static_cast<std::size_t>(letter))) *
               0x100000001B3u;
      return hash;
    }
  };

  // Closes the open nodes deeper than `depth` letters, deepest first.
  void Finish(std::size_t depth) {
    while (path_.size() > depth + 1) {
      const Lexicon::Node node = Register(path_.back());
      path_.pop_back();
      Open& parent = path_.back();
      parent.children.emplace_back(parent.letter, node);
      parent.letter = -1;
    }
  }

  Lexicon::Node Register(const Open& open) {
    Key key{open.isWord, open.children};
    const auto [it, added] =
        registry_.try_emplace(std::move(key), static_cast<Lexicon::Node>(lexicon_.nodes_.size()));
    if (!added) return it->second;
    Lexicon::Packed packed{open.isWord ? Lexicon::kWordEnd : 0,
                           static_cast<std::uint32_t>(lexicon_.edges_.size())};
    for (const auto& [letter, child] : open.children) {
      packed.children |= Only(letter);
      lexicon_.edges_.push_back(child);
    }
    lexicon_.nodes_.push_back(packed);
    return it->second;
  }

  // A node's children are built before it, so they come first; the root,
  // moved to the front, comes last.
  void FillAhead() {
    const std::size_t count = lexicon_.nodes_.size();
    lexicon_.ahead_.assign(count, {});
    for (std::size_t i = 1; i <= count; ++i) {
      const Lexicon::Node node = static_cast<Lexicon::Node>(i % count);
      auto& ahead = lexicon_.ahead_[node];
      ahead.fill(lexicon_.Children(node));
      for (LetterSet letters = lexicon_.Children(node); letters != 0; letters &= letters - 1) {
        const auto& next = lexicon_.ahead_[lexicon_.Child(node, std::countr_zero(letters))];
        for (std::size_t steps = 1; steps < Lexicon::kAheadSteps; ++steps) ahead[steps] |= next[steps - 1];
      }
    }
  }

  Lexicon& lexicon_;
  std::vector<Open> path_;
  std::vector<int> previous_;
  std::unordered_map<Key, Lexicon::Node, KeyHash> registry_;
};

Lexicon Lexicon::FromWords(const std::vector<std::string>& words, bool yoAsYe, std::size_t maxLength) {
  std::vector<std::vector<int>> letters;
  letters.reserve(words.size());
  for (const std::string& word : words) {
    if (word.size() < 2 || word.size() > maxLength) continue;
    std::vector<int> spelled;
    for (const char c : word) {
      const auto letter = LetterOf(c);
      if (!letter) break;
      spelled.push_back(Folded(*letter, yoAsYe));
    }
    if (spelled.size() == word.size()) letters.push_back(std::move(spelled));
  }
  std::sort(letters.begin(), letters.end());
  letters.erase(std::unique(letters.begin(), letters.end()), letters.end());

  Lexicon lexicon;
  lexicon.yoAsYe_ = yoAsYe;
  lexicon.words_ = letters.size();
  LexiconBuilder builder(lexicon);
  for (const auto& word : letters) builder.Add(word);
  builder.Close();
  return lexicon;
}

Lexicon::Node Lexicon::Walk(Node node, const int* letters, std::size_t count) const {
  for (std::size_t i = 0; i < count && node != kNone; ++i) node = Child(node, letters[i]);
  return node;
}

bool Lexicon::Contains(std::string_view word) const {
  Node node = Root();
  for (const char c : word) {
    const auto letter = LetterOf(c);
    if (!letter) return false;
    node = Child(node, Folded(*letter, yoAsYe_));
    if (node == kNone) return false;
  }
  return IsWord(node);
}

Lexicon ReadLexicon(DictionaryScan& dictionary, bool yoAsYe, ScanResult& scan) {
  // Every word of at most a row's length: blanks stand for any capital.
  std::vector<std::string> words;
  CallbackSink sink([&](const FoundWord& word) { words.push_back(word.Cp1251()); });
  scan = dictionary.Run({.word = "", .rules = {.blanks = kSize}}, sink);
  return Lexicon::FromWords(words, yoAsYe, kSize);
}

}  // namespace erudit
