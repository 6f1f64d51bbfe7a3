#include "app/shell/single_instance.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <variant>

#include "core/formats/json.hpp"
#include "core/text/text.hpp"

namespace gw::app {

namespace {

// How long a start waits to get through to the window and for its answer:
// a window that is hung doesn't keep the start from opening one of its own.
constexpr int kAnswerSeconds = 5;
// A start sends its line as soon as it is connected; a connection that has
// not sent one by then is dropped.
constexpr int kIdleMs = 2000;
// Connections held at once; one more takes the place of the oldest, so that
// idle connections can't keep a real start out.
constexpr std::size_t kMaxConnections = 16;
// Longer than any message: a path has at most 4096 bytes, six each escaped.
constexpr std::size_t kMaxMessage = 64 * 1024;
constexpr int kBacklog = 64;

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~Fd() { close(); }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
};

std::string error_text(int error) { return std::strerror(error); }

std::string mode_text(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// The name of this desktop session's socket: Wayland's display when there
// is one (an X11 display inside it belongs to the same session), else
// X11's. ":0" and ":0.0" are one display: the screen doesn't make another.
std::string display_socket_name() {
  const auto escaped = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                         c == '_' || c == '-' || c == ':';
      if (plain) {
        out += c;
      } else {
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
        out += code;
      }
    }
    return out;
  };
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland != nullptr && *wayland != '\0')
    return "wayland-" + escaped(wayland);
  if (const char* x11 = std::getenv("DISPLAY"); x11 != nullptr && *x11 != '\0') {
    std::string_view display = x11;
    const auto colon = display.rfind(':');
    const auto dot = display.rfind('.');
    if (colon != std::string_view::npos && dot != std::string_view::npos && dot > colon)
      display = display.substr(0, dot);
    return "x11-" + escaped(display);
  }
  return "no-display";
}

// What the folder open at `fd` is instead of this user's own with mode
// 0700; nothing when it is that.
std::optional<std::string> not_private(int fd, const std::string& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return path + ": " + error_text(errno);
  if (st.st_uid != ::geteuid())
    return path + " belongs to user " + std::to_string(st.st_uid) + ", not to this one";
  if ((st.st_mode & 07777) != 0700) return path + " has mode " + mode_text(st.st_mode) + ", not 0700";
  return std::nullopt;
}

// The folder `name` in `parent`, made with mode 0700 when it is not there;
// a symbolic link is not followed.
std::variant<Fd, std::string> private_folder(int parent, const std::string& path, const std::string& name) {
  const bool made = ::mkdirat(parent, name.c_str(), 0700) == 0;
  if (!made && errno != EEXIST) return path + " can't be made: " + error_text(errno);
  Fd folder(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder) {
    const int error = errno;
    struct stat st {};
    if (error == ELOOP || error == ENOTDIR) {
      const bool link = ::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
      return path + (link ? " is a symbolic link" : " is not a folder") + "; it is left as it is";
    }
    return path + " can't be opened: " + error_text(error);
  }
  // The umask may have taken more than the rights of others.
  if (made) ::fchmod(folder.get(), 0700);
  if (auto problem = not_private(folder.get(), path)) return *problem;
  return folder;
}

struct Place {
  Fd folder;
  std::string name;    // the socket's, inside the folder
  std::string socket;  // its whole path
};

std::variant<Place, std::string> find_place() {
  std::string path;
  std::variant<Fd, std::string> folder;
  // A runtime folder that is not the user's own (one inherited through su,
  // say) is passed over for the temporary folder.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') {
    Fd base(::open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base && !not_private(base.get(), runtime)) {
      path = std::string(runtime) + (std::string_view(runtime).ends_with('/') ? "" : "/") + "glyphwise";
      folder = private_folder(base.get(), path, "glyphwise");
    }
  }
  if (path.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string base_path = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    Fd base(::open(base_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!base) return base_path + " can't be opened: " + error_text(errno);
    const std::string name = "glyphwise-" + std::to_string(::geteuid());
    path = base_path + (base_path.ends_with('/') ? "" : "/") + name;
    folder = private_folder(base.get(), path, name);
  }
  if (auto* problem = std::get_if<std::string>(&folder)) return std::move(*problem);
  Place place{std::move(std::get<Fd>(folder)), display_socket_name(), {}};
  place.socket = path + "/" + place.name;
  if (place.socket.size() >= sizeof(sockaddr_un::sun_path)) return place.socket + " is too long for a socket's path";
  return place;
}

sockaddr_un socket_address(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

bool peer_is_this_user(int fd, uid_t& peer_uid) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  peer_uid = peer.uid;
  return peer.uid == ::geteuid();
}

// Held while a start looks at the socket and, finding none alive, makes
// its own: two starts at once (a file manager opening several files) must
// not both take a stale socket over.
class FolderLock {
 public:
  explicit FolderLock(int folder) : folder_(folder) {
    while (::flock(folder_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() { ::flock(folder_, LOCK_UN); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int folder_;
};

struct Knock {
  enum class Found { Nothing, Stale, Window, Problem } found = Found::Nothing;
  Fd connection;
  std::string problem = {};
};

// Who is at the socket's place: nothing, a socket of this user's that no
// one listens on, a window of this user's (then connected), or something
// that must be left alone.
Knock knock(const Place& place) {
  const auto problem = [](std::string text) { return Knock{Knock::Found::Problem, Fd(), std::move(text)}; };
  struct stat st {};
  if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return {Knock::Found::Nothing, Fd()};
    return problem(place.socket + ": " + error_text(errno));
  }
  const std::string left = "; it is left as it is";
  if (S_ISLNK(st.st_mode)) return problem(place.socket + " is a symbolic link" + left);
  if (!S_ISSOCK(st.st_mode)) return problem(place.socket + " is not a socket" + left);
  if (st.st_uid != ::geteuid())
    return problem(place.socket + " belongs to user " + std::to_string(st.st_uid) + left);
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) return problem("no socket: " + error_text(errno));
  const timeval timeout{kAnswerSeconds, 0};
  ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  const sockaddr_un address = socket_address(place.socket);
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    if (error == ECONNREFUSED) return {Knock::Found::Stale, Fd()};
    if (error == EAGAIN) return problem("the window listening at " + place.socket + " did not answer");
    return problem(place.socket + ": " + error_text(error));
  }
  uid_t peer = 0;
  if (!peer_is_this_user(fd.get(), peer))
    return problem("the window listening at " + place.socket + " belongs to user " + std::to_string(peer));
  return {Knock::Found::Window, std::move(fd)};
}

// What the window said of the file it was handed.
constexpr std::string_view kRefusal = "not opened: ";

// Why `file` can't be opened as the window would open it, or nothing: a
// start that knows the window would fail does not hand it over.
std::optional<std::string> unreadable(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return file + " can't be read: " + error_text(errno);
  if (S_ISDIR(st.st_mode)) return file + " is a folder, not a file";
  if (!S_ISREG(st.st_mode)) return file + " is not a regular file";
  const Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd) return file + " can't be read: " + error_text(errno);
  return std::nullopt;
}

enum class Reply { Ok, Refused, Closed, Silent };

Reply hand_over(int fd, const std::optional<std::string>& file, std::string& refusal) {
  json::Object message;
  if (file) message.set("open", *file);
  const std::string line = json::write(json::Value(std::move(message)), json::kCompact) + "\n";
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t n = ::send(fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN ? Reply::Silent : Reply::Closed;
    done += static_cast<std::size_t>(n);
  }
  std::string answer;
  while (answer.find('\n') == std::string::npos && answer.size() < 1024) {
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return Reply::Silent;
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  if (answer == "ok\n") return Reply::Ok;
  if (answer.starts_with(kRefusal) && answer.ends_with('\n')) {
    refusal = answer.substr(kRefusal.size(), answer.size() - kRefusal.size() - 1);
    return Reply::Refused;
  }
  return Reply::Closed;
}

std::variant<std::unique_ptr<ChannelSocket>, std::string> listen_at(Place& place) {
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!fd) return "no socket: " + error_text(errno);
  const sockaddr_un address = socket_address(place.socket);
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return place.socket + " can't be made: " + error_text(errno);
  // The folder keeps others out already; the socket says the same, and a
  // socket that can't say it is still kept out by the folder.
  [[maybe_unused]] const int private_socket = ::fchmodat(place.folder.get(), place.name.c_str(), 0600, 0);
  struct stat st {};
  if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      ::listen(fd.get(), kBacklog) != 0) {
    const std::string problem = place.socket + " can't be listened on: " + error_text(errno);
    ::unlinkat(place.folder.get(), place.name.c_str(), 0);
    return problem;
  }
  return std::make_unique<ChannelSocket>(place.folder.release(), place.name, fd.release(), st.st_dev, st.st_ino);
}

// The file a start's line asks for: empty to only come forward; nothing
// when the line is not such a request. A path that is not absolute would
// be read from wherever the window was started; one with a NUL would open
// the file its first part names; one that is not UTF-8 would become
// another name on its way to the toolkit.
std::optional<QString> requested_file(std::string_view line) {
  json::ReadResult parsed = json::read(line);
  if (!parsed || !parsed.value().is_object()) return std::nullopt;
  const json::Value* open = parsed.value().as_object().find("open");
  if (open == nullptr) return QString();
  if (!open->is_string()) return std::nullopt;
  const std::string& path = open->as_string();
  if (!path.starts_with('/') || path.find('\0') != std::string::npos || !is_valid_utf8(path)) return std::nullopt;
  return QString::fromStdString(path);
}

}  // namespace

ChannelSocket::ChannelSocket(int folder, std::string name, int fd, dev_t device, ino_t inode)
    : folder_(folder), name_(std::move(name)), fd_(fd), device_(device), inode_(inode) {}

ChannelSocket::~ChannelSocket() {
  struct stat st {};
  if (::fstatat(folder_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == device_ && st.st_ino == inode_)
    ::unlinkat(folder_, name_.c_str(), 0);
  ::close(fd_);
  ::close(folder_);
}

Claim claim_channel(const std::optional<std::string>& file) {
  auto found = find_place();
  if (auto* problem = std::get_if<std::string>(&found)) return {false, nullptr, std::move(*problem)};
  Place& place = std::get<Place>(found);
  // Looked at before a connection is open: a slow file system keeps no
  // window waiting.
  const std::optional<std::string> unopenable = file ? unreadable(*file) : std::nullopt;
  // A window that closes its connection without an answer is ending: the
  // second look finds its socket gone or stale.
  for (int look = 0; look < 2; ++look) {
    Knock knocked;
    {
      FolderLock lock(place.folder.get());
      knocked = knock(place);
      if (knocked.found == Knock::Found::Problem) return {false, nullptr, std::move(knocked.problem)};
      if (knocked.found != Knock::Found::Window) {
        if (knocked.found == Knock::Found::Stale && ::unlinkat(place.folder.get(), place.name.c_str(), 0) != 0 &&
            errno != ENOENT)
          return {false, nullptr, place.socket + " can't be removed: " + error_text(errno)};
        auto listening = listen_at(place);
        if (auto* problem = std::get_if<std::string>(&listening)) return {false, nullptr, std::move(*problem)};
        return {false, std::move(std::get<std::unique_ptr<ChannelSocket>>(listening)), {}};
      }
    }
    // The line would carry another name in its place.
    if (file && !is_valid_utf8(*file))
      return {false, nullptr, "the open window can't take " + *file + ": the name is not UTF-8"};
    if (unopenable) return {false, nullptr, {}, *unopenable};
    std::string refusal;
    switch (hand_over(knocked.connection.get(), file, refusal)) {
      case Reply::Ok:
        return {true, nullptr, {}};
      case Reply::Refused:
        return {false, nullptr, {}, file.value_or(std::string()) + " was not opened: " + refusal};
      case Reply::Silent:
        return {false, nullptr, "the window listening at " + place.socket + " did not answer"};
      case Reply::Closed:
        break;
    }
  }
  return {false, nullptr, "the window listening at " + place.socket + " did not take the file"};
}

// ---------------------------------------------------------------- server

struct InstanceServer::Connection {
  int fd = -1;
  std::string received;
  QSocketNotifier* readable = nullptr;
  QTimer* idle = nullptr;
};

InstanceServer::InstanceServer(std::unique_ptr<ChannelSocket> socket, QObject* parent)
    : QObject(parent),
      socket_(std::move(socket)),
      listening_(new QSocketNotifier(socket_->fd(), QSocketNotifier::Read, this)),
      spare_(::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
  connect(listening_, &QSocketNotifier::activated, this, &InstanceServer::accept_all);
}

InstanceServer::~InstanceServer() {
  listening_->setEnabled(false);
  while (!connections_.empty()) drop(connections_.front().get());
  if (spare_ >= 0) ::close(spare_);
}

void InstanceServer::accept_all() {
  for (;;) {
    const int fd = ::accept4(socket_->fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      take(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if ((errno == EMFILE || errno == ENFILE) && make_room()) continue;
    return;
  }
}

// No descriptor is left for the next connection: the oldest one gives its
// own; without any, the spare one lets the next be taken and turned away,
// so that the queue moves on. Without that either, listening pauses for a
// moment rather than spinning on a connection it can't take.
bool InstanceServer::make_room() {
  if (!connections_.empty()) {
    drop(connections_.front().get());
    return true;
  }
  if (spare_ >= 0) {
    ::close(spare_);
    const int turned_away = ::accept4(socket_->fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (turned_away >= 0) ::close(turned_away);
    spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return turned_away >= 0;
  }
  listening_->setEnabled(false);
  QTimer::singleShot(1000, this, [this] {
    if (spare_ < 0) spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    listening_->setEnabled(true);
  });
  return false;
}

void InstanceServer::take(int fd) {
  uid_t peer = 0;
  if (!peer_is_this_user(fd, peer)) {
    ::close(fd);
    return;
  }
  if (connections_.size() >= kMaxConnections) drop(connections_.front().get());
  auto connection = std::make_unique<Connection>();
  Connection* c = connection.get();
  c->fd = fd;
  c->readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  c->idle = new QTimer(this);
  c->idle->setSingleShot(true);
  connect(c->readable, &QSocketNotifier::activated, this, [this, c] { read_from(c); });
  // What came just before the deadline still counts.
  connect(c->idle, &QTimer::timeout, this, [this, c] {
    if (read_from(c)) drop(c);
  });
  c->idle->start(kIdleMs);
  connections_.push_back(std::move(connection));
  // A start writes its line right after connecting: most are answered here.
  read_from(c);
}

// Reads what has come; false when that ended the connection.
bool InstanceServer::read_from(Connection* c) {
  for (;;) {
    char buffer[4096];
    const ssize_t n = ::recv(c->fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      const std::size_t searched = c->received.size();
      c->received.append(buffer, static_cast<std::size_t>(n));
      if (const auto end = c->received.find('\n', searched); end != std::string::npos) {
        answer(c, end);
        return false;
      }
      if (c->received.size() > kMaxMessage) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    break;  // closed, or failed, before the line was whole
  }
  drop(c);
  return false;
}

void InstanceServer::answer(Connection* c, std::size_t line_end) {
  std::optional<QString> file = requested_file(std::string_view(c->received).substr(0, line_end));
  if (file) {
    const std::optional<std::string> refused = file->isEmpty() || !refuses_ ? std::nullopt : refuses_(*file);
    const std::string reply = refused ? std::string(kRefusal) + *refused + "\n" : std::string("ok\n");
    ::send(c->fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (refused) file.reset();
  }
  drop(c);
  // After this round of accepting: what the window does with the file may
  // run an event loop of its own.
  if (file) QMetaObject::invokeMethod(this, [this, file = *file] { emit requested(file); }, Qt::QueuedConnection);
}

void InstanceServer::drop(Connection* c) {
  // Disabled before the descriptor is closed, so that its number, when it
  // comes back, is watched for the new connection only. Deleted later: this
  // may run inside the notifier's or the timer's own signal.
  c->readable->setEnabled(false);
  c->readable->deleteLater();
  c->idle->stop();
  c->idle->deleteLater();
  ::close(c->fd);
  const auto it = std::find_if(connections_.begin(), connections_.end(), [c](const auto& held) { return held.get() == c; });
  if (it != connections_.end()) connections_.erase(it);
}

}  // namespace gw::app
