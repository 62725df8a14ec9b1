// The encodings of sostav-cli's output: CP866 as the system's iconv has it,
// and what neither code page holds.
#include "cli/output_encoding.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <iconv.h>
#endif

namespace {

TEST(OutputEncoding, WhatACodePageLacksBecomesAQuestionMark) {
  const struct {
    OutputEncoding encoding;
    std::string_view utf8;
    std::string_view expected;
  } cases[] = {
      {OutputEncoding::kCp866, "КОТ😀中\n", "\x8A\x8E\x92??\n"},
      {OutputEncoding::kCp1251, "КОТ😀中\n", "\xCA\xCE\xD2??\n"},
      {OutputEncoding::kCp866, "Ё\xFFЖ", "\xF0?\x86"},  // a bad UTF-8 byte
      {OutputEncoding::kCp866, "€", "?"},               // in Windows-1251, not in CP866
      {OutputEncoding::kUtf8WithMark, "КОТ😀", "КОТ😀"},  // the mark is the output's start only
  };
  for (const auto& c : cases) EXPECT_EQ(Encoded(c.utf8, c.encoding), c.expected) << c.utf8;
  EXPECT_EQ(OutputStart(OutputEncoding::kUtf8WithMark), "\xEF\xBB\xBF");
  EXPECT_EQ(OutputStart(OutputEncoding::kCp866), "");
}

#ifndef _WIN32
TEST(OutputEncoding, Cp866IsTheCodePageTheSystemKnows) {
  const iconv_t toUtf8 = iconv_open("UTF-8", "CP866");
  ASSERT_NE(toUtf8, reinterpret_cast<iconv_t>(-1));
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* from = in;
    char* to = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    ASSERT_NE(iconv(toUtf8, &from, &inLeft, &to, &outLeft), static_cast<std::size_t>(-1)) << byte;
    EXPECT_EQ(Encoded(std::string_view(out, sizeof out - outLeft), OutputEncoding::kCp866),
              std::string(1, in[0]))
        << std::hex << byte;
  }
  iconv_close(toUtf8);
}
#endif

}  // namespace
