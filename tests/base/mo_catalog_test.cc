#include "base/mo_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

/// A .mo file that msgfmt made of mo_catalog_fixture.po, in the folder the
/// test's environment names.
std::string FixtureFile(const std::string& name) {
  const char* folder = std::getenv("SOSTAV_MO_FIXTURES");
  std::ifstream file(std::string(folder != nullptr ? folder : ".") + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Lookup {
  const char* original;
  std::optional<std::string> translation;
};

const Lookup kLookups[] = {
    {"missing WORD", "не дано СЛОВО"},
    {"two\nlines", "две\nстроки"},
    {"Ё and Е", "Ё и Е"},
    // Plural forms: found by the singular, the first form given.
    {"one word", "%d слово"},
    // msgfmt leaves out fuzzy and untranslated entries: they stay English.
    {"a guess", std::nullopt},
    {"not yet translated", std::nullopt},
    {"missing", std::nullopt},
    {"", std::nullopt},
};

class MoCatalogByteOrder : public ::testing::TestWithParam<const char*> {};

TEST_P(MoCatalogByteOrder, FindsWhatMsgfmtWrote) {
  const std::string bytes = FixtureFile(GetParam());
  ASSERT_FALSE(bytes.empty()) << GetParam();
  const auto catalog = MoCatalog::Parse(bytes);
  ASSERT_TRUE(catalog);
  for (const Lookup& lookup : kLookups) {
    const auto found = catalog->Find(lookup.original);
    EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, lookup.translation)
        << lookup.original;
  }
}

INSTANTIATE_TEST_SUITE_P(Both, MoCatalogByteOrder, ::testing::Values("little.mo", "big.mo"));

TEST(MoCatalog, RefusesAFileCutShort) {
  const std::string bytes = FixtureFile("little.mo");
  ASSERT_TRUE(MoCatalog::Parse(bytes));
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(MoCatalog::Parse(std::string_view(bytes).substr(0, size))) << size;
}

/// The fixture with its 32-bit little-endian word at `offset` set to `value`.
std::string WithWord(std::size_t offset, std::uint32_t value) {
  std::string bytes = FixtureFile("little.mo");
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

TEST(MoCatalog, RefusesWhatIsNoCatalogue) {
  std::string otherCharset = FixtureFile("little.mo");
  const auto charset = otherCharset.find("charset=UTF-8");
  ASSERT_NE(charset, std::string::npos);
  otherCharset.replace(charset, 13, "charset=KOI8R");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"another magic number", WithWord(0, 0x12345678)},
      {"a later revision", WithWord(4, 1 << 16)},
      {"more messages than the tables hold", WithWord(8, 1000)},
      {"the originals' table past the end", WithWord(12, 0xfffffff0)},
      {"the translations' table past the end", WithWord(16, 0x7fffffff)},
      // msgfmt puts the originals' table right after the header: its first length.
      {"a string longer than the file", WithWord(28, 0xffffffff)},
      {"another character set", otherCharset},
  };
  for (const auto& c : cases) EXPECT_FALSE(MoCatalog::Parse(c.bytes)) << c.name;
}

}  // namespace
