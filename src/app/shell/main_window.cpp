/*
 * Builds the main window from its panels and connects them to the parts that do the work. A key,
 * menu entry or palette command reaches a handler tied to it by bind_commands, which mostly passes
 * the request to the processor, the file actions or a panel; results come back as signals that the
 * constructor has connected to the status bar, the title and the error spot. Most handlers depend
 * on one shared state, whether the task controller is busy: it decides what the Process button
 * does, which boxes take edits and how closing goes on. Construction order matters, because later
 * parts are given pointers and references to earlier ones.
 */
#include "app/shell/main_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QFile>
#include <QMenu>
#include <QSignalBlocker>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/panels/compare_pane.hpp"
#include "app/panels/diff_view.hpp"
#include "app/panels/error_spot.hpp"
#include "app/panels/file_toolbar.hpp"
#include "app/panels/find_bar.hpp"
#include "app/panels/options_area.hpp"
#include "app/panels/recipe_editor.hpp"
#include "app/panels/sidebar.hpp"
#include "app/panels/text_area.hpp"
#include "app/shell/appearance.hpp"
#include "app/shell/command_palette.hpp"
#include "app/shell/commands.hpp"
#include "app/shell/dialogs.hpp"
#include "app/shell/geometry.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/app_icon.hpp"
#include "app/widgets/text_box.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/widgets/widgets.hpp"
#include "app/workspace/background.hpp"
#include "app/workspace/file_actions.hpp"
#include "app/workspace/file_forms.hpp"
#include "app/workspace/kept_work.hpp"
#include "app/workspace/live_preview.hpp"
#include "app/workspace/processor.hpp"
#include "app/workspace/task_controller.hpp"
#include "app/workspace/text_document.hpp"
#include "app/workspace/workspace.hpp"
#include "core/operations/catalogue.hpp"
#include "core/files/file_utils.hpp"
#include "core/formats/json.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace gw::app {

// Throws GeometryError through apply_stored_geometry when the stored window size can't be read,
// before the sidebar and the workspace are made.
MainWindow::MainWindow(Dialogs& dialogs, std::string config_file)
    : dialogs_(dialogs),
      config_(std::make_unique<ConfigManager>(std::move(config_file))),
      commands_(new Commands(this)),
      tasks_(new TaskController(this)),
      status_(new StatusBar(this)) {
  setObjectName(QStringLiteral("main_window"));
  setAttribute(Qt::WA_StyledBackground, true);
  setWindowIcon(app_icon());
  setFont(pixel_font(QApplication::font(), kBaseFontPixels));
  apply_stored_geometry(*this, *config_);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);

  const json::Value theme = config_->get_theme();
  sidebar_ = new Sidebar(theme.is_string() && theme.as_string() == "dark", this);
  // Spans both rows, so the sidebar runs the full height while the status bar takes only the
  // second row beside it.
  grid->addWidget(sidebar_, 0, 0, 2, 1);

  // The workspace and the boxes that show its documents first: the
  // commands bound below use them.
  workspace_ = new Workspace(this, dialogs_, *config_, *tasks_, *status_);
  // Both point at objects the workspace hands out by reference, so they must not be used after the
  // workspace is gone.
  files_ = &workspace_->files();
  processor_ = &workspace_->processor();
  input_ = new TextBox(this);
  input_->set_document(&workspace_->input());
  output_ = new TextBox(this);
  output_->set_document(&workspace_->output());
  // The handlers bound here reach options_, recipe_ and error_spot_ through this when a command
  // runs. Those members are set further down, so no command may be triggered before the
  // constructor has got there.
  bind_commands();
  new FileForms(*files_, *commands_, *status_, this);

  main_frame_ = new QFrame(this);
  main_frame_->setObjectName(QStringLiteral("main_frame"));
  auto* column = new QVBoxLayout(main_frame_);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(20);
  toolbar_ = file_toolbar(*commands_, *files_, main_frame_);
  column->addWidget(toolbar_);
  options_ = new OptionsArea(*commands_, main_frame_);
  column->addWidget(options_);
  text_area_ = new TextArea(*commands_, dialogs_, *config_, *tasks_, *status_, *input_, *output_, main_frame_);
  column->addWidget(text_area_, 1);
  connect(text_area_, &TextArea::process_clicked, this, [this] {
    // With a comparison shown and no task running, a click goes to cancel_task as well, which then
    // closes the comparison instead of starting a run.
    if (tasks_->busy() || text_area_->comparison_shown()) {
      cancel_task();
    } else {
      process_text();
    }
  });
  connect(text_area_, &TextArea::message, this, [this](const QString& message) { update_status(message); });
  // Takes the same path as a finished task: the button reads Process again and the work display
  // ends.
  connect(text_area_, &TextArea::comparison_unshown, this, [this] { show_busy(false); });
  // The menu offers what can run now; a key or the palette that asks for
  // the rest is told why not.
  const auto offer_runs = [this](bool shown) {
    // Once the menu hides, shown is false and both entries are enabled whatever the selection, so
    // that a key gets through to its handler.
    const bool selected = !shown || input_->has_selection();
    commands_->set_enabled(CommandId::ProcessSelection, selected);
    // While the menu is open this entry also needs a step that is switched on: an empty recipe, or
    // one with each step off, disables it. recipe_ is made later in this constructor and is read
    // only when the menu opens or closes.
    commands_->set_enabled(CommandId::RunRecipeOnSelection,
                            selected && (!shown || std::ranges::any_of(recipe_->recipe().steps, &RecipeStep::enabled)));
  };
  connect(text_area_->process_menu(), &QMenu::aboutToShow, this, [offer_runs] { offer_runs(true); });
  connect(text_area_->process_menu(), &QMenu::aboutToHide, this, [offer_runs] { offer_runs(false); });
  connect(text_area_->live_switch(), &ToggleSwitch::toggled, this, [this](bool on) {
    config_->set(ConfigManager::kLivePreview, json::Value(on));
    live_->set_enabled(on);
    // A text that comes back here replaces the usual message, so that the status doesn't promise
    // an output that follows the input when this operation waits for Process.
    const QString waits = LivePreview::waits_for_process(options_->operation());
    update_status(!on ? tr("Live preview off")
                      : waits.isEmpty() ? tr("Live preview on: the output follows the input") : waits);
  });
  find_bar_ = new FindBar(*input_, *output_, *commands_, main_frame_);
  column->addWidget(find_bar_);
  connect(find_bar_, &FindBar::message, this, [this](const QString& message) { update_status(message); });
  // The find bar's height is part of the sum in fit_options_area, so a change of its rows means
  // measuring again.
  connect(find_bar_, &FindBar::rows_changed, this, [this] { fit_options_area(); });
  grid->addWidget(with_margins(main_frame_, 20, 20, 20, 20), 0, 1);
  // The recipe stands beside the main area, as tall as it, so that it takes
  // no room from the options or the boxes.
  recipe_ = new RecipeEditor(*commands_, dialogs_, *tasks_, [this] { return options_->step(); }, this);
  // The wrapper is hidden, not just the recipe in it, or its margins would still take room.
  // toggle_recipe_area finds it again as the recipe's parentWidget().
  QWidget* recipe_room = with_margins(recipe_, 0, 20, 20, 20);
  recipe_room->hide();
  grid->addWidget(recipe_room, 0, 2);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(with_margins(status_, 20, 0, 20, 20), 1, 1, 1, 2);

  error_spot_ = new ErrorSpot(input_, options_, status_, this);
  connect(workspace_, &Workspace::made, this,
          [this](const QString& status, bool failed, const std::optional<Fault>& fault,
                 const TextDocument::Origin& origin) {
            error_spot_->tell(status, failed ? StatusKind::Error : StatusKind::Info, fault, origin);
          });
  connect(processor_, &Processor::message, this, [this](const QString& message) { update_status(message); });
  live_ = new LivePreview(
      [this] {
        // The preview gets a function instead of a snapshot, so each call reads the operation,
        // values and text as they are then. The final line end is filled in only for text that
        // counts as file text; otherwise it is empty.
        const TextDocument& input = workspace_->input();
        return LivePreview::Request{options_->operation(), options_->values(), input.store(),
                                    workspace_->input_origin(),
                                    input.is_file_text() ? final_line_end(input.store()) : ""};
      },
      this);
  // Text, operation and option values are what the request above is made of, so a change to one of
  // them makes the preview out of date.
  connect(input_, &TextBox::contents_changed, live_, &LivePreview::changed);
  connect(options_, &OptionsArea::operation_chosen, live_, &LivePreview::changed);
  connect(options_, &OptionsArea::values_changed, live_, &LivePreview::changed);
  connect(live_, &LivePreview::shown, this,
          [this](const TextStore& output, const Status& status, bool failed, const TextDocument::Origin& origin,
                 const std::optional<Fault>& fault) {
            workspace_->preview(output, {origin.generation, origin.revision, failed});
            // A result is what the user expects; only a failure is worth a word.
            if (failed) {
              error_spot_->tell(cycle_status(status), StatusKind::Error, fault, origin);
            } else {
              error_spot_->forget();
            }
          });
  connect(live_, &LivePreview::notice, this, [this](const QString& message) {
    // An empty notice is dropped, so that it doesn't wipe the message now in the status bar.
    if (!message.isEmpty()) update_status(message);
  });
  // A state the switch took on before toggled was connected reached no handler here, so it is
  // handed over once, now that live_ exists.
  live_->set_enabled(text_area_->live_switch()->isChecked());
  // A run and the preview both deliver to the output, so the preview stops before a run starts and
  // can't land on top of its result.
  connect(processor_, &Processor::starting, live_, &LivePreview::stop);
  palette_ = new CommandPalette(this);
  palette_->offer_commands(*commands_);
  setAcceptDrops(true);

  connect(sidebar_, &Sidebar::category_clicked, this, [this](const std::string& key) { show_category(key); });
  connect(sidebar_, &Sidebar::theme_toggled, this, [this] { toggle_theme(); });
  // Comes after the boxes, the options and the recipe, since it is given references to them. The
  // function at the end lets it switch operations by way of go_to_operation, which brings up the
  // right category too.
  kept_ = new KeptWork(*config_, *sidebar_->restore_switch(),
                       {*input_, *output_, *files_, *options_, *recipe_,
                        [this](std::string_view operation) { go_to_operation(operation); }},
                       this);
  connect(kept_, &KeptWork::message, this, &MainWindow::update_status);
  // Another operation can bring other option widgets, and these have to be linked into the Tab
  // chain.
  connect(options_, &OptionsArea::operation_chosen, this, [this] { update_tab_order(); });
  connect(palette_, &CommandPalette::chosen, this, [this](const QString& name) { go_to_operation(from_qstring(name)); });
  // The operation goes first, because the step's values belong to its options and not to those of
  // the operation shown before.
  connect(recipe_, &RecipeEditor::step_selected, this, [this](const RecipeStep& step) {
    go_to_operation(step.operation);
    options_->set_values(step.options);
  });
  connect(recipe_, &RecipeEditor::message, this, &MainWindow::update_status);
  connect(recipe_, &RecipeEditor::show_wanted, this, [this] {
    // Only a hidden recipe is toggled; toggling one that already shows would hide it.
    if (!recipe_->isVisibleTo(this)) toggle_recipe_area();
  });
  connect(input_, &TextBox::contents_changed, this, [this] { on_text_change(); });
  // Any change the user makes to the input is unsaved work, a paste with
  // the mouse or a drop as much as typing; moving the cursor, selecting or
  // copying is not.
  connect(input_, &TextBox::edited, this, [this] { files_->set_modified(true); });
  connect(input_, &TextBox::busy_changed, this, [this](bool busy) {
    if (busy) {
      status_->show_work(tr("Pasting"), std::nullopt);
    } else if (!tasks_->busy() && !text_area_->comparison_shown()) {
      // The paste has landed; work that runs goes on showing its own.
      status_->end_work();
    }
  });
  connect(files_, &FileActions::changed, this, [this] {
    update_title();
    const auto [text, explained] = files_->form_shown();
    status_->show_form(text, explained);
  });
  connect(files_, &FileActions::written, this, [this](bool ok) {
    // Saves that nobody is closing the window for end here; the flag is set in on_closing alone.
    if (!close_after_save_) return;
    // Cleared before close(), because that call comes back through closeEvent and on_closing,
    // which may set the flag again for another save.
    close_after_save_ = false;
    if (ok) {
      close();
    } else {
      update_status(tr("Not closed: the changes are not saved"), StatusKind::Warning);
    }
  });
  connect(tasks_, &TaskController::started, this, [this] { show_busy(true); });
  connect(tasks_, &TaskController::finished, this, [this] { show_busy(false); });
  connect(tasks_, &TaskController::cancelled, this, [this] {
    // A save that closing waited for was cancelled: the window stays.
    if (close_after_save_) {
      close_after_save_ = false;
      update_status(tr("Not closed: the changes are not saved"), StatusKind::Warning);
    }
  });
  connect(tasks_, &TaskController::progressed, this,
          [this] { status_->show_work(tasks_->label(), tasks_->progress()); });
  connect(tasks_, &TaskController::unshown, this,
          [this] { update_status(tr("Error: not enough memory to show the result"), StatusKind::Error); });

  // Settings problems reach the person at the window, not only a console
  // they may never see; a failure joins the status of the action that wrote.
  config_->set_save_error_handler([this](const std::string& failure) {
    status_->add_note(tr("Settings not saved: ") + to_qstring(to_external_utf8(failure)));
  });
  // The settings were read when config_ was made, before the handler above was set, so what
  // loading had to say is asked for here.
  if (const auto& notice = config_->load_notice())
    update_status(to_qstring(to_external_utf8(*notice)), StatusKind::Warning);

  // Children go in the order they came: the documents go after every view
  // that shows them and every part that holds them.
  workspace_->setParent(nullptr);
  // Taking the parent away and giving it back moves the workspace to the end of the child list,
  // which Qt deletes from the front. A child added to the window after this point would outlive
  // the workspace, so it must not use the documents while it is destroyed.
  workspace_->setParent(this);

  // Left until the connections stand, so that signals raised by this first choice find their
  // receivers.
  show_category("basic");
  update_title();
}

MainWindow::~MainWindow() = default;

void MainWindow::bind_commands() {
  // Serves the methods that take no argument. process_text and run_recipe take a scope, and a
  // default argument is not part of a method pointer's type, so they need lambdas of their own.
  const auto bind = [this](CommandId id, void (MainWindow::*handler)()) {
    commands_->bind(id, [this, handler] { (this->*handler)(); });
  };
  commands_->bind(CommandId::Process, [this] { process_text(); });
  commands_->bind(CommandId::ProcessSelection, [this] { process_text(Scope::Selection); });
  commands_->bind(CommandId::RunRecipeOnSelection, [this] { run_recipe(Scope::Selection); });
  bind(CommandId::Cancel, &MainWindow::cancel_task);
  bind(CommandId::OpenFile, &MainWindow::open_file);
  bind(CommandId::Save, &MainWindow::save_file);
  bind(CommandId::SaveAs, &MainWindow::save_file_as);
  bind(CommandId::Clear, &MainWindow::clear_text);
  bind(CommandId::ToInput, &MainWindow::output_to_input);
  bind(CommandId::FindOperation, &MainWindow::open_palette);
  bind(CommandId::Recipe, &MainWindow::toggle_recipe_area);
  bind(CommandId::Shortcuts, &MainWindow::show_shortcuts);
  commands_->bind(CommandId::Messages, [this] { status_->show_history(); });
  commands_->bind(CommandId::RunRecipe, [this] { run_recipe(); });
  commands_->bind(CommandId::GoToError, [this] { error_spot_->go(); });
  commands_->bind(CommandId::RunToStep, [this] { run_steps(recipe_->up_to_selection()); });
  commands_->bind(CommandId::Quit, [this] { close(); });
  commands_->bind(CommandId::OperationMenu, [this] { options_->menu()->setFocus(Qt::ShortcutFocusReason); });
  // Nothing runs yet; show_busy switches this command on and off from here on.
  commands_->set_enabled(CommandId::Cancel, false);
}

void MainWindow::run_command(CommandId id) {
  // Going through the action and not straight to the handler keeps its enabled state in force:
  // triggering a disabled action does nothing. An id without an action is passed over.
  if (QAction* action = commands_->action(id)) action->trigger();
}

// ---------------------------------------------------------------- catalogue and cycle

void MainWindow::show_category(std::string_view key) {
  // An unknown key leaves the sidebar and the options as they are, so the two can't come to show
  // different categories.
  if (find_category(key) == nullptr) return;
  sidebar_->mark_shown(key);
  options_->show_category(key);
}

bool MainWindow::choose_operation(std::string_view operation) { return options_->choose_operation(operation); }

// Shared by the palette, a selected recipe step and the kept work. An operation missing from the
// catalogue changes nothing; otherwise its category is brought up first, so that the choice is
// made among the operations of that category, and the operation moves to the head of the recent
// ones.
void MainWindow::go_to_operation(std::string_view operation) {
  const Category* category = category_of(operation);
  if (category == nullptr) return;
  if (options_->category() != category->key) show_category(category->key);
  choose_operation(operation);
  remember_operation(std::string(operation));
  options_->menu()->setFocus(Qt::ShortcutFocusReason);
}

const std::string& MainWindow::operation_var() const { return options_->operation(); }
const std::string& MainWindow::shown_category() const { return options_->category(); }
OptionValues MainWindow::option_values() const { return options_->values(); }

// The selection is read at the moment of the call, so a run works on what was selected when it was
// asked for. Scope::Whole ignores a selection.
Processor::Part MainWindow::part(Scope scope) const {
  return scope == Scope::Whole ? Processor::whole()
                               : Processor::selection(input_->selection_start(), input_->selection_end());
}

void MainWindow::process_text(Scope scope) {
  const std::string operation = options_->operation();
  // A request made while a task runs still goes to the processor, but the operation doesn't count
  // as recently used.
  if (!tasks_->busy()) remember_operation(operation);
  processor_->process(operation, options_->values(), part(scope));
}

void MainWindow::run_recipe(Scope scope) { run_steps(recipe_->recipe(), scope); }

void MainWindow::run_steps(const Recipe& recipe, Scope scope) { processor_->run_recipe(recipe, part(scope)); }

// ---------------------------------------------------------------- work

bool MainWindow::is_busy() const { return tasks_->busy() || text_area_->compares().busy(); }

// Calls off one thing at a time: a running task first, and only without one the comparison on
// show. With neither it returns early, so "Cancelled" appears only when something was called off.
void MainWindow::cancel_task() {
  if (tasks_->busy()) {
    tasks_->cancel();
  } else if (text_area_->comparison_shown()) {
    // A diff called off leaves the output shown, rather than changes that
    // no longer match it.
    set_diff_shown(false);
  } else {
    return;
  }
  update_status(tr("Cancelled"));
}

// One piece of work can set off another, as when a finished task changes a text and a comparison
// or preview follows. So after the four waits the conditions are checked again, until one check
// finds everything at rest.
void MainWindow::wait_until_idle() {
  // A comparison or a preview due once the texts rest is work to come.
  while (text_area_->diff_pause().isActive() || !tasks_->settled() || !text_area_->compares().settled() || !live_->settled()) {
    wait_out(text_area_->diff_pause());
    tasks_->wait();
    text_area_->compares().wait();
    live_->wait();
  }
}

// Runs at the start and the end of each task. With busy false both read-only conditions are false,
// so the boxes take edits again whatever kind of task has ended; kind() is asked only while busy
// is true.
void MainWindow::show_busy(bool busy) {
  const bool processing = busy && tasks_->kind() == TaskController::Kind::Process;
  Commands::dress(text_area_->process_button(), busy ? CommandId::Cancel : CommandId::Process);
  // What the running work will replace takes no edits meanwhile.
  output_->set_read_only(processing);
  input_->set_read_only(busy && tasks_->kind() == TaskController::Kind::Open);
  // Process and the recipe runs are not in this list, so a request for them during a task still
  // reaches the processor. ToInput is not in it either; output_to_input checks for a running task
  // itself.
  for (CommandId id : {CommandId::OpenFile, CommandId::Save, CommandId::SaveAs, CommandId::Clear, CommandId::CompareFile,
                       CommandId::OpenRecipe})
    commands_->set_enabled(id, !busy);
  commands_->set_enabled(CommandId::Cancel, busy);
  if (busy) {
    status_->show_work(tasks_->label(), tasks_->progress());
  } else {
    status_->end_work();
  }
}

// ---------------------------------------------------------------- status bar

void MainWindow::update_status(const QString& message, StatusKind kind) { status_->show_message(message, kind); }

void MainWindow::set_status_timer(StatusBar::Timer timer) { status_->set_timer(std::move(timer)); }

void MainWindow::on_text_change() { status_->show_stats(input_->store().counts()); }

void MainWindow::update_title() {
  const QString title = tr("Glyphwise Tools - Professional Text Processing");
  const std::optional<QString>& file = files_->current_file();
  // "[*]" is where Qt shows the modified mark: after the file's name, or
  // after the title set off by a space when no file is open.
  setWindowTitle(file ? QFileInfo(*file).fileName() + QStringLiteral("[*] - ") + title
                      : title + (files_->modified() ? QStringLiteral(" [*]") : QStringLiteral("[*]")));
  // Qt turns the placeholder in the title into the modified mark only while this flag is set and
  // leaves it out otherwise, so title and flag are updated together.
  setWindowModified(files_->modified());
}

// ---------------------------------------------------------------- actions

void MainWindow::open_file() { files_->open_file(); }

// Used for a file that another start of the application passes to this window; FromOutside tells
// the file actions that the request was not made here.
void MainWindow::open_handed_over(const QString& path) {
  files_->open_path(path, QString(), std::nullopt, FileActions::Arrival::FromOutside);
}
void MainWindow::save_file() { files_->save(); }
void MainWindow::save_file_as() { files_->save_as(); }
void MainWindow::clear_text() { files_->clear(); }
const Recipe& MainWindow::recipe() const { return recipe_->recipe(); }

// The window has a ConfigManager of its own, so a theme that the application object assumed in its
// settings must be repeated here.
void MainWindow::assume_theme(const std::string& theme) {
  config_->assume("theme", theme);
  // Without the blocker, moving the switch could set off theme_toggled, and toggle_theme would
  // then store a theme the user never chose.
  const QSignalBlocker quiet(sidebar_->theme_switch());
  sidebar_->theme_switch()->setChecked(theme == "dark");
  set_appearance_mode(theme);
}

void MainWindow::toggle_theme() {
  const json::Value stored = config_->get_theme();
  // Only the text "dark" counts as dark. A stored value of another type counts as light, so the
  // first toggle goes to dark.
  const bool dark = stored.is_string() && stored.as_string() == "dark";
  const std::string new_theme = dark ? "light" : "dark";
  config_->set_theme(new_theme);
  set_appearance_mode(new_theme);
  update_status(dark ? tr("Theme changed to light mode") : tr("Theme changed to dark mode"));
}

void MainWindow::output_to_input() {
  // This command stays enabled during a task, so the check is made here: the task may be reading
  // the input or about to replace the output.
  if (tasks_->busy()) return;
  workspace_->output_to_input();
  input_->setFocus(Qt::ShortcutFocusReason);
  update_status(tr("Output moved to the input"));
}

// Keeps the latest operation first, without duplicates and at most ten long: using b in a, b, c
// gives b, a, c. One entry is added per call, so one pop_back is enough. The argument must not
// refer to an entry of the list, since erase moves entries while it compares; the callers pass
// copies.
void MainWindow::remember_operation(const std::string& operation) {
  std::erase(recent_operations_, operation);
  recent_operations_.insert(recent_operations_.begin(), operation);
  if (recent_operations_.size() > 10) recent_operations_.pop_back();
}

void MainWindow::open_palette() { palette_->open(recent_operations_); }

void MainWindow::toggle_recipe_area() {
  // isVisibleTo() tells whether the recipe would show along with the window, so the answer holds
  // even while the window itself is not on screen.
  const bool show = !recipe_->isVisibleTo(this);
  recipe_->parentWidget()->setVisible(show);
  recipe_->setVisible(show);
  if (QAction* a = commands_->action(CommandId::Recipe)) a->setChecked(recipe_->isVisibleTo(this));
  // The options' button is looked up by its object name and may not be there; the command's own
  // check mark is set either way.
  if (auto* button = options_->findChild<QPushButton*>(command(CommandId::Recipe).object_name)) {
    button->setCheckable(true);
    button->setChecked(recipe_->isVisibleTo(this));
  }
  // The recipe's widgets are in the Tab chain only while it shows, so the chain is built again
  // after each switch.
  update_tab_order();
  if (recipe_->isVisibleTo(this)) recipe_->list()->setFocus(Qt::ShortcutFocusReason);
}

bool MainWindow::diff_shown() const { return text_area_->diff_shown(); }
void MainWindow::set_diff_shown(bool shown) { text_area_->set_diff_shown(shown); }

void MainWindow::open_recipe_file(const QString& path) { recipe_->open_recipe_file(path); }

void MainWindow::open_dropped(const QStringList& paths) { files_->open_dropped(paths); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Refusing here lets the user see during the drag that nothing can be dropped while a task runs.
  if (!local_files(event->mimeData()).isEmpty() && !tasks_->busy()) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  // The paths are copied out now, because the event and its data no longer exist when the queued
  // call below runs.
  const QStringList files = local_files(event->mimeData());
  if (files.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Once the drop has ended: the question before edits are replaced must
  // not keep the program the files came from waiting for it.
  QMetaObject::invokeMethod(this, [this, files] { open_dropped(files); }, Qt::QueuedConnection);
}

void MainWindow::show_shortcuts() { show_shortcut_list(this); }

// ---------------------------------------------------------------- layout

// Screen order: the sidebar, the toolbar, the menu and the options in
// panel order, the input box, Process, the output box, its buttons, the
// find bar, the status bar, the recipe, and the switches at the sidebar's
// foot.
void MainWindow::update_tab_order() {
  QList<QWidget*> chain = sidebar_->buttons();
  // Layout items such as stretches and spacers have no widget and are skipped; setTabOrder needs
  // real widgets on both sides.
  for (int i = 0; i < toolbar_->layout()->count(); ++i)
    if (QWidget* w = toolbar_->layout()->itemAt(i)->widget()) chain << w;
  chain << options_->focus_chain();
  chain << input_ << text_area_->process_button() << text_area_->process_menu_button() << text_area_->live_switch() << output_ << text_area_->compare_pane()->pasted_box()
        << text_area_->diff_view();
  // The Process button already has its place between the boxes. Adding it again would move it
  // behind the output.
  for (QWidget* w : text_area_->findChildren<QPushButton*>())
    if (w != text_area_->process_button()) chain << w;
  // Under the boxes: the find bar while it is open, then the status bar's
  // own controls (the file's forms, ✕); Tab passes over what is hidden.
  const auto tab_stops = [](const QWidget* area) {
    QList<QWidget*> stops;
    for (QWidget* w : area->findChildren<QWidget*>())
      if (w->focusPolicy() & Qt::TabFocus) stops << w;
    return stops;
  };
  chain << tab_stops(find_bar_) << tab_stops(status_);
  if (recipe_->isVisibleTo(this)) chain << tab_stops(recipe_);
  chain << sidebar_->theme_switch() << sidebar_->restore_switch();
  // Links each widget to the one before it, hence the start at 1. The pairs must be set in chain
  // order, since each call places its second widget right after its first.
  for (qsizetype k = 1; k < chain.size(); ++k) QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Below this width the sidebar would take a third of the window.
  sidebar_->set_compact(width() < 1000);
  fit_options_area();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fit_options_area();
  // The kept work comes once the window is on screen.
  if (!shown_once_) {
    // A window can be shown more than once, for example after being hidden; the flag keeps a later
    // show from bringing the kept work back over newer text.
    shown_once_ = true;
    // A zero timer fires only from the event loop, after the show event has been dealt with. With
    // this as its context the call is dropped if the window goes first.
    if (sidebar_->restore_switch()->isChecked()) QTimer::singleShot(0, this, [this] { restore_session(); });
  }
}

void MainWindow::fit_options_area() {
  // What the toolbar and the text area need, the boxes at eight lines, as
  // their layouts say.
  const auto* column = main_frame_->layout();
  const QMargins margins = column->contentsMargins();
  // Three parts stand in the column, so there are two gaps; an open find bar adds its height and a
  // third gap. With the frame 700 high, the toolbar 40 and the text area 300, the options get 700
  // - 20 - 40 - 300 - 40 = 300; a find bar of 40 leaves 240.
  const int room = main_frame_->height() - margins.top() - margins.bottom() - toolbar_->sizeHint().height() -
                   text_area_->minimumSizeHint().height() - 2 * column->spacing() -
                   (find_bar_->isHidden() ? 0 : find_bar_->sizeHint().height() + column->spacing());
  // A room below 60, even a negative one, gives 60, and the area grows no taller than its contents
  // need. std::clamp requires natural_height() to be at least 60.
  options_->setFixedHeight(std::clamp(room, 60, options_->natural_height()));
}

// ---------------------------------------------------------------- closing

void MainWindow::keep_session() { kept_->keep(); }
void MainWindow::restore_session() { kept_->restore(); }

// True lets the window close now. False keeps it open, either for good or, with close_after_save_
// set, until the file actions report the write and close() is called again. The window's geometry
// and the session are stored only on the way to true, after the user has answered.
bool MainWindow::on_closing() {
  // A question of this handler is open (the window manager asked again
  // meanwhile): the first request answers.
  if (closing_) return false;
  closing_ = true;
  // Resets the flag on each way out, including an exception; left set, it would refuse all later
  // requests to close.
  const auto done = qScopeGuard([this] { closing_ = false; });
  text_area_->compares().cancel();
  if (tasks_->busy()) {
    // A save under way finishes first; other work is given up.
    if (tasks_->kind() == TaskController::Kind::Save) {
      // The flag stays set after this return. A successful write then closes the window, while a
      // failed or cancelled one clears the flag and says that the window stays.
      close_after_save_ = true;
      update_status(tr("Closing once the save is done"));
      return false;
    }
    cancel_task();
  }
  switch (files_->ask_before_closing()) {
    case FileActions::Closing::Close: break;
    case FileActions::Closing::Stay: return false;
    // The window closes when the text is on disk; a save that is called
    // off or fails keeps it open with everything in it.
    case FileActions::Closing::AfterWrite: close_after_save_ = true; return false;
  }
  // size() leaves the window frame out and pos() counts it in, just as resize() and move() do, so
  // apply_stored_geometry can use both as they are. A window at -8, 0 is stored with "+-8+0",
  // which the parser reads back as -8.
  config_->set("window_size", format_geometry(size(), pos()));
  if (sidebar_->restore_switch()->isChecked()) keep_session();
  return true;
}

void MainWindow::note_settings_passed_over(const std::string& passed_over, ConfigManager::Candidate why) {
  // The path arrives as bytes in the file system's encoding; decodeName turns them into text for
  // display, as it does below for the file in use.
  const QString file = QFile::decodeName(QByteArray::fromStdString(passed_over));
  QString reason;
  switch (why) {
    case ConfigManager::Candidate::OtherOwner: reason = tr("%1 belongs to another user.").arg(file); break;
    case ConfigManager::Candidate::Unreadable: reason = tr("%1 can't be read.").arg(file); break;
    case ConfigManager::Candidate::NotOurs: reason = tr("%1 holds no settings of Glyphwise Tools.").arg(file); break;
    case ConfigManager::Candidate::NotRegular:
    case ConfigManager::Candidate::Absent:
    case ConfigManager::Candidate::Ours: reason = not_a_file(file, file_utils::NotRegular::Other); break;
  }
  QString note = tr("%1 It was left untouched; the settings are kept in %2.")
                     .arg(reason, QFile::decodeName(QByteArray::fromStdString(config_->config_file())));
  if (const auto& notice = config_->load_notice()) note += QStringLiteral(" ") + to_qstring(to_external_utf8(*notice));
  // Joins the first message, "Opened: …" of a file named at the start, or
  // shows alone.
  status_->add_note(note);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (on_closing()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Called after an exception has escaped an event handler and before the loop ends with status 1.
// The comparison and the task are stopped first, so that they don't work on the texts while these
// are being rescued. Unlike on_closing, this gives up a running save as well, and it cancels the
// task directly, so no "Cancelled" message appears.
void MainWindow::offer_rescue(const QString& failure) {
  text_area_->compares().cancel();
  if (tasks_->busy()) tasks_->cancel();
  files_->rescue(failure);
}

}  // namespace gw::app
