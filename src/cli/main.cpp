// glyphwise-cli: the text operations as a Unix filter.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.hpp"
#include "cli/run.hpp"

namespace {

// A standard descriptor that came closed is opened on /dev/null the wrong
// way round: using it then fails as it should (output to a closed standard
// output is a write error), and no file opened later takes its number.
void open_closed_standard_descriptors() {
  for (int fd : {0, 1, 2}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  open_closed_standard_descriptors();
  // Blocks of megabytes (a sort's runs) go back to the system when freed.
  // glibc's own threshold for mapping a block climbs with each one freed,
  // and the memory of one run then stays beside the next, past the limit.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  // Past a file size limit (ulimit -f) a write then fails with EFBIG, which
  // is reported, rather than the signal ending the process without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  int status = gw::cli::run(args, 0, 1, 2);
  // Some file systems tell of a failed write only when the file is closed.
  if (close(1) != 0 && status == gw::cli::kSucceeded) {
    gw::cli::tell(2, std::string("write error: ") + std::strerror(errno));
    status = gw::cli::kFailed;
  }
  return status;
}
