#include "app/panels/sidebar.hpp"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/shell/commands.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/widgets/widgets.hpp"
#include "core/operations/catalogue.hpp"

namespace gw::app {

Sidebar::Sidebar(bool dark, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("sidebar"));
  setFixedWidth(280);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* logo = new QLabel(tr("Glyphwise Tools"), this);
  logo->setObjectName(QStringLiteral("logo_label"));
  logo->setFont(pixel_font(font(), 20, true));
  logo->setAlignment(Qt::AlignCenter);
  stack(column, logo, 20, 20, 10, false);
  logo_ = logo;
  logo_room_ = {column->itemAt(0)->spacerItem(), column->itemAt(2)->spacerItem()};

  const QFont button_font = with_color_icons(pixel_font(font(), 14));
  for (const Category& category : categories()) {
    const QString label = category_label(category);
    auto* button = new QPushButton(button_text(label), this);
    button->setObjectName(QStringLiteral("category_%1").arg(to_qstring(category.key)));
    button->setProperty("category", true);
    button->setProperty("shown", false);
    button->setFixedHeight(40);
    button->setFont(button_font);
    button->setCursor(Qt::PointingHandCursor);
    // The label holds a plain "&" (Case & Format), no mnemonic mark.
    const QString name = spoken(button_text(label));
    button->setAccessibleName(name);
    button->setToolTip(with_shortcut(tr("Show the %1 tools").arg(name),
                                     category_keys(static_cast<int>(in_order_.size()) + 1)));
    const std::string key(category.key);
    connect(button, &QPushButton::clicked, this, [this, key] { emit category_clicked(key); });
    buttons_.emplace(key, button);
    in_order_ << button;
    stack(column, button, 20, 5, 5, true);
    rows_ << column->itemAt(column->count() - 2)->layout();
    button_room_ << column->itemAt(column->count() - 3)->spacerItem() << column->itemAt(column->count() - 1)->spacerItem();
  }

  column->addStretch(1);

  auto* settings = new QFrame(this);
  settings->setObjectName(QStringLiteral("settings_frame"));
  auto* rows = new QVBoxLayout(settings);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  auto* theme_label = new QLabel(tr("Theme:"), settings);
  theme_label->setObjectName(QStringLiteral("theme_label"));
  stack(rows, theme_label, 0, 10, 5, false);
  theme_label_ = theme_label;
  // In the narrow sidebar a switch has no room for its text beside it: a
  // pictograph above it tells the two apart, its tooltip says what it is.
  const auto cue = [&](const char* name, const QString& pictograph, const QString& tip) {
    auto* label = new QLabel(pictograph, settings);
    label->setObjectName(QLatin1String(name));
    label->setFont(with_color_icons(pixel_font(font(), 16)));
    label->setToolTip(tip);
    label->setAccessibleName(tip);
    label->hide();
    stack(rows, label, 0, 0, 0, false);
    return label;
  };
  theme_cue_ = cue("theme_cue", QStringLiteral("\U0001F319"), tr("Dark Mode"));
  theme_switch_ = new ToggleSwitch(tr("Dark Mode"), settings);
  theme_switch_->setObjectName(QStringLiteral("theme_switch"));
  // The name stays when the narrow sidebar hides the text.
  theme_switch_->setAccessibleName(tr("Dark Mode"));
  theme_switch_->setAccessibleDescription(tr("Switches between the dark and the light appearance"));
  theme_switch_->setChecked(dark);
  connect(theme_switch_, &ToggleSwitch::toggled, this, [this] { emit theme_toggled(); });
  stack(rows, theme_switch_, 0, 0, 5, false);
  // Its own heading: "Theme:" heads the appearance alone.
  auto* restore_label = new QLabel(tr("On start:"), settings);
  restore_label->setObjectName(QStringLiteral("restore_label"));
  // Its room is its own margin: hidden in the narrow sidebar, it takes none.
  restore_label->setContentsMargins(0, 5, 0, 5);
  stack(rows, restore_label, 0, 0, 0, false);
  restore_label_ = restore_label;
  restore_cue_ = cue("restore_cue", QStringLiteral("\U0001F504"), tr("Restore texts on start"));
  restore_switch_ = new ToggleSwitch(tr("Restore Texts"), settings);
  restore_switch_->setObjectName(QStringLiteral("restore_switch"));
  restore_switch_->setAccessibleName(tr("Restore texts on start"));
  restore_switch_->setAccessibleDescription(
      tr("Keeps the texts, the operation and the recipe at close, in a file only you can read, "
                     "and brings them back at the next start"));
  restore_switch_->setToolTip(tr("Restore texts on start: the input, the output, the operation and "
                                             "the recipe come back after a restart (kept in a file only you can read)"));
  stack(rows, restore_switch_, 0, 0, 10, false);
  stack(column, settings, 20, 20, 20, true);
  rows_ << column->itemAt(column->count() - 2)->layout();
  settings_room_ = {column->itemAt(column->count() - 3)->spacerItem(), column->itemAt(column->count() - 1)->spacerItem()};
  // The category keys show a category and move the focus to its button,
  // from anywhere in the window.
  int number = 1;
  for (const Category& category : categories()) {
    auto* key = new QAction(this);
    key->setShortcut(category_keys(number++));
    key->setShortcutContext(Qt::WindowShortcut);
    const std::string name(category.key);
    connect(key, &QAction::triggered, this, [this, name] {
      emit category_clicked(name);
      button(name)->setFocus(Qt::ShortcutFocusReason);
    });
    window()->addAction(key);
  }
}

void Sidebar::mark_shown(std::string_view key) {
  for (auto& [button_key, button] : buttons_) {
    button->setProperty("shown", button_key == key);
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
  }
}

QPushButton* Sidebar::button(std::string_view key) const {
  auto it = buttons_.find(key);
  return it == buttons_.end() ? nullptr : it->second;
}

QList<QWidget*> Sidebar::buttons() const { return in_order_; }

void Sidebar::set_compact(bool compact) {
  if (compact == compact_) return;
  compact_ = compact;
  setFixedWidth(compact ? 64 : 280);
  logo_->setVisible(!compact);
  theme_label_->setVisible(!compact);
  restore_label_->setVisible(!compact);
  theme_switch_->setText(compact ? QString() : tr("Dark Mode"));
  theme_switch_->setToolTip(compact ? tr("Dark Mode") : QString());
  restore_switch_->setText(compact ? QString() : tr("Restore Texts"));
  theme_cue_->setVisible(compact);
  restore_cue_->setVisible(compact);
  const int sides = compact ? 8 : 20;
  for (QLayout* row : rows_) row->setContentsMargins(sides, 0, sides, 0);
  // A narrow window is often a short one too: the room the hidden logo
  // took, and some around the switches, goes to the cues.
  const auto set_height = [](QSpacerItem* spacer, int height) {
    spacer->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
  };
  set_height(logo_room_.first, compact ? 4 : 20);
  set_height(logo_room_.second, compact ? 0 : 10);
  set_height(settings_room_.first, compact ? 6 : 20);
  set_height(settings_room_.second, compact ? 6 : 20);
  // Nine icons and the switches fit even 500 pixels, a small screen at 200%.
  for (QSpacerItem* spacer : button_room_) set_height(spacer, compact ? 2 : 5);
  for (QWidget* button : in_order_) button->setFixedHeight(compact ? 36 : 40);
  layout()->invalidate();
  std::size_t k = 0;
  for (const Category& category : categories()) {
    QString label = category_label(category);
    // The icon is the label's first character, before its one space.
    if (compact) label = label.left(label.indexOf(QLatin1Char(' ')));
    auto* button = static_cast<QPushButton*>(in_order_[static_cast<qsizetype>(k++)]);
    button->setText(button_text(label));
    // The style sheet sizes the icon: a font set here would be lost to the
    // next restyling, such as a change of theme.
    button->setProperty("compact", compact);
    button->style()->unpolish(button);
    button->style()->polish(button);
  }
}

}  // namespace gw::app
