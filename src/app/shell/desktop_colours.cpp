#include "app/shell/desktop_colours.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace gw::app {

namespace {

// A desktop without a portal answers at once that there is none; one whose
// portal starts on demand gets this long.
constexpr int kWaitMs = 500;

}  // namespace

std::optional<DesktopScheme> desktop_colour_scheme() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  QDBusMessage read = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
  const QDBusMessage reply = bus.call(read, QDBus::Block, kWaitMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  // Read gives the value inside one variant, or two for older portals.
  QVariant value = reply.arguments().front();
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = qvariant_cast<QDBusVariant>(value).variant();
  bool number = false;
  const uint scheme = value.toUInt(&number);
  if (!number) return std::nullopt;
  // 0: no preference, 1: prefers dark, 2: prefers light.
  if (scheme == 1) return DesktopScheme::Dark;
  if (scheme == 2) return DesktopScheme::Light;
  return std::nullopt;
}

}  // namespace gw::app
