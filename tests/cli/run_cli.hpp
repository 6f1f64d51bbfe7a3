// Runs the built glyphwise-cli as a subprocess with bytes on standard input.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// A call writes the input to a new folder, forks a child whose standard streams lead to files
// there, waits for it to end and reads the files back as raw bytes. Using files rather than pipes
// lets the parent simply wait, with no output to drain meanwhile. CliSetup can send standard
// output elsewhere or put limits on the child alone.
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
  // Standard input from a pipe that holds all the input bytes (at most 1 MB)
  // and is closed behind them before the run starts: every read finds
  // bytes or the end, never a pause.
  bool stdin_pipe = false;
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

// Waits until `ready()` holds, looking again every millisecond, for what
// gives no event to wait on (the state of another process). False when
// that does not come within thirty seconds, so that it fails the test
// rather than hanging it.
template <typename Ready>
bool comes_to_pass(Ready ready) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A file that can't be opened gives an empty string, which is what out holds when standard output
// didn't go to a file.
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// In a child process: becomes glyphwise-cli with `args`.
[[noreturn]] inline void exec_cli(std::vector<std::string> args) {
  std::vector<char*> argv;
  std::string exe = GLYPHWISE_CLI;
  argv.push_back(exe.data());
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(exe.c_str(), argv.data());
  _exit(127);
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
  int in_pipe[2] = {-1, -1};
  if (setup.stdin_pipe) {
    if (pipe(in_pipe) != 0 || fcntl(in_pipe[1], F_SETPIPE_SZ, std::max<int>(4096, int(input.size()))) < 0 ||
        write(in_pipe[1], input.data(), input.size()) != ssize_t(input.size()))
      std::abort();
    close(in_pipe[1]);
  }
  pid_t pid = fork();
  if (pid == 0) {
    int fi = setup.stdin_pipe ? in_pipe[0] : open(setup.stdin_path ? setup.stdin_path->c_str() : in.c_str(), O_RDONLY);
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
    exec_cli(args);
  }
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  if (in_pipe[0] >= 0) close(in_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  CliRun r;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = slurp(out);
  r.err = slurp(err);
  fs::remove_all(dir);
  return r;
}

// glyphwise-cli with pipes on both ends, for feeding it by hand.
class PipedCli {
 public:
  explicit PipedCli(std::vector<std::string> args) {
    char err_template[] = "/tmp/glyphwise-cli-err-XXXXXX";
    const int err = mkstemp(err_template);
    err_path_ = err_template;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err, 2);
      close(in[0]), close(in[1]), close(out[0]), close(out[1]);
      signal(SIGINT, SIG_DFL);  // as at a terminal, whatever runs the tests
      exec_cli(args);
    }
    close(err);
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~PipedCli() {
    close_input();
    close(from_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    std::filesystem::remove(err_path_);
  }

  void write_input(std::string_view bytes) { ASSERT_EQ(::write(to_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void close_input() {
    if (to_ >= 0) close(to_);
    to_ = -1;
  }
  // What comes out until `size` bytes are in or the output ends; waits at
  // most thirty seconds for each read, so that a program that holds its
  // output fails the test rather than hanging it.
  std::string read_output(std::size_t size) {
    std::string got;
    char buffer[4096];
    while (got.size() < size) {
      pollfd p{from_, POLLIN, 0};
      if (poll(&p, 1, 30000) != 1) break;
      const ssize_t n = ::read(from_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }
  int exit_code() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void interrupt() { kill(pid_, SIGINT); }
  // Waits until the program has read all the input given so far and waits
  // in read() for more: by then it has written all it writes for that
  // input.
  bool waits_for_input() {
    const std::string blocked = std::to_string(SYS_read) + " 0x0 ";
    return comes_to_pass([&] {
      int unread = -1;
      return ioctl(to_, FIONREAD, &unread) == 0 && unread == 0 &&
             slurp("/proc/" + std::to_string(pid_) + "/syscall").starts_with(blocked);
    });
  }
  // Waits until the program holds a file open in `folder` (one without a
  // name there counts).
  bool holds_a_file_in(const std::filesystem::path& folder) {
    const std::string prefix = folder.string() + "/";
    const std::filesystem::path fds = "/proc/" + std::to_string(pid_) + "/fd";
    return comes_to_pass([&] {
      std::error_code failed;
      for (const auto& fd : std::filesystem::directory_iterator(fds, failed)) {
        if (std::filesystem::read_symlink(fd.path(), failed).string().starts_with(prefix)) return true;
      }
      return false;
    });
  }
  // Waits, at most thirty seconds for each write, until standard error
  // holds `text`.
  bool errors_show(std::string_view text) {
    // Watched before the first look, so that no write falls between the two.
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, err_path_.c_str(), IN_MODIFY) < 0) std::abort();
    bool shown = false;
    while (!(shown = errors().find(text) != std::string::npos)) {
      pollfd p{watch, POLLIN, 0};
      if (poll(&p, 1, 30000) != 1) break;
      char events[4096];
      if (::read(watch, events, sizeof events) <= 0) break;
    }
    close(watch);
    return shown;
  }
  // Bytes written to standard output that have not been read yet.
  std::size_t output_waiting() {
    int n = 0;
    return ioctl(from_, FIONREAD, &n) == 0 ? std::size_t(n) : 0;
  }
  // Standard error, once the program has ended (or so far).
  std::string errors() const { return slurp(err_path_); }

 private:
  std::string err_path_;
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

// A run of its own whose line of progress, asked for, shows once a second
// has passed: that tells that a second has passed for a run started before
// it.
inline void wait_a_second_of_progress() {
  PipedCli clock({"--progress", "Uppercase"});
  EXPECT_TRUE(clock.errors_show("\rglyphwise-cli: 0 B, "));
}
