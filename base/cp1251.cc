#include "base/cp1251.h"

#include <algorithm>
#include <cstring>

#include "base/cp1251_table.h"
#include "base/utf8.h"

namespace cp1251 {

namespace {

constexpr std::array<char32_t, 256> MakeToUnicode() {
  std::array<char32_t, 256> table{};
  for (int i = 0; i < 128; ++i) table[i] = static_cast<char32_t>(i);
  for (int i = 0; i < 128; ++i) table[128 + i] = kHighHalf[i];
  return table;
}

// Small letters of the upper half and their capitals, beyond а-я.
constexpr std::pair<unsigned char, unsigned char> kUpperPairs[] = {
    {0x90, 0x80},  // ђ Ђ
    {0x83, 0x81},  // ѓ Ѓ
    {0x9A, 0x8A},  // љ Љ
    {0x9C, 0x8C},  // њ Њ
    {0x9D, 0x8D},  // ќ Ќ
    {0x9E, 0x8E},  // ћ Ћ
    {0x9F, 0x8F},  // џ Џ
    {0xA2, 0xA1},  // ў Ў
    {0xBC, 0xA3},  // ј Ј
    {0xB4, 0xA5},  // ґ Ґ
    {0xB8, 0xA8},  // ё Ё
    {0xBA, 0xAA},  // є Є
    {0xBF, 0xAF},  // ї Ї
    {0xB3, 0xB2},  // і І
    {0xBE, 0xBD},  // ѕ Ѕ
};

constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
  for (int c = 0xE0; c <= 0xFF; ++c) table[c] = static_cast<unsigned char>(c - 0x20);
  for (auto [small, capital] : kUpperPairs) table[small] = capital;
  return table;
}

constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

/// The UTF-8 form of a byte: at most three bytes (all below U+10000), padded
/// to four so that it is copied in one go.
struct Utf8Form {
  char bytes[4];
  std::size_t size;
};

constexpr std::array<Utf8Form, 256> MakeUtf8Forms() {
  std::array<Utf8Form, 256> forms{};
  const std::array<char32_t, 256> unicode = MakeToUnicode();
  for (int i = 0; i < 256; ++i) forms[i].size = utf8::Encode(unicode[i], forms[i].bytes);
  return forms;
}

constexpr std::array<Utf8Form, 256> kUtf8Forms = MakeUtf8Forms();

}  // namespace

const std::array<char32_t, 256> kToUnicode = MakeToUnicode();

std::optional<unsigned char> FromUnicode(char32_t c) {
  const int byte = EncodeChar(c);
  if (byte < 0) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  AppendUtf8(out, text);
  return out;
}

// Found words are written out this way, millions of them with blanks: one
// resize and a table look-up per byte instead of an append per UTF-8 byte.
void AppendUtf8(std::string& out, std::string_view text) {
  const std::size_t at = out.size();
  out.resize(at + 3 * text.size() + 1);  // the longest forms, and the padding of the last
  char* end = out.data() + at;
  for (unsigned char byte : text) {
    std::memcpy(end, kUtf8Forms[byte].bytes, 4);
    end += kUtf8Forms[byte].size;
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string FromUtf8(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  utf8::Decoder decoder(text);
  while (auto c = decoder.Next()) {
    auto byte = *c == utf8::kInvalid ? std::nullopt : FromUnicode(*c);
    out.push_back(byte ? static_cast<char>(*byte) : replacement);
  }
  return out;
}

std::optional<std::string> FromUtf8Exact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  utf8::Decoder decoder(text);
  while (auto c = decoder.Next()) {
    auto byte = *c == utf8::kInvalid ? std::nullopt : FromUnicode(*c);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

unsigned char UpperByte(unsigned char byte) { return kUpper[byte]; }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace cp1251
