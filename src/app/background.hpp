// Work for a pool thread whose result comes back to the window's thread.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <utility>

namespace gw::app {

// Runs work() on a pool thread, then done(result) on the thread of
// `receiver`'s event loop, unless `receiver` is gone by then. work() must
// not touch widgets.
template <typename Work, typename Done>
void run_in_background(QObject* receiver, Work work, Done done) {
  QPointer<QObject> alive(receiver);
  QThreadPool::globalInstance()->start(
      [alive, work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, done = std::move(done), result = std::move(result)]() mutable {
              if (alive) done(std::move(result));
            },
            Qt::QueuedConnection);
      });
}

}  // namespace gw::app
