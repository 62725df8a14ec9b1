#include "testing/sorted_keys.h"

#include <cstdlib>
#include <cstring>

int CompareLetters(const void* a, const void* b) {
  const auto left = *static_cast<const signed char*>(a);
  const auto right = *static_cast<const signed char*>(b);
  return (left > right) - (left < right);
}

void SortLetters(char* word) { std::qsort(word, std::strlen(word), 1, CompareLetters); }

bool CanCompose(const char* sourceKey, const char* candidateKey) {
  if (std::strlen(sourceKey) < std::strlen(candidateKey)) return false;
  // Equal letters lie together in both keys, so a greedy walk that never
  // goes back finds a distinct source letter for every candidate letter
  // exactly when the candidate's letters are contained in the source's.
  const char* searchStart = sourceKey;
  for (const char* letter = candidateKey; *letter != '\0'; ++letter) {
    const char* found = std::strchr(searchStart, *letter);
    if (found == nullptr) return false;
    searchStart = found + 1;
  }
  return true;
}

LetterKey MakeLetterKey(std::string_view word) {
  LetterKey key(word.substr(0, word.find('\0')));
  SortLetters(key.data());
  return key;
}
