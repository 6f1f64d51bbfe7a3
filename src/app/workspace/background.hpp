// Work for a pool thread whose result comes back to the window's thread.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <utility>

namespace gw::app {

// The threads work beside the window runs on. Not Qt's global pool: Qt's
// painter spreads the filling of big areas over that one and waits for
// it, so a long run holding its threads (all of them, on a machine with
// one or two cores) would stop the window from drawing until it ended.
// The application object owns it, so that work still going when the
// application ends is waited for then, while the rest of the program is
// still there, as Qt does with its own pool. Called on the window's thread.
inline QThreadPool& background_pool() {
  static QPointer<QThreadPool> pool;
  if (pool.isNull()) pool = new QThreadPool(QCoreApplication::instance());
  return *pool;
}

// Runs work() on a thread of background_pool(), then done(result) on the
// thread of `receiver`'s event loop, unless `receiver` is gone by then.
// work() must not touch widgets.
template <typename Work, typename Done>
void run_in_background(QObject* receiver, Work work, Done done) {
  QPointer<QObject> alive(receiver);
  background_pool().start(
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
