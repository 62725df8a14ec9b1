// How long a word the search takes: the word buffer of the literal
// algorithm, whose limits the fast scan keeps.
#pragma once

/// Bytes in a word buffer: at most 251 characters and the terminating zero.
inline constexpr int kWordBufferSize = 252;

/// The longest word a word buffer holds.
inline constexpr int kMaxWordLength = kWordBufferSize - 1;
