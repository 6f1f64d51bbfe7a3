/*
 * Lets a later start give its file to a window that is already open, over a Unix domain socket.
 * hand_to_running_window connects, sends one JSON line and waits for the answer; InstanceServer
 * reads that line in the window's event loop, answers and emits requested. A start has to try the
 * first before it builds the second, since the server's constructor removes whatever socket lies
 * at the path.
 */
#include "app/single_instance.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/formats/json.hpp"

namespace gw::app {

namespace {

// How long a start waits for the window's answer; a window that is hung
// doesn't keep the new start from opening a window of its own.
constexpr int kAnswerMs = 3000;

}  // namespace

// Relative folders are passed over, as starts from different working directories would then look
// in different places. With neither variable set, user 1000 gets /tmp/glyphwise-1000.socket; the
// id keeps users who share a temporary folder apart.
std::string instance_socket_path() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') return std::string(runtime) + "/glyphwise.socket";
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
  return folder + "/glyphwise-" + std::to_string(::getuid()) + ".socket";
}

bool hand_to_running_window(const std::string& socket_path, const std::optional<std::string>& file) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path needs room for the closing NUL as well, so a path of exactly its size is refused too.
  if (socket_path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool taken = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    json::Object message;
    if (file) message.set("open", *file);
    std::string line = json::write(json::Value(std::move(message)), json::kCompact) + "\n";
    bool sent = true;
    for (std::size_t done = 0; sent && done < line.size();) {
      // send may take only part of the line, so done counts what went out. MSG_NOSIGNAL turns a
      // window gone meanwhile into an error here instead of a SIGPIPE that would end the process.
      const ssize_t n = ::send(fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      sent = n > 0;
      if (sent) done += static_cast<std::size_t>(n);
    }
    std::string answer;
    pollfd wait{fd, POLLIN, 0};
    while (sent && answer.find('\n') == std::string::npos && ::poll(&wait, 1, kAnswerMs) > 0) {
      char buffer[64];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(n));
    }
    taken = answer == "ok\n";
  }
  ::close(fd);
  return taken;
}

InstanceServer::InstanceServer(const std::string& socket_path, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  const QString path = QString::fromStdString(socket_path);
  // Only called when no window answered there: what is left is stale.
  QLocalServer::removeServer(path);
  if (!server_->listen(path)) return;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A line can arrive in pieces: until its line feed is there nothing is read, and the next
        // readyRead looks again.
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > 64 * 1024) socket->abort();  // no path is that long
          return;
        }
        const QByteArray line = socket->readLine().trimmed();
        auto parsed = json::read(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        if (!parsed || !parsed.value().is_object()) {
          socket->abort();
          return;
        }
        QString file;
        if (const json::Value* open = parsed.value().as_object().find("open"); open != nullptr && open->is_string())
          file = QString::fromStdString(open->as_string());
        socket->write("ok\n");
        socket->disconnectFromServer();
        emit requested(file);
      });
    }
  });
}

bool InstanceServer::listening() const { return server_->isListening(); }

}  // namespace gw::app
