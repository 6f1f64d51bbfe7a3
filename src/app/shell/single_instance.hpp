// One window per desktop session: `glyphwise FILE` while a window is open
// on the same display hands FILE to that window, which opens it and comes
// to the front.
//
// The window listens on a Unix socket in a folder that only its user can
// reach: $XDG_RUNTIME_DIR/glyphwise/ when that runtime folder is the user's
// with mode 0700, else ${TMPDIR:-/tmp}/glyphwise-UID/. The folder must be
// the user's own with mode 0700 and the socket the user's own; anything
// else there (another user's folder or socket, a symbolic link, a plain
// file) is left alone and the start opens a window of its own, saying why
// on the console. The socket's name tells the display (Wayland's, else
// X11's), so that a start on another display opens a window there. Each
// side asks the kernel for the other's user id before a path goes either
// way.
//
// A start sends one line, {"open": "/absolute/path"} or {} to bring the
// window forward, and the window answers "ok", or "not opened: REASON"
// when it can't take the file now. A start checks first that its file can
// be read: a window is not sent what it would only refuse.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

namespace gw::app {

// The listening socket of the channel. Ending it removes its name, unless
// something else has taken that name by then.
class ChannelSocket {
 public:
  ChannelSocket(int folder, std::string name, int fd, dev_t device, ino_t inode);
  ~ChannelSocket();
  ChannelSocket(const ChannelSocket&) = delete;
  ChannelSocket& operator=(const ChannelSocket&) = delete;
  int fd() const { return fd_; }

 private:
  int folder_;
  std::string name_;
  int fd_;
  dev_t device_;
  ino_t inode_;
};

// What a start found on the channel: a window that took its file, or the
// channel to listen on for the starts after it, or a reason for neither.
struct Claim {
  bool handed_over = false;
  std::unique_ptr<ChannelSocket> socket;
  // Why this start can neither hand over nor listen, for the console: it
  // opens a window of its own.
  std::string problem;
  // Why the open window did not take the file ("… can't be read: …", "a
  // dialog is open"): this start has failed.
  std::string refused = {};
};

// Hands `file` (absolute; none: only bring the window forward) to the
// window of this desktop session, or, when none is open, takes the channel
// over for this start, socket and all.
Claim claim_channel(const std::optional<std::string>& file);

// The listening side, in the window's process. It holds a few connections
// at a time and only for a moment: a new one takes the place of the oldest,
// even when the process has no descriptor left.
class InstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit InstanceServer(std::unique_ptr<ChannelSocket> socket, QObject* parent = nullptr);
  ~InstanceServer() override;

  // Asked for each file before the answer goes back: why the window can't
  // take `file` now, or nothing when it can.
  void set_refusal(std::function<std::optional<std::string>(const QString& file)> refuses) {
    refuses_ = std::move(refuses);
  }

 signals:
  // Another start asked to open `file`, an absolute path (empty: only to
  // come forward).
  void requested(const QString& file);

 private:
  struct Connection;
  void accept_all();
  bool make_room();
  void take(int fd);
  bool read_from(Connection* connection);
  void answer(Connection* connection, std::size_t line_end);
  void drop(Connection* connection);

  std::unique_ptr<ChannelSocket> socket_;
  std::function<std::optional<std::string>(const QString& file)> refuses_;
  QSocketNotifier* listening_;
  std::deque<std::unique_ptr<Connection>> connections_;  // oldest first
  // Kept open to be closed when no descriptor is left, so that a
  // connection can still be taken and turned away.
  int spare_ = -1;
};

}  // namespace gw::app
