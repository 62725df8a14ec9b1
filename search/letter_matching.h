// Deciding whether one word can be composed from the letters of another.
//
// Both words are turned into their LetterKey (their bytes sorted by
// CompareLetters); a candidate can be composed when its key is a
// sub-multiset of the source's key.
#pragma once

#include <string>
#include <string_view>

/// Bytes in a word buffer: at most 251 characters and the terminating zero.
inline constexpr int kWordBufferSize = 252;

/// The longest word a word buffer holds.
inline constexpr int kMaxWordLength = kWordBufferSize - 1;

/// The letters of a word sorted by CompareLetters, duplicates kept.
using LetterKey = std::string;

/// qsort comparator over single bytes read as signed 8-bit numbers:
/// 1 when *a > *b, 0 when equal, -1 when *a < *b.
int CompareLetters(const void* a, const void* b);

/// Sorts the bytes of a zero-terminated word in place; the result is its key.
void SortLetters(char* word);

/// True when the candidate's letters form a sub-multiset of the source's.
/// Both arguments are zero-terminated keys made by SortLetters.
bool CanCompose(const char* sourceKey, const char* candidateKey);

/// The key of a word of any length (stops at a zero byte, as a C string would).
LetterKey MakeLetterKey(std::string_view word);
