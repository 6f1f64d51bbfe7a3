#include "app/panels/file_toolbar.hpp"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/shell/commands.hpp"
#include "app/widgets/widgets.hpp"
#include "app/workspace/file_actions.hpp"

namespace gw::app {

Toolbar* file_toolbar(Commands& commands, FileActions& files, QWidget* parent) {
  auto* toolbar = new Toolbar(parent);
  toolbar->setObjectName(QStringLiteral("toolbar"));
  auto* row = new QHBoxLayout(toolbar);
  row->setContentsMargins(5, 5, 5, 5);
  const QFont icon_font = with_color_icons(parent->window()->font());
  const auto button = [&](CommandId id) {
    QPushButton* b = commands.make_button(id, toolbar);
    b->setFont(icon_font);
    toolbar->fit(b, 100);
    return b;
  };
  // The recent files, in a menu of the arrow beside Open File.
  auto* recent_btn = new QToolButton(toolbar);
  Commands::dress(recent_btn, CommandId::RecentFiles);
  recent_btn->setPopupMode(QToolButton::InstantPopup);
  recent_btn->setFixedWidth(24);
  recent_btn->setCursor(Qt::PointingHandCursor);
  auto* recent_menu = new QMenu(recent_btn);
  recent_menu->setObjectName(QStringLiteral("recent_menu"));
  recent_btn->setMenu(recent_menu);
  QObject::connect(recent_menu, &QMenu::aboutToShow, toolbar, [&files, recent_menu] { files.fill_recent_menu(recent_menu); });
  // Gaps between the buttons only, so that the toolbar still fits the
  // narrowest window with the arrow beside Open File.
  row->setSpacing(0);
  row->addWidget(button(CommandId::OpenFile));
  row->addWidget(recent_btn);
  row->addSpacing(10);
  row->addWidget(button(CommandId::Save));
  row->addSpacing(10);
  row->addWidget(button(CommandId::SaveAs));
  row->addStretch(1);
  row->addWidget(button(CommandId::Clear));
  return toolbar;
}

}  // namespace gw::app
