/*
 * Builds the main window's widgets and runs its actions: reading, transforming, saving and
 * clearing the texts of two boxes, with a status line that tells the outcome. Processing, opening
 * and saving go through start_task(), which allows one job at a time, works on copies on a pool
 * thread and hands the result back on the window's thread. A choice in the sidebar rebuilds the
 * option panel, and its values are gathered from the entries and variables when a run starts. The
 * current file, the document number and the origin of the output decide what a save asks first.
 * Construction order matters, because later parts use widgets and settings made earlier.
 */
#include "app/main_window.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QScrollBar>
#include <QScopeGuard>
#include <QAccessible>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_icon.hpp"
#include "app/appearance.hpp"
#include "app/about.hpp"
#include "app/background.hpp"
#include "app/command_palette.hpp"
#include "app/dialogs.hpp"
#include "app/geometry.hpp"
#include "app/option_menu.hpp"
#include "app/text_box.hpp"
#include "app/toggle_switch.hpp"
#include "core/cycle.hpp"
#include "core/file_utils.hpp"
#include "core/job.hpp"
#include "core/json.hpp"
#include "core/text.hpp"
#include "core/text_store.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gw::app {

namespace {

constexpr int kBaseFontPixels = 13;
// How long a message stays before the status line goes back to "Ready"; update_status() starts one
// such delay for each message.
constexpr std::chrono::milliseconds kStatusResetDelay{3000};
// The window's own shortcuts; text boxes keep their editing keys.
QKeySequence copy_output_keys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }
QKeySequence clear_keys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete); }
QKeySequence menu_keys() { return QKeySequence(Qt::ALT | Qt::Key_M); }
QKeySequence help_keys() { return QKeySequence(Qt::Key_F1); }
QKeySequence palette_keys() { return QKeySequence(Qt::CTRL | Qt::Key_K); }
QKeySequence to_input_keys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I); }
QKeySequence recipe_keys() { return QKeySequence(Qt::CTRL | Qt::Key_R); }

// Local files among dropped URLs, in their order.
QStringList local_files(const QMimeData* data) {
  // Drag and drop both take an empty list to mean "nothing to open here", so missing data, data
  // without URLs and purely remote URLs all end in the same refusal.
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}
// Texts from this size on are worth handing the freed memory back to the
// system for when they are dropped.
constexpr std::size_t kBigText = std::size_t{16} << 20;

// Gives the memory of dropped big texts back to the system instead of
// keeping it in the allocator's free lists.
void release_free_memory() {
#if defined(__GLIBC__)
  // Callers measure the old text before they replace it and come here afterwards, since memory
  // that is still in use can't be given back.
  malloc_trim(0);
#endif
}


// Starts from true, so a text without any pieces counts as blank. The visitor can't stop the walk;
// once a piece with content is seen, the flag merely skips the test for the pieces that follow.
bool is_blank_text(const TextStore& store) {
  bool blank = true;
  store.visit(0, store.size(), [&](std::string_view piece) {
    if (blank && !gw::is_blank(piece)) blank = false;
  });
  return blank;
}

// Sizes are set in pixels because the widgets using these fonts have fixed pixel widths and
// heights. The family of `base` is kept.
QFont pixel_font(const QFont& base, int pixels, bool bold = false) {
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// A font whose pictographic icons come from the colour emoji family when
// one is installed. `icon_first` also takes symbols that text fonts have in
// black and white (such as U+27A1) from it.
QFont with_color_icons(QFont f, bool icon_first = false) {
  const QString emoji = color_emoji_family();
  if (emoji.isEmpty()) return f;
  // The resolved family, not an alias such as "Sans Serif": an alias that
  // matches no family would let the emoji font supply spaces and digits.
  QStringList families{QFontInfo(f).family()};
  // The order of families is the order in which Qt looks for a character. With the emoji family
  // last, it supplies just what the text font lacks; with it first, it also wins for symbols both
  // have.
  if (icon_first) {
    families.prepend(emoji);
  } else {
    families.append(emoji);
  }
  f.setFamilies(families);
  return f;
}

// Stacks `widget` in a vertical layout the way the panels place it: a
// margin above and below, and either centred or stretched between side
// margins.
void stack(QVBoxLayout* layout, QWidget* widget, int sides, int above, int below, bool stretch) {
  // The space above and below becomes items of the column itself, while the side margins belong to
  // a row made for this one widget. A zero adds no item. Both the row and the widget are later
  // removed by clear_layout().
  if (above > 0) layout->addSpacing(above);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(sides, 0, sides, 0);
  row->setSpacing(0);
  if (stretch) {
    row->addWidget(widget);
  } else {
    row->addWidget(widget, 0, Qt::AlignHCenter);
  }
  layout->addLayout(row);
  if (below > 0) layout->addSpacing(below);
}

// A transparent holder that gives `widget` margins inside a grid cell.
QWidget* with_margins(QWidget* widget, int left, int top, int right, int bottom,
                      Qt::Alignment alignment = {}) {
  // The holder starts without a parent and gets one when the caller adds it to a grid. With the
  // default empty alignment the widget fills the holder; with an alignment it keeps its own size
  // inside it.
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(left, top, right, bottom);
  layout->setSpacing(0);
  layout->addWidget(widget, 0, alignment);
  return holder;
}

// Empties a layout completely, nested rows included. Widgets are deleted at once and not at the
// next event loop turn, so pointers to them must be dropped by the caller, and a widget must not
// be cleared this way from its own signal. A nested layout is its own item, so it is emptied first
// and then freed by the delete at the end.
void clear_layout(QLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* w = item->widget()) delete w;
    if (QLayout* child = item->layout()) {
      clear_layout(child);
    }
    delete item;
  }
}

// Button texts are shown as given: "&" is not a mnemonic marker here.
QString button_text(const QString& text) {
  // Qt draws "&&" as one "&" and would swallow a single one: "R&D" becomes "R&&D" here and shows
  // as "R&D".
  QString escaped = text;
  escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
  return escaped;
}

// Turns the path into the byte form the system's file functions take, for the file code that
// doesn't use Qt.
std::string file_system_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString file_name(const QString& path) { return QFileInfo(path).fileName(); }

// Used while the text of a GeometryError is being put together. A value that can't be written
// gives a fixed phrase, so that a second exception doesn't take the place of the error being told.
std::string describe(const json::Value& value) {
  try {
    return json::write(value, json::kCompact);
  } catch (const std::exception&) {
    return "(a value that can't be written)";
  }
}

// Built on the first call and kept from then on, so the returned reference stays valid for a
// dialog that uses it.
const std::vector<FileFilter>& open_filters() {
  static const std::vector<FileFilter> filters{
      {QStringLiteral("Text files"), {QStringLiteral("*.txt")}},
      {QStringLiteral("All text files"),
       {QStringLiteral("*.txt"), QStringLiteral("*.md"), QStringLiteral("*.csv"),
        QStringLiteral("*.json"), QStringLiteral("*.log")}},
      {QStringLiteral("All files"), {QStringLiteral("*.*")}},
  };
  return filters;
}

const std::vector<FileFilter>& save_filters() {
  static const std::vector<FileFilter> filters{
      {QStringLiteral("Text files"), {QStringLiteral("*.txt")}},
      {QStringLiteral("All files"), {QStringLiteral("*.*")}},
  };
  return filters;
}

// A label's text as a screen reader should say it: without the pictograph
// in front, the mnemonic marks and the line breaks.
QString spoken(QString text) {
  // The doubled marks are parked on a private-use character while the single ones are removed,
  // then come back as one "&". Without this detour "R&&D" would be spoken as "RD".
  text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0xE000), QLatin1Char('&'));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  qsizetype start = 0;
  while (start < text.size()) {
    const char32_t cp = text.at(start).isHighSurrogate() && start + 1 < text.size()
                            ? QChar::surrogateToUcs4(text.at(start), text.at(start + 1))
                            : text.at(start).unicode();
    // Symbols from the arrows upwards that are neither letters nor digits count as pictographs. In
    // "💾 Save &As" the icon is skipped as two UTF-16 units, then the space, and the loop stops at
    // "S", giving "Save As". The emoji variation selector U+FE0F is skipped too. Letters of any
    // script end the loop, so a label in Chinese keeps its first character.
    const bool pictograph = cp >= 0x2190 && cp != 0x3000 && !QChar::isLetterOrNumber(cp);
    if (!pictograph && cp != 0xFE0F && cp != ' ') break;
    start += cp >= 0x10000 ? 2 : 1;
  }
  return text.mid(start).trimmed();
}

// `text` with a mnemonic on its first letter not in `taken`, which gets it.
QString with_mnemonic(const QString& text, QString& taken) {
  // Escaping comes first, so that a literal "&" in the text is already a pair when the mark is put
  // in. With "OSALPCIUM" taken, "Shift" passes over S, marks the h as "S&hift" and adds H to
  // `taken`. When no letter is free the escaped text comes back without a mnemonic.
  const QString escaped = button_text(text);
  for (qsizetype i = 0; i < escaped.size(); ++i) {
    const QChar c = escaped.at(i);
    // An escaped "&&" is stepped over as a whole. A mark put between its two halves would change
    // what is shown.
    if (c == QLatin1Char('&')) {
      ++i;
      continue;
    }
    // Restricted to ASCII letters, and compared in upper case because `taken` holds upper case.
    if (c.unicode() < 0x80 && c.isLetter() && !taken.contains(c.toUpper())) {
      taken += c.toUpper();
      return escaped.left(i) + QLatin1Char('&') + escaped.mid(i);
    }
  }
  return escaped;
}

// The widest the column of a panel's options grows.
constexpr int kOptionColumnWidth = 520;

// An integer entry shows its default as its placeholder.
bool is_number_placeholder(std::string_view placeholder) {
  // A leading minus sign is allowed but must be followed by digits: "-1" and "80" are numbers,
  // while "-", "3.5" and an empty placeholder are not.
  if (!placeholder.empty() && placeholder.front() == '-') placeholder.remove_prefix(1);
  return !placeholder.empty() &&
         std::all_of(placeholder.begin(), placeholder.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Letters the window's own mnemonics use, which option widgets leave alone.
const QString kWindowMnemonics = QStringLiteral("OSALPCIUM");

// UTF-8 without a byte-order mark, with LF line ends or none: what Save
// writes, so nothing about it is worth telling.
bool is_plain(const file_utils::TextForm& form) {
  // The dominant line end alone would not do, as a file with mostly LF and a few CRLF has LF as
  // its dominant one. The zero counts rule such a mixed file out.
  return form.encoding == file_utils::FileEncoding::Utf8 && !form.bom &&
         file_utils::dominant_line_end(form) == file_utils::LineEnd::Lf && form.crlf == 0 && form.cr == 0;
}

// Read as Latin-1 although it held UTF-8: its characters show garbled.
bool garbled(const file_utils::TextForm& form) { return form.not_utf8 && form.has_utf8_sequences; }

// Whether two forms write a text alike. A UTF-8 byte-order mark is part of
// the text (U+FEFF at its start), written whatever the form says.
bool same_bytes(const file_utils::WriteForm& a, const file_utils::WriteForm& b) {
  // The mark is compared for the two UTF-16 encodings alone. Two UTF-8 forms with LF that differ
  // in `bom` count as alike; two UTF-16 forms that differ in it don't.
  const bool utf16 = a.encoding == file_utils::FileEncoding::Utf16Le || a.encoding == file_utils::FileEncoding::Utf16Be;
  return a.encoding == b.encoding && a.line_end == b.line_end && (!utf16 || a.bom == b.bom);
}

QString with_shortcut(const QString& tip, const QKeySequence& keys) {
  return QStringLiteral("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText));
}

}  // namespace

// The settings object is made first, because the geometry, the box font and the theme switch are
// read from it. The sidebar comes before the main area, whose last step shows a category and sets
// the tab order, and for that needs the category buttons and the theme switch. An exception from
// apply_geometry() leaves the constructor, so no window comes about.
MainWindow::MainWindow(Dialogs& dialogs, std::string config_file) : dialogs_(dialogs) {
  setObjectName(QStringLiteral("main_window"));
  setAttribute(Qt::WA_StyledBackground, true);
  config_ = std::make_unique<ConfigManager>(std::move(config_file));

  update_title();
  setWindowIcon(app_icon());
  setFont(pixel_font(QApplication::font(), kBaseFontPixels));
  // Comes before the minimum size on purpose or not, the effect is that a stored size below 800 by
  // 600 is raised to it by the next call.
  apply_geometry();
  setMinimumSize(800, 600);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);

  build_sidebar();
  // The sidebar spans both rows of the grid. The main area and the status bar share the second
  // column, which takes all extra width, and the extra height goes to the first row.
  grid->addWidget(sidebar, 0, 0, 2, 1);
  build_main_area();
  grid->addWidget(with_margins(main_frame, 20, 20, 20, 20), 0, 1);
  build_status_bar();
  grid->addWidget(with_margins(status_frame, 20, 0, 20, 20), 1, 1);

  current_file_.reset();
  set_modified(false);
  // Settings problems reach the person at the window, not only a console
  // they may never see.
  // The failure joins the status of the action that wrote, or shows alone.
  config_->set_save_error_handler([this](const std::string& failure) {
    // The zero timer fires after the running action has returned. If that action set a status
    // itself, update_status() has already joined the failure to it and emptied the field, and the
    // timer does nothing. Otherwise the empty message shows the failure alone.
    settings_failure_ = QStringLiteral("Settings not saved: ") + to_qstring(to_external_utf8(failure));
    QTimer::singleShot(0, this, [this] {
      if (!settings_failure_.isEmpty()) update_status(QString());
    });
  });
  // Has to wait until the status bar is built, since it writes to its label.
  if (const auto& notice = config_->load_notice()) update_status(to_qstring(to_external_utf8(*notice)));
}

MainWindow::~MainWindow() = default;

void MainWindow::apply_geometry() {
  // A stored value that isn't a text, or that doesn't parse, is refused with an exception that
  // quotes it. Size and position are each optional within a valid text, and what is missing is
  // left as Qt has it.
  const json::Value stored = config_->get("window_size");
  if (!stored.is_string())
    throw GeometryError("bad window geometry " + describe(stored) + ": not a text");
  const std::optional<Geometry> geometry = parse_geometry(stored.as_string());
  if (!geometry)
    throw GeometryError("bad window geometry " + describe(stored) +
                        ": expected WIDTHxHEIGHT with an optional +X+Y");
  // Resizing comes before moving, because place() is given size() and would otherwise work with
  // the size from before.
  if (geometry->size) resize(*geometry->size);
  if (geometry->position) {
    // The fixed rectangle serves when Qt reports no primary screen, so that place() still gets a
    // screen to work with.
    QRect screen(0, 0, 1920, 1080);
    if (QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->geometry();
    move(place(*geometry->position, size(), screen));
  }
}

QFont MainWindow::box_font() const {
  // A family that isn't a text gives Consolas, and a size that isn't a positive whole number gives
  // 12. Both then go through the check for an installed family, so the box gets a fixed-pitch font
  // on a system without the chosen one.
  const json::Value family = config_->get("font_family");
  const json::Value size = config_->get("font_size");
  QString name = QStringLiteral("Consolas");
  if (family.is_string()) name = to_qstring(family.as_string());
  int pixels = 12;
  // Limited to 400 while still 64 bits wide, so the cast to int can't overflow: 1000 becomes 400,
  // and 0 or -5 leaves the default of 12.
  if (auto n = size.as_int64(); n && *n > 0) pixels = static_cast<int>(std::min<std::int64_t>(*n, 400));
  QFont f(monospace_family_or_fallback(name));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(pixels);
  return f;
}

// ---------------------------------------------------------------- sidebar

void MainWindow::build_sidebar() {
  // Makes one button per category in the order of categories(), pushes the theme settings to the
  // bottom with a stretch, and fills `category_buttons`, on which show_category() and
  // update_tab_order() rely.
  sidebar = new QFrame(this);
  sidebar->setObjectName(QStringLiteral("sidebar"));
  sidebar->setFixedWidth(280);
  auto* column = new QVBoxLayout(sidebar);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  logo_label = new QLabel(QStringLiteral("Glyphwise Tools"), sidebar);
  logo_label->setObjectName(QStringLiteral("logo_label"));
  logo_label->setFont(pixel_font(font(), 20, true));
  logo_label->setAlignment(Qt::AlignCenter);
  stack(column, logo_label, 20, 20, 10, false);

  const QFont button_font = with_color_icons(pixel_font(font(), 14));
  for (const Category& category : categories()) {
    auto* button = new QPushButton(button_text(to_qstring(category.label)), sidebar);
    button->setObjectName(QStringLiteral("category_%1").arg(to_qstring(category.key)));
    button->setProperty("category", true);
    // Dynamic properties are what style sheet rules can select on. show_category() changes "shown"
    // later and must then have the style applied again.
    button->setProperty("shown", false);
    button->setFixedHeight(40);
    button->setFont(button_font);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(spoken(to_qstring(category.label)));
    // The number is taken before this button joins the map, so the first one gets Alt+1. It must
    // agree with the counter in build_main_area(), which makes the shortcuts themselves in the
    // same order.
    button->setToolTip(with_shortcut(QStringLiteral("Show the %1 tools").arg(spoken(to_qstring(category.label))),
                                     QKeySequence(QStringLiteral("Alt+%1").arg(category_buttons.size() + 1))));
    // Copied into a string of its own, which the click handler then carries along for as long as
    // the button lives.
    const std::string key(category.key);
    connect(button, &QPushButton::clicked, this, [this, key] { show_category(key); });
    category_buttons.emplace(key, button);
    stack(column, button, 20, 5, 5, true);
  }

  column->addStretch(1);

  settings_frame = new QFrame(sidebar);
  settings_frame->setObjectName(QStringLiteral("settings_frame"));
  auto* settings = new QVBoxLayout(settings_frame);
  settings->setContentsMargins(0, 0, 0, 0);
  settings->setSpacing(0);
  theme_label = new QLabel(QStringLiteral("Theme:"), settings_frame);
  theme_label->setObjectName(QStringLiteral("theme_label"));
  stack(settings, theme_label, 0, 10, 5, false);
  theme_switch = new ToggleSwitch(QStringLiteral("Dark Mode"), settings_frame);
  theme_switch->setObjectName(QStringLiteral("theme_switch"));
  theme_switch->setAccessibleDescription(QStringLiteral("Switches between the dark and the light appearance"));
  const json::Value theme = config_->get_theme();
  // Set before the signal is connected. toggle_theme() flips the stored theme whatever the switch
  // shows, so a switch put to "on" after connecting would turn a stored "dark" into "light" during
  // start-up.
  theme_switch->setChecked(theme.is_string() && theme.as_string() == "dark");
  connect(theme_switch, &ToggleSwitch::toggled, this, [this] { toggle_theme(); });
  stack(settings, theme_switch, 0, 0, 10, false);
  stack(column, settings_frame, 20, 20, 20, true);
}

// ---------------------------------------------------------------- main area

void MainWindow::build_main_area() {
  // Builds the toolbar, the options area with the recipe beside it, and the two text boxes, then
  // the shortcuts, and shows the first category last. What show_category() touches on its way,
  // such as the boxes, the recipe frame and the buttons in the tab order, must exist by then.
  main_frame = new QFrame(this);
  main_frame->setObjectName(QStringLiteral("main_frame"));
  auto* column = new QVBoxLayout(main_frame);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(20);

  // Toolbar
  toolbar = new QFrame(main_frame);
  toolbar->setObjectName(QStringLiteral("toolbar"));
  auto* row = new QHBoxLayout(toolbar);
  row->setContentsMargins(5, 5, 5, 5);
  row->setSpacing(10);
  const QFont icon_font = with_color_icons(font());
  // The same text serves for the eye and the ear: spoken() takes the icon and the mnemonic mark
  // off for the accessible name, and the tip doubles as the accessible description.
  auto make_button = [&](const QString& text, const char* name, const QString& tip) {
    auto* b = new QPushButton(text, toolbar);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(spoken(text));
    b->setAccessibleDescription(tip);
    b->setFixedWidth(100);
    b->setFont(icon_font);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  // The key sequences are named once and used for both the tool tips and the shortcuts further
  // down, so that the two agree.
  const QKeySequence open_keys(QStringLiteral("Ctrl+O"));
  const QKeySequence save_keys(QStringLiteral("Ctrl+S"));
  const QKeySequence save_as_keys(QStringLiteral("Ctrl+Shift+S"));
  const QKeySequence process_keys(QStringLiteral("Ctrl+Return"));
  open_btn = make_button(QStringLiteral("📁 &Open File"), "open_btn",
                         with_shortcut(QStringLiteral("Open a text file into the input box"), open_keys));
  save_btn = make_button(QStringLiteral("💾 &Save"), "save_btn",
                         with_shortcut(QStringLiteral("Save the output to the current file"), save_keys));
  save_as_btn = make_button(
      QStringLiteral("💾 Save &As"), "save_as_btn",
      with_shortcut(QStringLiteral("Save the output to a new file"), save_as_keys));
  clear_btn = make_button(QStringLiteral("🗑️ C&lear"), "clear_btn",
                          with_shortcut(QStringLiteral("Empty both boxes and forget the current file"),
                                        clear_keys()));
  connect(open_btn, &QPushButton::clicked, this, [this] { open_file(); });
  connect(save_btn, &QPushButton::clicked, this, [this] { save_file(); });
  connect(save_as_btn, &QPushButton::clicked, this, [this] { save_file_as(); });
  connect(clear_btn, &QPushButton::clicked, this, [this] { clear_text(); });
  // The recent files, in a menu of the arrow beside Open File.
  recent_btn = new QToolButton(toolbar);
  recent_btn->setObjectName(QStringLiteral("recent_btn"));
  recent_btn->setText(QStringLiteral("▾"));
  recent_btn->setAccessibleName(QStringLiteral("Recent files"));
  recent_btn->setToolTip(QStringLiteral("Open a recent file"));
  recent_btn->setPopupMode(QToolButton::InstantPopup);
  recent_btn->setFixedWidth(24);
  recent_btn->setCursor(Qt::PointingHandCursor);
  recent_menu = new QMenu(recent_btn);
  recent_menu->setObjectName(QStringLiteral("recent_menu"));
  recent_btn->setMenu(recent_menu);
  // The menu is filled each time it is about to open, so it shows the list as stored at that
  // moment and checks afresh which files exist.
  connect(recent_menu, &QMenu::aboutToShow, this, [this] { fill_recent_menu(); });
  // Gaps between the buttons only, so that the toolbar still fits the
  // narrowest window with the arrow beside Open File.
  row->setSpacing(0);
  row->addWidget(open_btn);
  row->addWidget(recent_btn);
  row->addSpacing(10);
  row->addWidget(save_btn);
  row->addSpacing(10);
  row->addWidget(save_as_btn);
  row->addStretch(1);
  row->addWidget(clear_btn);
  column->addWidget(toolbar);

  // Options area
  // It keeps one height for every operation, so that the boxes below do
  // not jump, and scrolls a panel taller than that.
  options_frame = new QFrame(main_frame);
  options_frame->setObjectName(QStringLiteral("options_frame"));
  auto* options_column = new QHBoxLayout(options_frame);
  options_column->setContentsMargins(0, 0, 0, 0);
  options_column->setSpacing(0);
  options_scroll_ = new QScrollArea(options_frame);
  options_scroll_->setObjectName(QStringLiteral("options_scroll"));
  // The page follows the width of the view, and with the horizontal bar switched off a long panel
  // scrolls up and down alone.
  options_scroll_->setWidgetResizable(true);
  options_scroll_->setFrameShape(QFrame::NoFrame);
  options_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  options_scroll_->setFocusPolicy(Qt::NoFocus);
  // Created without a parent, since setWidget() below hands it to the scroll area, which owns it
  // from then on.
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("options_page"));
  options_layout_ = new QVBoxLayout(page);
  options_layout_->setContentsMargins(0, 0, 0, 0);
  options_layout_->setSpacing(0);
  options_scroll_->setWidget(page);
  options_column->addWidget(options_scroll_, 1);
  // Must run before the first panel is built: build_panel() asks `recipe_frame` whether it shows
  // in order to set the state of its button.
  build_recipe_area();
  options_column->addWidget(recipe_frame);
  column->addWidget(options_frame);

  // Text area
  text_frame = new QFrame(main_frame);
  text_frame->setObjectName(QStringLiteral("text_frame"));
  auto* grid = new QGridLayout(text_frame);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  // The two boxes in columns 0 and 2 share the width equally. Column 1 has no stretch and stays as
  // wide as the Process button needs.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(1, 1);

  const QFont heading = pixel_font(font(), 16, true);
  input_label = new QLabel(QStringLiteral("&Input Text"), text_frame);
  input_label->setObjectName(QStringLiteral("input_label"));
  input_label->setFont(heading);
  grid->addWidget(with_margins(input_label, 10, 10, 10, 5, Qt::AlignLeft), 0, 0);
  output_label = new QLabel(QStringLiteral("O&utput Text"), text_frame);
  output_label->setObjectName(QStringLiteral("output_label"));
  output_label->setFont(heading);
  grid->addWidget(with_margins(output_label, 10, 10, 10, 5, Qt::AlignLeft), 0, 2);

  const QFont boxes = box_font();
  input_text = new TextBox(text_frame);
  input_text->setObjectName(QStringLiteral("input_text"));
  input_label->setBuddy(input_text);
  input_text->setAccessibleName(QStringLiteral("Input text"));
  input_text->setAccessibleDescription(QStringLiteral("The text to transform. Tab leaves the box; Ctrl+Tab types a tab."));
  input_text->setToolTip(QStringLiteral("The text to transform (Alt+I). Tab moves on; Ctrl+Tab types a tab character."));
  input_text->setFont(boxes);
  // This signal refreshes the statistics and nothing else; the unsaved mark hangs on `edited`
  // below. Setting the mark here as well would tie it to changes of the contents in general and
  // not to the user's edits.
  connect(input_text, &TextBox::contents_changed, this, [this] { on_text_change(); });
  // Any change the user makes to the input is unsaved work, a paste with
  // the mouse or a drop as much as typing; moving the cursor, selecting or
  // copying is not.
  connect(input_text, &TextBox::edited, this, [this] { set_modified(true); });
  connect(input_text, &TextBox::busy_changed, this, [this](bool busy) {
    if (busy) status_label->setText(QStringLiteral("Pasting…"));
  });
  grid->addWidget(with_margins(input_text, 10, 10, 10, 10), 1, 0);
  output_text = new TextBox(text_frame);
  output_text->setObjectName(QStringLiteral("output_text"));
  output_label->setBuddy(output_text);
  output_text->setAccessibleName(QStringLiteral("Output text"));
  output_text->setAccessibleDescription(QStringLiteral("The result of the last operation. Tab leaves the box; Ctrl+Tab types a tab."));
  output_text->setToolTip(QStringLiteral("The result (Alt+U). Tab moves on; Ctrl+Tab types a tab character."));
  output_text->setFont(boxes);
  grid->addWidget(with_margins(output_text, 10, 10, 10, 10), 1, 2);

  process_btn = new QPushButton(QStringLiteral("➡️\n&Process"), text_frame);
  process_btn->setAccessibleName(QStringLiteral("Process"));
  process_btn->setObjectName(QStringLiteral("process_btn"));
  process_btn->setFixedSize(80, 60);
  process_btn->setFont(with_color_icons(pixel_font(font(), 12, true), true));
  process_btn->setToolTip(
      with_shortcut(QStringLiteral("Run the chosen operation on the input"), process_keys));
  process_btn->setCursor(Qt::PointingHandCursor);
  // One button both starts and stops: show_busy() turns it into Cancel while work runs, and
  // on_process_button() decides by whether there is a task.
  connect(process_btn, &QPushButton::clicked, this, [this] { on_process_button(); });
  grid->addWidget(with_margins(process_btn, 10, 10, 10, 10, Qt::AlignCenter), 1, 1, Qt::AlignCenter);

  copy_btn = new QPushButton(QStringLiteral("📋 &Copy Output"), text_frame);
  copy_btn->setAccessibleName(QStringLiteral("Copy Output"));
  copy_btn->setObjectName(QStringLiteral("copy_btn"));
  copy_btn->setFixedWidth(120);
  copy_btn->setFont(icon_font);
  copy_btn->setToolTip(with_shortcut(QStringLiteral("Copy the output to the clipboard"), copy_output_keys()));
  copy_btn->setCursor(Qt::PointingHandCursor);
  connect(copy_btn, &QPushButton::clicked, this, [this] { copy_output(); });
  to_input_btn = new QPushButton(QStringLiteral("⤴️ To Input"), text_frame);
  to_input_btn->setObjectName(QStringLiteral("to_input_btn"));
  to_input_btn->setAccessibleName(QStringLiteral("Output to input"));
  to_input_btn->setFixedWidth(110);
  to_input_btn->setFont(icon_font);
  to_input_btn->setToolTip(
      with_shortcut(QStringLiteral("Move the output into the input box, to run another operation on it"),
                    to_input_keys()));
  to_input_btn->setCursor(Qt::PointingHandCursor);
  connect(to_input_btn, &QPushButton::clicked, this, [this] { output_to_input(); });
  auto* output_buttons = new QWidget(text_frame);
  auto* output_row = new QHBoxLayout(output_buttons);
  output_row->setContentsMargins(10, 0, 10, 10);
  output_row->setSpacing(10);
  output_row->addStretch(1);
  output_row->addWidget(to_input_btn);
  output_row->addWidget(copy_btn);
  grid->addWidget(output_buttons, 2, 2);

  column->addWidget(text_frame, 1);

  // Keyboard shortcuts, also while a text box has the focus.
  auto shortcut = [this](const QKeySequence& keys, void (MainWindow::*action)()) {
    // The action is passed as a pointer to a member function without arguments, which is why
    // save_file() and save_file_as() exist as plain wrappers around functions that return a
    // result.
    auto* s = new QShortcut(keys, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, [this, action] { (this->*action)(); });
  };
  shortcut(open_keys, &MainWindow::open_file);
  shortcut(save_keys, &MainWindow::save_file);
  shortcut(save_as_keys, &MainWindow::save_file_as);
  shortcut(process_keys, &MainWindow::process_text);
  // Qt has separate keys for the main Return and the keypad's Enter, so both are bound. They lead
  // to process_text() and not to the button's handler: pressed while work runs, they say so in the
  // status line and don't cancel it.
  shortcut(QKeySequence(QStringLiteral("Ctrl+Enter")), &MainWindow::process_text);
  shortcut(copy_output_keys(), &MainWindow::copy_output);
  shortcut(to_input_keys(), &MainWindow::output_to_input);
  shortcut(palette_keys(), &MainWindow::open_palette);
  shortcut(recipe_keys(), &MainWindow::toggle_recipe_area);
  shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &MainWindow::open_palette);
  // A child of the window that is made once and reused. It reports a choice by the operation's
  // name, and go_to_operation() finds the category for it.
  command_palette = new CommandPalette(this);
  connect(command_palette, &CommandPalette::chosen, this,
          [this](const QString& name) { go_to_operation(from_qstring(name)); });
  setAcceptDrops(true);
  shortcut(clear_keys(), &MainWindow::clear_text);
  // Quitting is closing: the same questions about unsaved work.
  auto* quit = new QShortcut(QKeySequence::Quit, this);
  quit->setContext(Qt::WindowShortcut);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  shortcut(help_keys(), &MainWindow::show_shortcuts);
  auto* menu_key = new QShortcut(menu_keys(), this);
  connect(menu_key, &QShortcut::activated, this, [this] {
    // The menu is replaced whenever a panel is built, so the handler looks it up at the time of
    // the key press and does not hold on to the one that exists now.
    if (operation_menu) operation_menu->setFocus(Qt::ShortcutFocusReason);
  });
  // Counts in the order of categories(), as the sidebar's tool tips do. The key also moves the
  // focus to the button, which a mouse click gets by itself.
  int number = 1;
  for (const Category& category : categories()) {
    auto* key = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(number++)), this);
    const std::string name(category.key);
    connect(key, &QShortcut::activated, this, [this, name] {
      show_category(name);
      category_buttons.at(name)->setFocus(Qt::ShortcutFocusReason);
    });
  }
  cancel_shortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  cancel_shortcut_->setContext(Qt::WindowShortcut);
  // show_busy() switches it on for as long as work runs. At other times Esc stays free for
  // whatever else in the window wants it.
  cancel_shortcut_->setEnabled(false);
  connect(cancel_shortcut_, &QShortcut::activated, this, [this] { cancel_task(); });

  show_category("basic");
}

void MainWindow::build_status_bar() {
  status_frame = new QFrame(this);
  status_frame->setObjectName(QStringLiteral("status_frame"));
  auto* row = new QHBoxLayout(status_frame);
  row->setContentsMargins(10, 5, 10, 5);
  row->setSpacing(20);
  status_label = new QLabel(QStringLiteral("Ready"), status_frame);
  status_label->setObjectName(QStringLiteral("status_label"));
  status_label->setAccessibleDescription(QStringLiteral("Status"));
  status_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  stats_label = new QLabel(QString(), status_frame);
  stats_label->setObjectName(QStringLiteral("stats_label"));
  stats_label->setAccessibleDescription(QStringLiteral("Statistics of the input"));
  stats_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form_label = new QLabel(QString(), status_frame);
  form_label->setObjectName(QStringLiteral("form_label"));
  form_label->setAccessibleName(QStringLiteral("File format"));
  form_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  progress_bar = new QProgressBar(status_frame);
  progress_bar->setObjectName(QStringLiteral("progress_bar"));
  progress_bar->setFixedWidth(160);
  progress_bar->setTextVisible(false);
  progress_bar->setAccessibleName(QStringLiteral("Progress"));
  // Hidden until show_busy() needs it; the status label has the place to itself while the window
  // is idle.
  progress_bar->hide();
  row->addWidget(status_label, 0, Qt::AlignLeft);
  row->addWidget(progress_bar, 0, Qt::AlignLeft | Qt::AlignVCenter);
  row->addStretch(1);
  row->addWidget(form_label, 0, Qt::AlignRight);
  row->addWidget(stats_label, 0, Qt::AlignRight);

  // Progress is polled: the worker updates its Job, and this timer has the window read it ten
  // times a second while a task runs. The worker thread thus never has to touch a widget.
  progress_timer_ = new QTimer(this);
  progress_timer_->setInterval(100);
  connect(progress_timer_, &QTimer::timeout, this, [this] { show_progress(); });
}

// ---------------------------------------------------------------- panels

void MainWindow::show_category(std::string_view key) {
  // An unknown key leaves the present panel as it is. Otherwise the old panel is deleted before
  // the new one is built, and the selection in its menu and options is lost, even when the same
  // category is shown again.
  const Category* category = find_category(key);
  if (!category) return;

  clear_layout(options_layout_);
  // These maps refer to widgets that have just been deleted with the layout, so they are emptied
  // before anyone can look something up in them.
  entries_.clear();
  radio_groups_.clear();

  for (auto& [button_key, button] : category_buttons) {
    button->setProperty("shown", button_key == key);
    // A style sheet is not evaluated again when a dynamic property changes. Taking the style off
    // and putting it back makes the new value of "shown" visible.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
  }
  shown_category_ = std::string(key);
  build_panel(*category);
}

void MainWindow::build_panel(const Category& category) {
  // The old options frame went with the cleared layout. Resetting the pointer first keeps a
  // category without such a frame from finding the previous one.
  dynamic_options = nullptr;
  auto* title = new QLabel(to_qstring(category.panel_title), options_frame);
  title->setObjectName(QStringLiteral("panel_title"));
  title->setAccessibleName(to_qstring(category.panel_title));
  title->setFont(pixel_font(font(), 16, true));
  stack(options_layout_, title, 0, 10, 10, false);

  // Each panel starts on its first operation, so a category must have at least one. The variable
  // and the menu's index are set together and have to name the same operation, since a run goes by
  // the variable.
  operation_var_ = std::string(category.operations.front().name);
  auto* menu = new OptionMenu(options_frame);
  menu->setObjectName(QStringLiteral("operation_menu"));
  menu->setAccessibleName(QStringLiteral("Operation"));
  menu->setToolTip(with_shortcut(QStringLiteral("The operation Process runs"), menu_keys()));
  for (const Operation& op : category.operations) menu->addItem(to_qstring(op.name));
  menu->setCurrentIndex(0);
  const bool dynamic = category.dynamic_frame;
  // This signal comes with a choice by the user and not with setCurrentIndex(), so code that
  // changes the menu has to emit it, as choose_operation() does. The variable is updated before
  // the options are rebuilt.
  connect(menu, &QComboBox::textActivated, this, [this, dynamic](const QString& text) {
    operation_var_ = from_qstring(text);
    if (dynamic) on_operation_change(operation_var_);
  });
  operation_menu = menu;
  // Two small buttons beside the menu: the palette and the recipe area.
  const auto icon_button = [&](const QString& icon, const char* name, const QString& spoken_name,
                               const QString& tip) {
    // Made as high as the menu they stand beside, so that the row lines up with any font or style.
    auto* b = new QPushButton(icon, options_frame);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(spoken_name);
    b->setToolTip(tip);
    b->setFont(with_color_icons(font()));
    b->setFixedSize(32, menu->sizeHint().height());
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  find_btn = icon_button(QStringLiteral("🔎"), "find_btn", QStringLiteral("Find an operation"),
                         with_shortcut(QStringLiteral("Find an operation by what it does"), palette_keys()));
  connect(find_btn, &QPushButton::clicked, this, [this] { open_palette(); });
  recipe_btn = icon_button(QStringLiteral("🧾"), "recipe_btn", QStringLiteral("Recipe"),
                           with_shortcut(QStringLiteral("Show or hide the recipe: steps run one after the other"),
                                         recipe_keys()));
  recipe_btn->setCheckable(true);
  // The button is new with each panel while the recipe frame lives on, so its state is read from
  // there. isVisibleTo() also gives the right answer before the window itself has been shown, when
  // isVisible() would be false.
  recipe_btn->setChecked(recipe_frame->isVisibleTo(this));
  connect(recipe_btn, &QPushButton::clicked, this, [this] { toggle_recipe_area(); });
  auto* menu_row = new QWidget(options_frame);
  auto* menu_layout = new QHBoxLayout(menu_row);
  menu_layout->setContentsMargins(0, 0, 0, 0);
  menu_layout->setSpacing(6);
  menu_layout->addWidget(menu);
  menu_layout->addWidget(find_btn);
  menu_layout->addWidget(recipe_btn);
  stack(options_layout_, menu_row, 0, 5, 5, false);

  if (dynamic) {
    auto* frame = new QFrame(options_frame);
    frame->setObjectName(QStringLiteral("dynamic_options"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    dynamic_options = frame;
    stack(options_layout_, frame, 10, 10, 10, true);
    // Fills the frame for the first operation, which the menu shows without having sent a signal
    // for it.
    on_operation_change(category.operations.front().name);
  }
  options_layout_->addStretch(1);
  // Needed here too for a category without an options frame, for which on_operation_change() is
  // not called and the new menu and buttons would stay out of the order.
  update_tab_order();
}

bool MainWindow::choose_operation(std::string_view operation) {
  // Looks in the menu of the panel on show, so the operation's category must be shown first. A
  // name that isn't there gives false and changes nothing.
  if (!operation_menu) return false;
  const int index = operation_menu->findText(to_qstring(operation), Qt::MatchExactly);
  if (index < 0) return false;
  operation_menu->setCurrentIndex(index);
  // Setting the index alone would change just the display. The signal sent by hand takes the same
  // path as a user's choice, so `operation_var_` and the options follow.
  emit operation_menu->textActivated(operation_menu->itemText(index));
  return true;
}

void MainWindow::on_operation_change(std::string_view operation) {
  // Does nothing for a category without an options frame. Otherwise the old options are removed
  // and those of `operation` built, each with its initial value; nothing typed for another
  // operation is carried over. An unknown operation or one without widgets leaves the frame empty.
  if (!dynamic_options) return;
  auto* layout = static_cast<QVBoxLayout*>(dynamic_options->layout());
  clear_layout(layout);
  entries_.clear();
  // The button groups are children of the frame, which stays, so their pointers would still be
  // live. With the map emptied, the next radio button starts a new group and forgets the value its
  // attribute had.
  radio_groups_.clear();
  const Operation* op = find_operation(operation);
  if (op && !op->widgets.empty()) {
    // The options stand in a column centred in the frame, on one left edge.
    auto* row = new QHBoxLayout;
    // The column has a stretch of 100 against 1 on each side, so it takes nearly the whole width
    // until its maximum stops it. In a frame 1000 wide it ends at 520, and the 480 left over are
    // shared by the two sides.
    row->addStretch(1);
    auto* column_widget = new QWidget(dynamic_options);
    column_widget->setObjectName(QStringLiteral("option_column"));
    column_widget->setMaximumWidth(kOptionColumnWidth);
    column_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(column_widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row->addWidget(column_widget, 100);
    row->addStretch(1);
    layout->addLayout(row);
    // Starts with the window's own letters and is passed by reference, so each option adds the
    // letter it got and two options of one panel don't share one.
    QString mnemonics = kWindowMnemonics;
    QLabel* label = nullptr;
    // The label returned for one widget is handed to the next. A widget that isn't a label returns
    // null, so a label names an entry that follows it directly and no later one.
    for (const Widget& w : op->widgets) label = build_option_widget(column, w, label, mnemonics);
  }
  update_tab_order();
}

// Builds one option widget into `column`. `label` is the label just
// before it, which names an entry that follows; the result is this
// widget's own label, if it is one.
QLabel* MainWindow::build_option_widget(QVBoxLayout* column, const Widget& w, QLabel* label,
                                        QString& mnemonics) {
  const std::string attribute(w.attribute);
  const QString name = QString::fromUtf8(attribute.data(), static_cast<qsizetype>(attribute.size()));
  const auto place = [&](QWidget* widget, bool stretch) {
    // The margin goes both above and below, so two neighbours with a margin of 5 stand 10 apart.
    // fit_options_area() counts it twice as well, and the two must agree.
    if (w.margin_y > 0) column->addSpacing(w.margin_y);
    column->addWidget(widget, 0, stretch ? Qt::Alignment() : Qt::AlignLeft);
    if (w.margin_y > 0) column->addSpacing(w.margin_y);
  };
  switch (w.kind) {
    case WidgetKind::Label: {
      auto* shown = new QLabel(to_qstring(w.text), dynamic_options);
      shown->setWordWrap(true);
      place(shown, true);
      return shown;
    }
    case WidgetKind::Entry: {
      auto* entry = new QLineEdit(dynamic_options);
      entry->setObjectName(name);
      const QString placeholder = to_qstring(w.placeholder);
      entry->setPlaceholderText(placeholder);
      const bool number = is_number_placeholder(w.placeholder);
      // The label names the entry for screen readers and gets a mnemonic that leads to it.
      // "Width:" gives the entry the name "Width" and becomes "&Width:" if W is still free.
      // Without a label the placeholder has to serve as the name.
      if (label != nullptr) {
        QString text = label->text();
        entry->setAccessibleName(spoken(text).remove(QRegularExpression(QStringLiteral(":$"))));
        label->setText(with_mnemonic(text, mnemonics));
        label->setBuddy(entry);
      } else {
        entry->setAccessibleName(placeholder);
      }
      entry->setAccessibleDescription(number ? QStringLiteral("A whole number; left empty it is %1").arg(placeholder)
                                             : placeholder);
      if (number) {
        // Wide enough for long numbers, not for the frame's whole width.
        entry->setFixedWidth(entry->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16 + 20);
      }
      // The text is not mirrored in a variable: option_values() reads it from the entry when a run
      // starts.
      entries_[attribute] = entry;
      place(entry, !number);
      return nullptr;
    }
    case WidgetKind::CheckBox: {
      auto* box = new QCheckBox(with_mnemonic(to_qstring(w.text), mnemonics), dynamic_options);
      box->setObjectName(name);
      box->setChecked(w.initially_on);
      // Written directly because the box was set before its signal was connected, so no signal
      // reports the initial state.
      variables_[attribute] = w.initially_on;
      connect(box, &QCheckBox::toggled, this,
              [this, attribute](bool on) { variables_[attribute] = on; });
      place(box, false);
      return nullptr;
    }
    case WidgetKind::RadioButton: {
      // Buttons with the same attribute share a group, found or made through this reference into
      // the map. The pointer is also empty when Qt has deleted the group, and a new one is then
      // made in its place.
      QPointer<QButtonGroup>& group = radio_groups_[attribute];
      if (!group) {
        // A new group is a new variable; it holds no value until a button of
        // it is selected.
        group = new QButtonGroup(dynamic_options);
        group->setExclusive(true);
        variables_.erase(attribute);
      }
      auto* button = new QRadioButton(with_mnemonic(to_qstring(w.text), mnemonics), dynamic_options);
      // Attribute and value together form the name under which option_radio_button() finds the
      // button again, since several buttons share the attribute. Both places must build it alike.
      button->setObjectName(QString::fromStdString(attribute + "=" + std::string(w.value)));
      group->addButton(button);
      if (w.initially_on) {
        button->setChecked(true);
        variables_[attribute] = std::string(w.value);
      }
      const std::string value(w.value);
      connect(button, &QRadioButton::toggled, this, [this, attribute, value](bool on) {
        // Changing the choice sends two signals, one from the button that goes off and one from
        // the button that goes on. The first is ignored, so the order in which they arrive doesn't
        // matter.
        if (on) variables_[attribute] = value;
      });
      place(button, false);
      return nullptr;
    }
  }
  return nullptr;
}

// Screen order: the sidebar, the toolbar, the menu and the options in
// panel order, the input box, Process, the output box, Copy Output, and
// the theme switch at the sidebar's foot.
void MainWindow::update_tab_order() {
  // Has to run again after each rebuild of the options, because Qt puts new widgets at the end of
  // the focus chain. It uses the category buttons, the boxes and the recipe frame without checking
  // them, so it must not be called before these are built.
  std::vector<QWidget*> chain;
  for (const Category& category : categories()) chain.push_back(category_buttons.at(std::string(category.key)));
  for (QWidget* w : {static_cast<QWidget*>(open_btn), static_cast<QWidget*>(recent_btn), static_cast<QWidget*>(save_btn),
                     static_cast<QWidget*>(save_as_btn), static_cast<QWidget*>(clear_btn)})
    chain.push_back(w);
  if (operation_menu) chain.push_back(operation_menu);
  if (find_btn) chain.push_back(find_btn);
  if (recipe_btn) chain.push_back(recipe_btn);
  if (dynamic_options) {
    // Children come in the order they were created, which is the order of the panel. The focus
    // policy leaves out labels and holders, which Tab can't stop at.
    for (QWidget* w : dynamic_options->findChildren<QWidget*>()) {
      if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    }
  }
  if (recipe_frame->isVisibleTo(this)) {
    for (QWidget* w : recipe_frame->findChildren<QWidget*>())
      if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
  }
  for (QWidget* w : {static_cast<QWidget*>(input_text), static_cast<QWidget*>(process_btn),
                     static_cast<QWidget*>(output_text), static_cast<QWidget*>(to_input_btn),
                     static_cast<QWidget*>(copy_btn),
                     static_cast<QWidget*>(theme_switch)})
    chain.push_back(w);
  // Each call links two neighbours, so the list has to be gone through in pairs from front to
  // back.
  for (std::size_t k = 1; k < chain.size(); ++k) QWidget::setTabOrder(chain[k - 1], chain[k]);
}

OptionValues MainWindow::option_values() const {
  // Goes by the widgets of the chosen operation, so leftovers in `variables_` from other
  // operations don't get in. An attribute without a value, such as a radio group in which nothing
  // is selected, is left out and not set to an empty one. An unknown operation gives no values.
  OptionValues values;
  const Operation* op = find_operation(operation_var_);
  if (!op) return values;
  for (const Widget& w : op->widgets) {
    switch (w.kind) {
      case WidgetKind::Label: break;
      case WidgetKind::Entry: {
        auto it = entries_.find(w.attribute);
        if (it != entries_.end() && it->second)
          values[std::string(w.attribute)] = from_qstring(it->second->text());
        break;
      }
      case WidgetKind::CheckBox:
      case WidgetKind::RadioButton: {
        auto it = variables_.find(w.attribute);
        if (it != variables_.end()) values[std::string(w.attribute)] = it->second;
        break;
      }
    }
  }
  return values;
}

QLineEdit* MainWindow::option_entry(std::string_view attribute) const {
  // Gives null both for an attribute without an entry and for an entry that has been deleted
  // since.
  auto it = entries_.find(attribute);
  return it == entries_.end() ? nullptr : it->second.data();
}

QCheckBox* MainWindow::option_check_box(std::string_view attribute) const {
  // Found by the object name that build_option_widget() gave it, among the options now shown. Null
  // means the chosen operation has no such box.
  if (!dynamic_options) return nullptr;
  return dynamic_options->findChild<QCheckBox*>(
      QString::fromUtf8(attribute.data(), static_cast<qsizetype>(attribute.size())));
}

QRadioButton* MainWindow::option_radio_button(std::string_view attribute,
                                              std::string_view value) const {
  if (!dynamic_options) return nullptr;
  return dynamic_options->findChild<QRadioButton*>(
      QString::fromStdString(std::string(attribute) + "=" + std::string(value)));
}

// ---------------------------------------------------------------- cycle

namespace {
// What a run hands back to the window. The output is already turned into a TextStore on the
// worker, so that the window's thread has little left to do for a big text.
struct ProcessResult {
  TextStore output;
  std::string status;
  bool failed = false;
  bool cancelled = false;
};

// Either `error` is set and the text is empty, or the text is the file's content and `form` tells
// how it was stored.
struct OpenResult {
  TextStore text;
  file_utils::TextForm form;
  std::optional<QString> error;
};
}  // namespace

// Runs work() on a pool thread and done() on the window's thread, with the window marked busy in
// between. Callers must check `task_` first, as a second call would replace the running task.
// work() must use copies and no widgets. When it throws, done() is not called and the status line
// tells of missing memory instead.
template <typename Result>
void MainWindow::start_task(TaskKind kind, const QString& label, std::function<Result(Job&)> work,
                            std::function<void(Result)> done) {
  // Shared by the window and the worker: after a cancel the window lets go of it, while the worker
  // may still look at its stop flag.
  auto job = std::make_shared<Job>();
  const std::uint64_t id = ++last_task_id_;
  task_ = Task{job, label, kind, id};
  // Comes after `task_` is set, because show_busy() reads the kind and the label from it.
  show_busy(true);
  run_in_background(
      this,
      [job, work] {
        // Stays empty when work() throws, which is how the failure gets across to the window's
        // thread.
        std::optional<Result> result;
        // File reads and writes see the stop flag and report progress too.
        JobScope scope(job.get());
        try {
          result = work(*job);
        } catch (...) {
          // Cancelled, or out of memory while taking the result over: the
          // window shows nothing of it.
        }
        return result;
      },
      [this, id, done](std::optional<Result> result) {
        if (!task_ || task_->id != id) return;  // cancelled meanwhile
        // The task ends before done() runs, so that done() finds the window idle and its status
        // message replaces the "Ready" set here. The number checked above keeps late results out:
        // if task 4 was cancelled and task 5 is running, the result of 4 is dropped without
        // disturbing 5.
        end_task();
        if (result) {
          done(std::move(*result));
        } else {
          update_status(QStringLiteral("Error: not enough memory to show the result"));
        }
      });
}

void MainWindow::end_task() {
  // `task_` is cleared first, as show_busy() and the status line's reset both look at it. The
  // signal comes last, when the window is idle again.
  task_.reset();
  show_busy(false);
  status_label->setText(QStringLiteral("Ready"));
  emit task_finished();
}

void MainWindow::cancel_task() {
  if (!task_) return;
  // Stopping is a request which the worker sees at its next check. The window doesn't wait for
  // that: it is free at once, and the result that still comes is turned away by its number.
  // Without a task this does nothing, so on_closing() can call it freely.
  task_->job->request_stop();
  end_task();
  update_status(QStringLiteral("Cancelled"));
}

void MainWindow::wait_until_idle() {
  // Without a task no signal would come and the loop would not end, hence the early return.
  if (!task_) return;
  // Sleeps until the work's end is delivered. Keys and clicks wait: they
  // would start other work or close the window meanwhile.
  QEventLoop loop;
  // The signal is sent before the task's done() runs, yet the loop returns only after the event
  // that delivers both has been handled. The caller therefore sees what done() left behind, such
  // as `last_write_ok_`.
  connect(this, &MainWindow::task_finished, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::on_process_button() {
  // The button stays enabled during work and then means Cancel, whatever kind of task is running.
  if (task_) {
    cancel_task();
  } else {
    process_text();
  }
}

void MainWindow::show_busy(bool busy) {
  const bool processing = busy && task_ && task_->kind == TaskKind::Process;
  // The busy text has no mnemonic, so Alt+P starts a run but can't stop one by accident when
  // pressed twice.
  process_btn->setText(busy ? QStringLiteral("⏹\nCancel") : QStringLiteral("➡️\n&Process"));
  process_btn->setAccessibleName(busy ? QStringLiteral("Cancel") : QStringLiteral("Process"));
  process_btn->setToolTip(busy ? QStringLiteral("Stop the running work (Esc)")
                               : with_shortcut(QStringLiteral("Run the chosen operation on the input"),
                                               QKeySequence(QStringLiteral("Ctrl+Return"))));
  // What the running work will replace takes no edits meanwhile.
  output_text->set_read_only(processing);
  // A file being opened will replace the input, so typing there would be lost. During a run the
  // input stays open for edits, as the worker has its own copy.
  input_text->set_read_only(busy && task_ && task_->kind == TaskKind::Open);
  for (QPushButton* b : {open_btn, save_btn, save_as_btn, clear_btn}) b->setEnabled(!busy);
  cancel_shortcut_->setEnabled(busy);
  if (busy) {
    // A range from 0 to 0 makes the bar show movement without a share, until the job reports one.
    progress_bar->setRange(0, 0);
    progress_bar->show();
    show_progress();
    progress_timer_->start();
  } else {
    progress_timer_->stop();
    progress_bar->hide();
  }
}

void MainWindow::show_progress() {
  if (!task_) return;
  // The job gives a share between start and end, or nothing when it can't tell. 0.427 shows as 42
  // %, since the cast cuts off; without a share the bar goes back to mere movement.
  const std::optional<double> done = task_->job->progress();
  QString text = task_->label + QStringLiteral("…");
  if (done) {
    const int percent = static_cast<int>(*done * 100);
    text += QStringLiteral(" %1%").arg(percent);
    progress_bar->setRange(0, 100);
    progress_bar->setValue(percent);
  } else {
    progress_bar->setRange(0, 0);
  }
  status_label->setText(text);
}

// A recipe's result, taken over on the worker.
struct RecipeRun {
  // The text ends up in `output`. It is moved out of `result`, which then serves for the status
  // and the flags.
  TextStore output;
  RecipeResult result;
};

void MainWindow::run_recipe() {
  if (task_) {
    update_status(QStringLiteral("%1 is still running: press Cancel or Esc to stop it").arg(task_->label));
    return;
  }
  // Recipe and input are copied before the work starts, so that the user can change both while it
  // runs. The document number is noted as well, to tell later which text the output came from.
  const Recipe recipe = recipe_;
  const TextStore input = input_text->store();
  const std::uint64_t document = document_;
  start_task<RecipeRun>(
      TaskKind::Process, QStringLiteral("Running the recipe"),
      [recipe, input](Job& job) {
        RecipeRun run;
        {
          // The block ends the life of the flat text before the output store is built, so the two
          // aren't held in memory at the same time.
          const TextStore::Flat whole(input);
          run.result = gw::run_recipe(recipe, whole.text(), &job);
        }
        if (!run.result.cancelled) run.output = TextStore(std::move(run.result.output));
        return run;
      },
      [this, document](RecipeRun run) {
        // Leaves the output box and its origin as they were; a cancelled recipe has no output to
        // show.
        if (run.result.cancelled) return;
        output_text->set_store(std::move(run.output));
        output_origin_ = OutputOrigin{document, run.result.failed};
        update_status(to_qstring(run.result.status));
      });
}

void MainWindow::process_text() {
  if (task_) {
    update_status(QStringLiteral("%1 is still running: press Cancel or Esc to stop it").arg(task_->label));
    return;
  }
  // Operation, options and input are read here, on the window's thread, because the worker must
  // not touch widgets. Changes made while the run goes on count for the next one.
  const std::string operation = operation_var_;
  const OptionValues values = option_values();
  // Noted when the run starts, so an operation that then fails or is cancelled is in the palette's
  // list of recent ones too.
  remember_operation(operation);
  const TextStore input = input_text->store();
  const std::uint64_t document = document_;
  start_task<ProcessResult>(
      TaskKind::Process, QStringLiteral("Running '%1'").arg(to_qstring(operation)),
      [operation, values, input](Job& job) {
        ProcessResult r;
        CycleResult c;
        {
          const TextStore::Flat whole(input);
          c = run_cycle(operation, values, whole.text(), &job);
        }
        if (c.cancelled) {
          r.cancelled = true;
          return r;
        }
        r.status = std::move(c.status);
        r.failed = c.failed;
        r.output = TextStore(std::move(c.output));
        return r;
      },
      [this, document](ProcessResult r) {
        if (r.cancelled) return;
        // Measured on the old output before it is replaced, since it is the old text's memory that
        // may be worth giving back.
        const bool big = output_text->store().size() >= kBigText;
        output_text->set_store(std::move(r.output));
        if (big) release_free_memory();
        // The number from the start of the run is stored, not the present one. confirm_write()
        // compares it with `document_` and warns when another text has taken the input box since.
        // A failure is kept too, because the box then holds a message and no result.
        output_origin_ = OutputOrigin{document, r.failed};
        update_status(to_qstring(r.status));
      });
}

// ---------------------------------------------------------------- status bar

void MainWindow::update_status(const QString& given) {
  QString message = given;
  if (!settings_failure_.isEmpty()) {
    // "Text cleared" and a waiting failure become "Text cleared. Settings not saved: …"; an empty
    // message gives the failure alone. It is cleared at once, so it is told a single time.
    message += (message.isEmpty() ? QString() : QStringLiteral(". ")) + settings_failure_;
    settings_failure_.clear();
  }
  status_label->setText(message);
  if (QAccessible::isActive()) {
    // Screen readers announce the new message.
    QAccessibleEvent changed(status_label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  // Each message has its own timer, never cancelled: an earlier message's
  // timer may reset a later message early.
  const auto reset = [this] {
    // While work runs, the status line shows its progress.
    if (!task_) status_label->setText(QStringLiteral("Ready"));
  };
  // When this function is set, it gets the delay and the reset in place of a Qt timer and decides
  // itself when to call it.
  if (status_timer_) {
    status_timer_(kStatusResetDelay, reset);
  } else {
    // The window is the timer's context object, so a reset that is still due is dropped when the
    // window is destroyed.
    QTimer::singleShot(kStatusResetDelay, Qt::PreciseTimer, this, reset);
  }
}

void MainWindow::on_text_change() { update_text_stats(); }

file_utils::WriteForm MainWindow::as_written(file_utils::WriteForm form) const {
  // A UTF-8 text that starts with U+FEFF is written with its mark.
  const TextStore& output = output_text->store();
  // The length is checked before the first three bytes are taken, so a shorter text is fine. The
  // result is for comparing and telling; the file is written with the form as given.
  if (form.encoding == file_utils::FileEncoding::Utf8 && output.size() >= 3 && output.text(0, 3) == "\xEF\xBB\xBF")
    form.bom = true;
  return form;
}

void MainWindow::show_file_form() {
  // The line stays empty unless there is both a current file and the form it was opened in. After
  // a clear, or for a text first saved from this window, there is nothing to compare.
  if (!current_file_ || !opened_form_) {
    form_label->clear();
    form_label->setToolTip(QString());
    form_label->setAccessibleName(QStringLiteral("File format"));
    return;
  }
  const QString opened = to_qstring(file_utils::describe(*opened_form_));
  const QString saved = to_qstring(file_utils::describe(save_form_));
  // Compared with the form that would keep the file as it was, and not with the bare description.
  // Equal forms show one description, different ones show "opened → saved", so a change of
  // encoding or line ends is seen before saving.
  const bool same = same_bytes(save_form_, file_utils::keep_form(*opened_form_));
  QString text = same ? saved : QStringLiteral("%1 → %2").arg(opened, saved);
  QString tip = same ? QStringLiteral("%1 is stored as %2, and Save keeps it so.").arg(file_name(*current_file_), saved)
                     : QStringLiteral("%1 was opened as %2; Save writes %3. Save As can keep the file's own form.")
                           .arg(file_name(*current_file_), opened, saved);
  if (garbled(*opened_form_)) {
    // The dereference below counts on describe_not_utf8() having a text for a garbled form, which
    // is why it stands inside this check.
    text = QStringLiteral("⚠ ") + text;
    tip += QLatin1Char('\n') + to_qstring(*file_utils::describe_not_utf8(*opened_form_));
  }
  form_label->setText(text);
  form_label->setToolTip(tip);
  form_label->setAccessibleName(QStringLiteral("File format: ") + tip);
}

void MainWindow::set_modified(bool modified) {
  text_modified_ = modified;
  update_title();
}

void MainWindow::update_title() {
  const QString title = QStringLiteral("Glyphwise Tools - Professional Text Processing");
  // "[*]" is where Qt shows the modified mark.
  setWindowTitle(current_file_ ? file_name(*current_file_) + QStringLiteral("[*] - ") + title
                               : title + QStringLiteral("[*]"));
  // The title must contain "[*]" before the mark is set, otherwise Qt has no place to put it. Both
  // branches above include it.
  setWindowModified(text_modified_);
}

void MainWindow::update_text_stats() {
  // An empty text shows nothing instead of three zeros.
  const TextCounts& c = input_text->store().counts();
  if (c.empty()) {
    stats_label->setText(QString());
    return;
  }
  stats_label->setText(QStringLiteral("Lines: %1 | Words: %2 | Characters: %3")
                           .arg(c.lines())
                           .arg(c.words)
                           .arg(c.chars));
}

// ---------------------------------------------------------------- actions

void MainWindow::open_file() {
  if (task_) return;
  const std::optional<QString> path =
      dialogs_.open_filename(this, QStringLiteral("Open Text File"), open_filters());
  // No path means the dialog was called off. Either way the window stays as it was.
  if (!path || path->isEmpty()) return;
  open_path(*path);
}

bool MainWindow::may_replace_input() {
  // Asks just when two things come together: edits that aren't saved, and a text above the undo
  // limit. The size is shown in units of 1,048,576 bytes, so 5,242,880 bytes read as 5.0 MB.
  const std::size_t held = input_text->store().size();
  if (!text_modified_ || held <= TextBox::kUndoLimit) return true;
  // Replacing a smaller text is one step that Undo takes back.
  const std::optional<int> answer = dialogs_.ask(
      this, QStringLiteral("Unsaved Changes"),
      QStringLiteral("Replace %1 MB of edited input? A text this big can't be brought back with Undo.")
          .arg(static_cast<double>(held) / (1 << 20), 0, 'f', 1),
      {QStringLiteral("&Replace"), QStringLiteral("&Keep It")}, 1);
  // Button 0 is Replace. A dialog closed without an answer gives no value, which doesn't equal 0,
  // and so keeps the text.
  return answer == 0;
}

void MainWindow::open_path(const QString& path, const QString& note) {
  // `note` is added to the end of the status message. The question about unsaved edits comes
  // before the read, so a refusal costs nothing and the file isn't touched.
  if (task_ || !may_replace_input()) return;
  const std::string file = file_system_path(path);
  start_task<OpenResult>(
      TaskKind::Open, QStringLiteral("Opening %1").arg(file_name(path)),
      [file](Job&) {
        OpenResult r;
        file_utils::Result read = file_utils::read_text_file(file, r.form);
        if (!read.success) {
          r.error = to_qstring(to_external_utf8(read.text));
        } else {
          r.text = TextStore(std::move(read.text));
        }
        return r;
      },
      [this, path, note](OpenResult r) {
        if (r.error) {
          // The input, the current file and the unsaved mark are still those from before, since
          // nothing has been replaced yet.
          dialogs_.show_error(this, QStringLiteral("Error"), *r.error);
          return;
        }
        const bool big = input_text->store().size() >= kBigText;
        input_text->set_store(std::move(r.text));
        if (big) release_free_memory();
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // Stored as an absolute path, so that a later save reaches the same file even if the
        // working directory has changed.
        current_file_ = absolute;
        // A new number for a new text: an output made earlier no longer matches it, and
        // confirm_write() can tell that it belongs to the text before.
        ++document_;
        opened_form_ = r.form;
        // Back to the default form, so Save doesn't keep the file's own encoding by itself. The
        // form label shows the difference, and Save As offers to keep it.
        save_form_ = {};
        config_->add_recent_file(from_qstring(absolute));
        QString told;
        if (!is_plain(r.form)) told = QStringLiteral(" (%1)").arg(to_qstring(file_utils::describe(r.form)));
        if (garbled(r.form)) told += QStringLiteral(". ") + to_qstring(*file_utils::describe_not_utf8(r.form));
        update_status(QStringLiteral("Opened: ") + file_name(path) + told + note);
        // Follows the change of `current_file_`, because it also rebuilds the title with the
        // file's name. The form label comes last and needs both forms.
        set_modified(false);
        show_file_form();
      });
}

void MainWindow::save_file() { start_save(); }

void MainWindow::save_file_as() { start_save_as(); }

bool MainWindow::start_save() {
  // The result says whether a write was started, not whether it succeeded; that is in
  // `last_write_ok_` once the task is over. Without a current file the user is asked for one.
  if (task_) return false;
  if (!current_file_) return start_save_as();
  return start_write(*current_file_, save_form_, false);
}

bool MainWindow::start_save_as() {
  if (task_) return false;
  const std::optional<QString> path = dialogs_.save_filename(
      this, QStringLiteral("Save Text File"), save_filters(), QStringLiteral(".txt"));
  if (!path || path->isEmpty()) return false;
  file_utils::WriteForm form;
  // The question comes up just when the two forms would give different bytes. A file opened as
  // UTF-8 with LF and no mark is saved without it.
  if (opened_form_ && !same_bytes(file_utils::keep_form(*opened_form_), form)) {
    // The default writes what every program reads; the file's own form
    // gives back what it was.
    const QString kept = to_qstring(file_utils::describe(file_utils::keep_form(*opened_form_)));
    const QString plain = to_qstring(file_utils::describe(form));
    const std::optional<int> choice = dialogs_.ask(
        this, QStringLiteral("Save As"),
        QStringLiteral("%1 was opened as %2. Save %3 as %4, or keep %2?")
            .arg(file_name(current_file_.value_or(*path)), kept, file_name(*path), plain),
        {QStringLiteral("Save as &%1").arg(plain), QStringLiteral("&Keep %1").arg(kept)}, 0);
    // Closing the question calls the whole save off; it isn't taken as the default answer.
    if (!choice) return false;
    if (*choice == 1) form = file_utils::keep_form(*opened_form_);
  }
  return start_write(*path, form, true);
}

// What the output box would replace a file with may not be what the user
// means to keep: the message of a failed operation, nothing at all, or a
// result made from the text before the current file was opened.
bool MainWindow::confirm_write(const QString& path, const file_utils::WriteForm& form) {
  const QString name = file_name(path);
  // True for button 0 alone. Cancel, which is the default, and a closed dialog both mean no, and
  // the first no ends the save.
  const auto ask = [&](const QString& message) {
    return dialogs_.ask(this, QStringLiteral("Save"), message,
                        {QStringLiteral("&Write Anyway"), QStringLiteral("&Cancel")}, 1) == 0;
  };
  if (output_origin_ && output_origin_->failed &&
      !ask(QStringLiteral("The output box holds the message of an operation that failed. Write it into %1?")
               .arg(name)))
    return false;
  // A file whose UTF-8 broke was read as Latin-1: in UTF-8 its characters
  // would be written as they now show, two or more for each.
  if (opened_form_ && garbled(*opened_form_) && form.encoding == file_utils::FileEncoding::Utf8 &&
      !ask(QStringLiteral("%1 Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can "
                          "keep the file's own form.)")
               .arg(to_qstring(*file_utils::describe_not_utf8(*opened_form_)), name)))
    return false;
  // The two questions after this are about losing what the file holds, so they don't arise for a
  // path where there is none. The two before it concern the text itself and are asked for a new
  // file as well.
  if (!QFileInfo::exists(path)) return true;
  if (is_blank_text(output_text->store()) &&
      !ask(QStringLiteral("The output box is empty. Replace the contents of %1 with it?").arg(name)))
    return false;
  // Numbers differ when a file was opened or the boxes were cleared after the run began. An output
  // without an origin, such as one typed by hand, is not questioned.
  if (output_origin_ && output_origin_->document != document_ &&
      !ask(QStringLiteral("The output was made from the text the input box held before %1 was opened. "
                          "Write it into %1 anyway?")
               .arg(file_name(current_file_.value_or(path)))))
    return false;
  return true;
}

bool MainWindow::start_write(const QString& path, const file_utils::WriteForm& form, bool save_as) {
  if (!confirm_write(path, form)) return false;
  const std::string file = file_system_path(path);
  // Taken before the worker starts, so edits in the output box during the save don't reach the
  // file.
  const TextStore output = output_text->store();
  // Reset before the start, so that a write which is cancelled or fails leaves false and
  // save_and_wait() doesn't report an earlier success.
  last_write_ok_ = false;
  // Worked out now, while the box still holds the text that goes to the file.
  const file_utils::WriteForm written_form = as_written(form);
  start_task<file_utils::Result>(
      TaskKind::Save, QStringLiteral("Saving %1").arg(file_name(path)),
      [file, output, form](Job&) {
        const TextStore::Flat whole(output);
        return file_utils::write_text_file(file, whole.text(), form);
      },
      [this, path, save_as, form, written_form](file_utils::Result written) {
        if (!written.success) {
          dialogs_.show_error(this, QStringLiteral("Error"), to_qstring(to_external_utf8(written.text)));
          return;
        }
        last_write_ok_ = true;
        // Save As makes the new path the current file and its form the one later saves use. A
        // plain save changes neither. Both happen after the write has succeeded, so a failed one
        // leaves the window on its old file.
        if (save_as) {
          current_file_ = QFileInfo(path).absoluteFilePath();
          save_form_ = form;
          config_->add_recent_file(from_qstring(*current_file_));
        }
        QString told;
        // Tells of the form when the file's bytes now follow another form than the one it was
        // opened in. A text that wasn't opened from a file adds nothing here.
        if (opened_form_ && !same_bytes(written_form, file_utils::keep_form(*opened_form_)))
          told = QStringLiteral(" as %1; opened as %2")
                     .arg(to_qstring(file_utils::describe(written_form)),
                          to_qstring(file_utils::describe(file_utils::keep_form(*opened_form_))));
        update_status(QStringLiteral("Saved: ") + file_name(path) + told);
        set_modified(false);
        show_file_form();
      });
  return true;
}

bool MainWindow::save_and_wait() {
  // False covers each way of not saving: a dialog called off, a question answered with no, a
  // cancelled write and a failed one. The caller on_closing() keeps the window open in these
  // cases.
  if (!start_save()) return false;
  wait_until_idle();
  return last_write_ok_;
}

void MainWindow::clear_text() {
  if (task_) return;
  // The larger box decides, as the undo limit applies to each box by itself: with 3 MB in one and
  // 9 MB in the other, the question speaks of 9 MB.
  const std::size_t held = std::max(input_text->store().size(), output_text->store().size());
  if (held > TextBox::kUndoLimit) {
    // A text this big is not kept for Undo: its memory goes back at once.
    const Dialogs::Answer answer = dialogs_.ask_yes_no_cancel(
        this, QStringLiteral("Clear Text"),
        QStringLiteral("Clear %1 MB of text? A text this big can't be brought back with Undo.")
            .arg(static_cast<double>(held) / (1 << 20), 0, 'f', 1));
    // No and Cancel come to the same thing here: the texts stay.
    if (answer != Dialogs::Answer::Yes) return;
  }
  // The sum matters here, since both boxes are emptied and their memory comes free together. It
  // has to be taken before they are.
  const bool big = input_text->store().size() + output_text->store().size() >= kBigText;
  input_text->clear();
  output_text->clear();
  if (big) release_free_memory();
  current_file_.reset();
  // Counted up like the opening of a file, so that a run started earlier doesn't pass as made from
  // what comes next. The file's forms and the origin of the output are forgotten with it.
  ++document_;
  opened_form_.reset();
  save_form_ = {};
  output_origin_.reset();
  set_modified(false);
  show_file_form();
  update_status(QStringLiteral("Text cleared"));
}

void MainWindow::copy_output() {
  // A copy that the worker can keep while the box changes. Whitespace alone counts as no output
  // and leaves the clipboard alone.
  const TextStore output = output_text->store();
  if (is_blank_text(output)) {
    update_status(QStringLiteral("No output to copy"));
    return;
  }
  // Runs on the window's thread on both ways below, where the clipboard has to be used. For a big
  // text run_in_background() brings it back there.
  const auto put = [this](const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    update_status(QStringLiteral("Output copied to clipboard"));
  };
  // A small text is converted at once. A bigger one is converted on a pool thread so the window
  // keeps reacting. This isn't a task: it shows no progress, can't be cancelled and doesn't keep
  // other work from starting.
  if (output.size() < static_cast<std::size_t>(TextBox::kBackgroundChars)) {
    put(to_qstring(to_external_utf8(output.text())));
    return;
  }
  run_in_background(
      this, [output] { return to_qstring(to_external_utf8(TextStore::Flat(output).text())); }, put);
}

void MainWindow::toggle_theme() {
  // Goes by the stored theme and not by the switch. "dark" becomes "light", and anything else, a
  // value that isn't a text included, becomes "dark".
  const json::Value stored = config_->get_theme();
  const bool dark = stored.is_string() && stored.as_string() == "dark";
  const std::string new_theme = dark ? "light" : "dark";
  config_->set_theme(new_theme);
  set_appearance_mode(new_theme);
  // Comes after the theme has been stored, so that a failure to write the settings joins this
  // message.
  update_status(QStringLiteral("Theme changed to %1 mode").arg(QString::fromStdString(new_theme)));
}

bool MainWindow::on_closing() {
  // A question of this handler is open (the window manager asked again
  // meanwhile): the first request answers.
  if (closing_) return false;
  // The dialogs below run event loops of their own, in which another request to close can arrive.
  // The guard takes the flag back on each way out, also after a Cancel.
  closing_ = true;
  const auto done = qScopeGuard([this] { closing_ = false; });
  // A save under way finishes first; other work is given up.
  if (task_ && task_->kind == TaskKind::Save) wait_until_idle();
  // After a finished save there is no task left and this does nothing. That save also took the
  // unsaved mark off, so the question below doesn't come up unless it failed.
  cancel_task();
  if (text_modified_) {
    const Dialogs::Answer answer = dialogs_.ask_yes_no_cancel(
        this, QStringLiteral("Unsaved Changes"),
        QStringLiteral("You have unsaved changes. Do you want to save before closing?"));
    // Cancel keeps the window; No goes on to close without saving.
    if (answer == Dialogs::Answer::Cancel) return false;
    // A save that fails or is called off keeps the window and its texts.
    if (answer == Dialogs::Answer::Yes && !save_and_wait()) {
      update_status(QStringLiteral("Not closed: the changes are not saved"));
      return false;
    }
  }
  // Stored when the window really goes, in the text form that apply_geometry() reads at the next
  // start.
  config_->set("window_size", format_geometry(size(), pos()));
  return true;
}

void MainWindow::offer_rescue(const QString& failure) {
  // Just asks the worker to stop and leaves the window's state alone, since the window is going to
  // close and the texts come first.
  if (task_) task_->job->request_stop();
  // One text that can be rescued, with the button and the dialog title for it. `saved` takes it
  // off the list for the next round.
  struct Box {
    TextBox* box;
    QString answer, title;
    bool saved = false;
  };
  std::vector<Box> boxes{{input_text, QStringLiteral("Save &Input…"), QStringLiteral("Save Input Text")},
                         {output_text, QStringLiteral("Save &Output…"), QStringLiteral("Save Output Text")}};
  // Asks again after each text, until all are saved or the user closes. Empty boxes aren't
  // offered, and with nothing to save no question appears.
  while (true) {
    QStringList answers;
    std::vector<Box*> offered;
    for (Box& b : boxes) {
      if (b.saved || b.box->is_empty()) continue;
      answers << b.answer;
      // Grows in step with `answers`, so an answer's index is also the index here. With an empty
      // input the buttons are Save Output and Close, and 0 means the output. The pointers stay
      // good because `boxes` doesn't change its length.
      offered.push_back(&b);
    }
    if (offered.empty()) return;
    answers << QStringLiteral("&Close");
    const std::optional<int> choice = dialogs_.ask(
        this, QStringLiteral("Error"),
        QStringLiteral("An error occurred: %1\n\nGlyphwise Tools must close. Save your texts first?").arg(failure),
        answers, 0);
    // Close stands behind the offered texts, so its index equals their number. A dismissed
    // question counts as Close.
    if (!choice || *choice >= static_cast<int>(offered.size())) return;
    Box& b = *offered[static_cast<std::size_t>(*choice)];
    const std::optional<QString> path =
        dialogs_.save_filename(this, b.title, save_filters(), QStringLiteral(".txt"));
    // Calling off the file dialog leads back to the question and doesn't give the text up.
    if (!path || path->isEmpty()) continue;
    // Written right here on the window's thread and not as a task, so the result is known before
    // the next question. A failure is shown and the text is offered again.
    const file_utils::Result written = file_utils::write_text_file(file_system_path(*path), b.box->text());
    if (written.success) {
      b.saved = true;
    } else {
      dialogs_.show_error(this, QStringLiteral("Error"), to_qstring(to_external_utf8(written.text)));
    }
  }
}

void MainWindow::remember_operation(const std::string& operation) {
  // Removing the name first keeps the list free of duplicates: running c with a, b, c listed gives
  // c, a, b. At most ten are kept, and the oldest falls off the end.
  std::erase(recent_operations_, operation);
  recent_operations_.insert(recent_operations_.begin(), operation);
  if (recent_operations_.size() > 10) recent_operations_.pop_back();
}

void MainWindow::output_to_input() {
  if (task_) return;
  // The text is taken over before the output is emptied. With the output gone its origin is
  // dropped as well, and the input counts as unsaved because no file holds it.
  input_text->set_store(output_text->store());
  output_text->clear();
  output_origin_.reset();
  set_modified(true);
  input_text->setFocus(Qt::ShortcutFocusReason);
  update_status(QStringLiteral("Output moved to the input"));
}

void MainWindow::open_palette() { command_palette->open(recent_operations_); }

void MainWindow::go_to_operation(std::string_view operation) {
  // A name that belongs to no category is ignored. The panel is rebuilt just when another category
  // is on show, and this must come first, as choose_operation() searches the menu of the shown
  // panel.
  const Category* category = category_of(operation);
  if (category == nullptr) return;
  if (shown_category_ != category->key) show_category(category->key);
  choose_operation(operation);
  remember_operation(std::string(operation));
  if (operation_menu) operation_menu->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::open_dropped(const QStringList& paths) {
  // Of three dropped files the first is opened and the status ends with "(2 more dropped; only the
  // first is opened)". While work runs the drop has no effect.
  if (paths.isEmpty() || task_) return;
  open_path(paths.front(), paths.size() > 1 ? QStringLiteral(" (%1 more dropped; only the first is opened)")
                                                   .arg(paths.size() - 1)
                                             : QString());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Refusing here makes the pointer show that a drop won't be taken, both for data without local
  // files and while work runs.
  if (!local_files(event->mimeData()).isEmpty() && !task_) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  // The data is checked again, and open_dropped() looks once more for a running task, which may
  // have begun since the drag came in.
  const QStringList files = local_files(event->mimeData());
  if (files.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  open_dropped(files);
}

void MainWindow::fill_recent_menu() {
  // Clearing also deletes the old entries with their handlers. A stored value that isn't a list,
  // or items in it that aren't texts, are passed over, and with nothing left a single disabled
  // entry says so.
  recent_menu->clear();
  const json::Value stored = config_->get_recent_files();
  std::vector<QString> paths;
  if (stored.is_array()) {
    for (const json::Value& v : stored.as_array())
      if (v.is_string()) paths.push_back(to_qstring(v.as_string()));
  }
  if (paths.empty()) {
    recent_menu->addAction(QStringLiteral("No recent files"))->setEnabled(false);
    return;
  }
  for (const QString& path : paths) {
    if (QFileInfo::exists(path)) {
      // The path is copied into the handler, because the list it comes from is gone when the user
      // chooses.
      QAction* open = recent_menu->addAction(file_name(path), this, [this, path] { open_path(path); });
      open->setToolTip(path);
      open->setStatusTip(path);
    } else {
      // A file that is gone says so; choosing it takes it off the list.
      QAction* gone = recent_menu->addAction(QStringLiteral("%1 (missing: remove from the list)").arg(file_name(path)),
                                             this, [this, path] {
        json::Array kept;
        // Read again when the entry is chosen, so that changes to the list since the menu was
        // opened aren't undone. Just the texts equal to this path are left out; the other values
        // stay in their order.
        const json::Value now = config_->get_recent_files();
        if (now.is_array())
          for (const json::Value& v : now.as_array())
            if (!(v.is_string() && to_qstring(v.as_string()) == path)) kept.push_back(v);
        config_->set("recent_files", json::Value(std::move(kept)));
        update_status(QStringLiteral("Removed from the recent files: ") + file_name(path));
      });
      gone->setToolTip(path);
    }
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_options_area();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The area is fitted on showing as well as on resizing, so that it has its height when the
  // window first appears.
  fit_options_area();
}

void MainWindow::fit_options_area() {
  // Measured a single time, with 0 meaning not yet. The sample widgets are never shown and go at
  // the end of the block; polishing gives them the style and font their size hints should reflect.
  if (tallest_panel_ == 0) {
    // Every panel's height, estimated from the heights of its kinds of
    // widget: the area must not change size from one operation to the next.
    QLabel label(QStringLiteral("Xy"));
    QLabel title(QStringLiteral("Xy"));
    title.setFont(pixel_font(font(), 16, true));
    QLineEdit entry;
    QCheckBox box(QStringLiteral("Xy"));
    OptionMenu menu;
    menu.addItem(QStringLiteral("Xy"));
    for (QWidget* w : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&title),
                       static_cast<QWidget*>(&entry), static_cast<QWidget*>(&box), static_cast<QWidget*>(&menu)})
      w->ensurePolished();
    // The 20 are the space of 10 above and below the title, the 10 that of 5 above and below the
    // menu, as build_panel() stacks them. A change there has to be repeated here.
    const int base = title.sizeHint().height() + 20 + menu.sizeHint().height() + 10;
    for (const Category& category : categories()) {
      for (const Operation& op : category.operations) {
        int height = base;
        // The space of 10 above and below the options frame, counted for operations that have
        // options.
        if (!op.widgets.empty()) height += 20;
        for (const Widget& w : op.widgets) {
          // Radio buttons are taken to be as high as check boxes, and each label as one line, so a
          // label that wraps needs more than estimated and the area scrolls.
          const int own = w.kind == WidgetKind::Label   ? label.sizeHint().height()
                          : w.kind == WidgetKind::Entry ? entry.sizeHint().height()
                                                        : box.sizeHint().height();
          height += own + 2 * w.margin_y;
        }
        tallest_panel_ = std::max(tallest_panel_, height);
      }
    }
  }
  // The boxes keep at least eight lines; their labels and Copy Output too.
  const int line = QFontMetrics(input_text->font()).lineSpacing();
  const int text_area = (input_label->sizeHint().height() + 15) + (8 * line + 2 * 4 + 2 * 5 + 20) +
                        (copy_btn->sizeHint().height() + 10);
  // What is left of the main frame after its own margins, the toolbar, the two gaps between its
  // three parts and the text area.
  const int room = main_frame->height() - 2 * 10 - toolbar->sizeHint().height() - 2 * 20 - text_area;
  // The options get what the text area can spare, but not less than 60 and not more than the
  // tallest panel needs. With a tallest panel of 300, room for 500 gives 300, and room for 40
  // gives 60, in which case the boxes fall below their eight lines.
  options_frame->setFixedHeight(std::clamp(room, 60, tallest_panel_));
}

void MainWindow::show_shortcuts() {
  // Lives on the stack and owns what is built below, so all of it goes when the dialog is closed.
  // exec() holds this function until then.
  QDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Keyboard shortcuts"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* about = new QLabel(to_qstring(about_text()), &dialog);
  about->setObjectName(QStringLiteral("about_label"));
  about->setWordWrap(true);
  about->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(about);
  // The list is kept by hand beside the shortcuts of build_main_area(). Keys with a helper
  // function follow it by themselves, while those written out here have to be changed together
  // with the shortcut.
  const std::vector<std::pair<QString, QString>> rows = {
      {QStringLiteral("Ctrl+Return"), QStringLiteral("Process (Cancel while it runs)")},
      {QStringLiteral("Esc"), QStringLiteral("Cancel the running work")},
      {QStringLiteral("Ctrl+O"), QStringLiteral("Open File (the arrow beside it lists recent files)")},
      {palette_keys().toString(QKeySequence::NativeText) + QStringLiteral(" / Ctrl+Shift+P"),
       QStringLiteral("Find an operation by what it does")},
      {to_input_keys().toString(QKeySequence::NativeText), QStringLiteral("Move the output into the input box")},
      {QStringLiteral("Ctrl+S"), QStringLiteral("Save the output")},
      {QStringLiteral("Ctrl+Shift+S"), QStringLiteral("Save the output as")},
      {clear_keys().toString(QKeySequence::NativeText), QStringLiteral("Clear both boxes")},
      {copy_output_keys().toString(QKeySequence::NativeText), QStringLiteral("Copy Output")},
      {QStringLiteral("Alt+1 … Alt+9"), QStringLiteral("Show a category, in sidebar order")},
      {menu_keys().toString(QKeySequence::NativeText), QStringLiteral("Go to the operation menu")},
      {QStringLiteral("Alt+I / Alt+U"), QStringLiteral("Go to the input box / the output box")},
      {QStringLiteral("Tab / Shift+Tab"), QStringLiteral("Next / previous control, also from a text box")},
      {QStringLiteral("Ctrl+Tab"), QStringLiteral("Type a tab character in a text box")},
      {QStringLiteral("Ctrl+Z / Ctrl+Shift+Z"), QStringLiteral("Undo / redo in a text box, also after Process and Clear")},
      {QStringLiteral("Alt + underlined letter"), QStringLiteral("The button, box or option with that letter")},
      {recipe_keys().toString(QKeySequence::NativeText), QStringLiteral("Show or hide the recipe")},
      {help_keys().toString(QKeySequence::NativeText), QStringLiteral("This list")},
      {QKeySequence(QKeySequence::Quit).toString(QKeySequence::NativeText),
       QStringLiteral("Close the window (asks about unsaved changes)")},
  };
  // The number of rows is fixed at the start, because setItem() doesn't add rows. The table takes
  // over the items it is given.
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, &dialog);
  table->setObjectName(QStringLiteral("shortcuts_table"));
  table->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
  table->setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("Action")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    table->setItem(r, 0, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].first));
    table->setItem(r, 1, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].second));
  }
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // The Close button has the reject role in Qt, so it arrives as this signal, and Esc ends the
  // dialog the same way.
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(560, 480);
  dialog.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close button, the Quit shortcut and a request by the window manager all come through here,
  // so none of them gets round the question about unsaved work.
  if (on_closing()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace gw::app
