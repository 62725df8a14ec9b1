// sostav-balda as a process: its output, its exit status, its messages.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "cli_fixture.h"

namespace {

using cli_test::CliTest;
using cli_test::RunOptions;

// Runs sostav-balda, which CliPath names in these tests, in a directory holding the dictionary
// Word.txt and a three-by-three position.txt whose middle row is кот.
class BaldaCliTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // КОТ is the start word: it would lie on the field with К put into б1.
    WriteDictionary("Word.txt", "КОТ\r\nКОТЫ\r\nОТ\r\nТОК\r\n");
    // Rows of the field, '.' for an empty cell; lower-case letters are accepted, and the cell
    // names in the output make this row 2 with К in а2.
    WritePosition("position.txt", "...\nкот\n...\n");
  }

  // Writes the bytes as given, so positions here are UTF-8 while WriteDictionary turns the
  // dictionary into Windows-1251.
  void WritePosition(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
};

TEST_F(BaldaCliTest, EveryMoveBestFirst) {
  const auto result = Run({"position.txt"});
  EXPECT_EQ(result.status, 0) << result.err;
  // Longer words come first; each line is the word, the cell and letter added, and the chain of
  // cells that spells it. КОТ, already on the field, is not offered.
  EXPECT_EQ(result.out,
            "КОТЫ\tв1=Ы\tа2-б2-в2-в1\n"
            "КОТЫ\tв3=Ы\tа2-б2-в2-в3\n"
            "ТОК\tб1=К\tв2-б2-б1\n"
            "ТОК\tб1=Т\tб1-б2-а2\n"
            "ТОК\tб3=К\tв2-б2-б3\n"
            "ТОК\tб3=Т\tб3-б2-а2\n"
            "ОТ\tб1=Т\tб2-б1\n"
            "ОТ\tв1=О\tв1-в2\n"
            "ОТ\tб3=Т\tб2-б3\n"
            "ОТ\tв3=О\tв3-в2\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(BaldaCliTest, PositionFromStandardInputAsJsonLines) {
  // The played ТОК, in Windows-1251, after the field.
  const auto result = Run({"--json", "-n", "3", "-m", "3"}, cp1251::FromUtf8("...\nКОТ\n...\n\nток\n"));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "{\"word\":\"КОТЫ\",\"length\":4,\"cell\":\"в1\",\"letter\":\"Ы\",\"chain\":[\"а2\",\"б2\","
            "\"в2\",\"в1\"]}\n"
            "{\"word\":\"КОТЫ\",\"length\":4,\"cell\":\"в3\",\"letter\":\"Ы\",\"chain\":[\"а2\",\"б2\","
            "\"в2\",\"в3\"]}\n");
}

TEST_F(BaldaCliTest, DictionaryFromStandardInput) {
  // "-" as the second argument makes standard input the dictionary, here in UTF-8; -n 1 keeps the
  // first of ОТ's four moves.
  const auto result = Run({"-n", "1", "position.txt", "-"}, "ОТ\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "ОТ\tб1=Т\tб2-б1\n");
}

TEST_F(BaldaCliTest, NoMoveIsExitOne) {
  // No cell is empty, so no letter can be added: status 1 with both streams empty, not an error.
  WritePosition("full.txt", "ТОК\nКОТ\nКОТ\n\nток\nкот\n");
  const auto result = Run({"full.txt"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

TEST_F(BaldaCliTest, ErrorsAreExitTwoWithAMessage) {
  WritePosition("latin.txt", "...\nKOT\n...\n");
  // Starts with the UTF-16 little-endian byte order mark; the explicit length of 12 keeps the zero
  // bytes a plain literal would stop at.
  WritePosition("utf16.txt", std::string("\xFF\xFE.\0.\0.\0\r\0\n\0", 12));
  // A bound Unix socket gives socket.txt, an entry that is no regular file; strncpy leaves the
  // zeroed last byte of sun_path as its terminator.
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, (dir_ / "socket.txt").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::filesystem::create_directory(dir_ / "folder");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Usage mistakes add the --help hint, file problems name only the file; /proc/self/mem opens but
  // fails its first read, so the message counts 0 words.
  const Case cases[] = {
      {{"latin.txt"},
       "sostav-balda: latin.txt: line 2, cell а2: 'K' is not a Russian letter (a cell holds a letter or "
       "'.')\n"},
      {{"missing.txt"}, "sostav-balda: missing.txt: No such file or directory\n"},
      {{"folder"}, "sostav-balda: folder: Is a directory\n"},
      {{"position.txt", "missing.txt"}, "sostav-balda: missing.txt: No such file or directory\n"},
      // Opens as a file, fails at its first read.
      {{"position.txt", "/proc/self/mem"},
       "sostav-balda: /proc/self/mem: read error after 0 words, no moves listed: Input/output error\n"},
      {{"-", "-"},
       "sostav-balda: standard input cannot be both the position and the dictionary\n"
       "Try 'sostav-balda --help' for more information.\n"},
      {{"-n", "0"},
       "sostav-balda: invalid --limit '0': expected a number, at least 1\n"
       "Try 'sostav-balda --help' for more information.\n"},
      {{"-n", "99999999999999999999999"},
       "sostav-balda: invalid --limit '99999999999999999999999': too large\n"
       "Try 'sostav-balda --help' for more information.\n"},
      {{"utf16.txt"},
       "sostav-balda: utf16.txt: the position is UTF-16 text (Notepad's \"Unicode\"), which is not read: "
       "save "
       "it as UTF-8 or ANSI (Windows-1251)\n"},
      {{"socket.txt"}, "sostav-balda: socket.txt: Not a regular file: a socket\n"},
      {{"position.txt", "socket.txt"}, "sostav-balda: socket.txt: Not a regular file: a socket\n"},
      {{"--diagonal=yes"},
       "sostav-balda: option '--diagonal' takes no value\nTry 'sostav-balda --help' for more information.\n"},
      {{"-x"}, "sostav-balda: unknown option '-x'\nTry 'sostav-balda --help' for more information.\n"},
      {{"a", "b", "c"},
       "sostav-balda: too many arguments: 'c'\nTry 'sostav-balda --help' for more information.\n"},
  };
  for (const Case& c : cases) {
    const auto result = Run(c.args);
    // Each error is status 2 with nothing on standard output; the first argument labels a failing
    // case.
    EXPECT_EQ(result.status, 2) << c.args[0];
    EXPECT_EQ(result.out, "") << c.args[0];
    EXPECT_EQ(result.err, c.message);
  }
  ::close(socket);
}

TEST_F(BaldaCliTest, MapWindowIsTakenAsSostavCliTakesIt) {
  // The mapping itself is sostav-cli's tests' (Word.txt here is too small to map).
  RunOptions mapped;
  // 4194304 is 4 MiB, within the range from 64 bytes to 1 GiB that the refusal below gives.
  mapped.env = {{"SOSTAV_MAP_WINDOW", "4194304"}};
  EXPECT_EQ(Run({"-n", "1", "position.txt"}, "", mapped).out, "КОТЫ\tв1=Ы\tа2-б2-в2-в1\n");
  RunOptions garbage;
  // A number with a tail is refused whole, not taken as 4096.
  garbage.env = {{"SOSTAV_MAP_WINDOW", "4096abc"}};
  const auto refused = Run({"position.txt"}, "", garbage);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(
      refused.err,
      "sostav-balda: SOSTAV_MAP_WINDOW '4096abc' is not a size in bytes from 64 to 1073741824 (or 0 to read "
      "files)\n");
}

TEST_F(BaldaCliTest, AFileOfNoPositionIsRefusedEarly) {
  // /dev/zero never ends; the 64 KiB cap stops the read with status 2 instead of reading on.
  const auto result = Run({"/dev/zero"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "sostav-balda: /dev/zero: larger than 64 KiB, which no position is\n");
}

TEST_F(BaldaCliTest, HelpShowsTheNotation) {
  const auto result = Run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Usage: sostav-balda [OPTIONS] [POSITION] [DICTIONARY]"), std::string::npos);
  // The help shows a sample move in the notation of the output.
  EXPECT_NE(result.out.find("ПАРУС  г4=У  б3-в3-г3-г4-д4"), std::string::npos);
}

TEST_F(BaldaCliTest, OutputThatCannotBeWrittenIsAnError) {
  RunOptions full;
  // Writes to /dev/full fail, so the moves cannot be written and the status is 2.
  full.output = RunOptions::Output::DevFull;
  const auto result = Run({"position.txt"}, "", full);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "sostav-balda: cannot write the moves to standard output\n");
}

}  // namespace
