/*
 * Checks DetectEncoding against cases: empty data, plain ASCII, UTF-8 and Windows-1251 Cyrillic, a
 * leading byte-order mark, and multibyte sequences cut short or broken. The verdict depends on
 * whether the start given is the whole data. Each case names itself in the failure message.
 */
#include "search/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp1251.h"

TEST(DetectEncoding, TellsUtf8FromWindows1251) {
  struct Case {
    const char* name;
    std::string start;
    // When false, more data follows the start, so a sequence cut at its end still counts as UTF-8;
    // when true, the same cut bytes make the data Windows-1251.
    bool wholeData;
    TextEncoding expected;
  };
  const std::string russianUtf8 = "КОТ\r\nДУРЬ\r\n";
  const std::string russianCp1251 = cp1251::FromUtf8(russianUtf8);
  const Case cases[] = {
      {"empty", "", true, TextEncoding::Cp1251},
      {"plain ASCII", "CAT\nDOG\n", true, TextEncoding::Cp1251},
      {"Russian in UTF-8", russianUtf8, true, TextEncoding::Utf8},
      {"Russian in Windows-1251", russianCp1251, true, TextEncoding::Cp1251},
      {"byte-order mark alone", "\xEF\xBB\xBF", true, TextEncoding::Utf8},
      {"byte-order mark before ASCII",
       "\xEF\xBB\xBF"
       "CAT",
       true, TextEncoding::Utf8},
      {"byte-order mark before invalid UTF-8", "\xEF\xBB\xBF\xCA\xCE\xD2", true, TextEncoding::Utf8},
      {"UTF-8 then one Windows-1251 byte", russianUtf8 + "\xC0", true, TextEncoding::Cp1251},
      {"sequence cut by the end of the sample", russianUtf8 + "\xD0", false, TextEncoding::Utf8},
      {"sequence cut by the end of the data", russianUtf8 + "\xD0", true, TextEncoding::Cp1251},
      {"three-byte sequence cut by the sample", russianUtf8 + "\xE2\x80", false, TextEncoding::Utf8},
      {"broken sequence before the sample's end",
       russianUtf8 + "\xD0"
                     "A",
       false, TextEncoding::Cp1251},
      {"Windows-1251 pair that looks like UTF-8", "\xD0\xA0", true, TextEncoding::Utf8},
      {"overlong form", "\xC0\xAF", true, TextEncoding::Cp1251},
  };
  // DetectEncoding sees only the start and the whole-data flag of each case.
  for (const auto& c : cases) EXPECT_EQ(DetectEncoding(c.start, c.wholeData), c.expected) << c.name;
}
