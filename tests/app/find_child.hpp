// The window's widget called `name`, with a warning in the test's log
// when there is none, so that a renamed control fails where it is asked for.
#pragma once

#include <QWidget>

namespace gw::app::test {

template <typename T = QWidget>
T* find(const QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QLatin1String(name));
  if (found == nullptr) qWarning("no %s named %s", T::staticMetaObject.className(), name);
  return found;
}

}  // namespace gw::app::test
