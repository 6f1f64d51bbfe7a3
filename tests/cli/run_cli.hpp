// Runs the built glyphwise-cli as a subprocess with bytes on standard input.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

struct CliRun {
  int exit_code = -1;  // 128 + the signal when one ended it
  std::string out;
  std::string err;
};

// Where standard output goes, and the limits the run has; a file by default.
struct CliSetup {
  enum class Out { File, DevFull, Closed, BrokenPipe };
  Out out = Out::File;
  bool ignore_sigpipe = false;
  std::optional<rlim_t> file_size_limit;  // bytes (ulimit -f)
  std::optional<rlim_t> memory_limit;     // bytes of address space (ulimit -v)
  std::optional<std::string> stdin_path;  // standard input from this file instead of the input bytes
};

// A sanitizer's shadow memory needs more address space than any limit leaves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kShadowMemory = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kShadowMemory = true;
#else
inline constexpr bool kShadowMemory = false;
#endif
#else
inline constexpr bool kShadowMemory = false;
#endif

// A file of its own in /tmp with `text`, gone with the object.
struct TempFile {
  std::filesystem::path path;
  explicit TempFile(const std::string& text) {
    char name[] = "/tmp/glyphwise-test-XXXXXX";
    const int fd = mkstemp(name);
    close(fd);
    path = name;
    std::ofstream(path, std::ios::binary) << text;
  }
  ~TempFile() { std::filesystem::remove(path); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
};

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline CliRun run_cli(const std::vector<std::string>& args, const std::string& input = "",
                      const CliSetup& setup = {}) {
  namespace fs = std::filesystem;
  char dir_template[] = "/tmp/glyphwise-cli-XXXXXX";
  fs::path dir = mkdtemp(dir_template);
  fs::path in = dir / "in", out = dir / "out", err = dir / "err";
  std::ofstream(in, std::ios::binary) << input;
  int pipe_ends[2] = {-1, -1};
  if (setup.out == CliSetup::Out::BrokenPipe) {
    if (pipe(pipe_ends) != 0) std::abort();
    close(pipe_ends[0]);  // nobody reads
  }
  pid_t pid = fork();
  if (pid == 0) {
    int fi = open(setup.stdin_path ? setup.stdin_path->c_str() : in.c_str(), O_RDONLY);
    int fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fi, 0);
    dup2(fe, 2);
    switch (setup.out) {
      case CliSetup::Out::File: dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1); break;
      case CliSetup::Out::DevFull: dup2(open("/dev/full", O_WRONLY), 1); break;
      case CliSetup::Out::Closed: close(1); break;
      case CliSetup::Out::BrokenPipe: dup2(pipe_ends[1], 1); break;
    }
    signal(SIGPIPE, setup.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    const auto limit = [](int resource, std::optional<rlim_t> bytes) {
      if (!bytes) return;
      const rlimit l{*bytes, *bytes};
      setrlimit(resource, &l);
    };
    limit(RLIMIT_FSIZE, setup.file_size_limit);
    limit(RLIMIT_AS, setup.memory_limit);
    std::vector<char*> argv;
    std::string exe = GLYPHWISE_CLI;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  CliRun r;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = slurp(out);
  r.err = slurp(err);
  fs::remove_all(dir);
  return r;
}
