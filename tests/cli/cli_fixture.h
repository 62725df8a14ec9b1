// Runs sostav-cli as a process in a directory of its own.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "testing/temp_dir.h"

namespace cli_test {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;  ///< the exit status; -1 when a signal ended the program
  std::string out;
  std::string err;
  int signal = 0;  ///< the signal that ended it
};

/// Where sostav-cli's standard output goes and what it finds around it.
struct RunOptions {
  enum class Output { File, DevFull, ClosedPipe };
  Output output = Output::File;
  bool ignoreSigpipe = false;                            ///< else SIGPIPE ends it, as in a shell
  std::vector<std::pair<std::string, std::string>> env;  ///< added to its environment
  std::function<void()> alongside;                       ///< runs on a thread while it runs
  rlim_t addressSpace = RLIM_INFINITY;                   ///< its limit of memory, in bytes
};

/// A file of the build found from the test program's folder by a path
/// relative to it, which CMake compiles in: no checkout's own path is.
inline std::string BesideTestProgram(const char* relative) {
  return (fs::read_symlink("/proc/self/exe").parent_path() / relative).lexically_normal().string();
}

/// The program under test: sostav-cli, or sostav-balda for its tests.
inline const std::string& CliPath() {
  static const std::string path = BesideTestProgram(SOSTAV_CLI_RELATIVE_PATH);
  return path;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

class CliTest : public ::testing::Test {
 protected:
  /// Writes a dictionary given in UTF-8 as Windows-1251.
  fs::path WriteDictionary(const std::string& name, std::string_view utf8) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << cp1251::FromUtf8(utf8);
    return path;
  }

  /// Runs sostav-cli in the test's directory with `input` on standard input.
  Outcome Run(const std::vector<std::string>& args, const std::string& input = "",
              const RunOptions& how = {}) {
    const fs::path in = dir_ / ".stdin", out = dir_ / ".stdout", err = dir_ / ".stderr";
    std::ofstream(in, std::ios::binary) << input;
    std::ofstream(out, std::ios::trunc).close();  // empty when the output goes elsewhere
    int pipeEnds[2] = {-1, -1};
    if (how.output == RunOptions::Output::ClosedPipe) {
      if (::pipe(pipeEnds) != 0) return {};
      ::close(pipeEnds[0]);  // nobody will ever read
    }
    const std::string& cli = CliPath();
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      ::dup2(::open(in.c_str(), O_RDONLY), STDIN_FILENO);
      switch (how.output) {
        case RunOptions::Output::File:
          ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
          break;
        case RunOptions::Output::DevFull:
          ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
          break;
        case RunOptions::Output::ClosedPipe:
          ::dup2(pipeEnds[1], STDOUT_FILENO);
          break;
      }
      ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
      std::signal(SIGPIPE, how.ignoreSigpipe ? SIG_IGN : SIG_DFL);
      std::vector<char*> argv{const_cast<char*>(cli.c_str())};
      for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      const rlimit memory{how.addressSpace, how.addressSpace};
      if (how.addressSpace != RLIM_INFINITY && ::setrlimit(RLIMIT_AS, &memory) != 0) ::_exit(127);
      ::setenv("LC_ALL", "C", 1);
      for (const auto& [name, value] : how.env) ::setenv(name.c_str(), value.c_str(), 1);
      ::execv(cli.c_str(), argv.data());
      ::_exit(127);
    }
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    std::thread alongside;
    if (how.alongside) alongside = std::thread(how.alongside);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (alongside.joinable()) alongside.join();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err),
            WIFSIGNALED(status) ? WTERMSIG(status) : 0};
  }

  TempDir temp_;
  const fs::path dir_ = temp_.path();
};

}  // namespace cli_test
