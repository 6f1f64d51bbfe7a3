// One window per user: `glyphwise FILE` while a window is open hands FILE
// to that window, which opens it and comes to the front.
//
// The window listens on a local socket that only its user can reach, in
// $XDG_RUNTIME_DIR (or the temporary folder, named after the user). A start
// sends one line, {"open": "/absolute/path"} or {} to bring the window
// forward, and the window answers "ok".
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

class QLocalServer;

namespace gw::app {

std::string instance_socket_path();

// Hands `file` (absolute; none: only bring the window forward) to the window
// listening at `socket_path`. False when none listens or it did not answer.
bool hand_to_running_window(const std::string& socket_path, const std::optional<std::string>& file);

// The listening side, in the window's process.
class InstanceServer : public QObject {
  Q_OBJECT

 public:
  // Listens at `socket_path`, taking over a socket left by a window that
  // ended without removing it.
  InstanceServer(const std::string& socket_path, QObject* parent = nullptr);
  bool listening() const;

 signals:
  // Another start asked to open `file` (empty: only to come forward).
  void requested(const QString& file);

 private:
  QLocalServer* server_;
};

}  // namespace gw::app
