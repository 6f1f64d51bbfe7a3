#include "cli/run.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/completion.hpp"
#include "cli/input.hpp"
#include "cli/names.hpp"
#include "cli/output.hpp"
#include "cli/progress.hpp"
#include "cli/reverse.hpp"
#include "cli/scratch.hpp"
#include "cli/stream.hpp"
#include "core/codec/latin1.hpp"
#include "core/formats/diff.hpp"
#include "core/formats/unified_diff.hpp"
#include "core/failure.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/operations/flow.hpp"
#include "core/job.hpp"
#include "core/operations/operation_options.hpp"
#include "core/operations/recipe.hpp"
#include "core/operations/refusal.hpp"
#include "core/operations/run.hpp"
#include "core/text/text.hpp"
#include "core/text/text_position.hpp"

namespace gw::cli {

namespace {

// Throwing instead of exiting lets destructors run on the way up to run(). As this never returns,
// callers may use a pointer or an optional right after the check that ends here.
[[noreturn]] void usage_error(std::string message) { throw Exit{kUsageError, std::move(message)}; }

// One step of the command line: its -o options and its operation.
struct Step {
  // The views point into the words given to run(), so a Step must not outlive them.
  std::vector<std::string_view> assignments;
  std::optional<std::string_view> operation;
};

// What the command line asks for, when it asks for a run or a listing.
struct Request {
  std::vector<Step> steps = std::vector<Step>(1);
  std::optional<std::string> input_path, recipe_path;
  std::optional<std::string_view> options_of_operation;
  std::optional<std::uint64_t> seed, memory_limit;
  std::optional<AskedEncoding> encoding;  // when --encoding is given
  std::optional<bool> progress;  // --progress or --no-progress
  bool exact = false, diff = false, verbose = false, list = false, print_recipe = false;

  // True as soon as the line says anything about steps: a second step, an operation or a lone -o.
  // The empty step that is there from the start doesn't count.
  bool names_steps() const { return steps.size() > 1 || steps.front().operation || !steps.front().assignments.empty(); }
  // Flags that say how the input is read and written.
  bool shapes_input() const { return input_path || encoding || exact || diff || memory_limit || progress; }
};

// Applies one -o ATTR=VALUE to the option values, checked against the panel.
bool apply_option(const Operation& op, std::string_view assignment, OptionValues& values, std::string& error) {
  std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) {
    error = "option '" + std::string(assignment) + "' is not of the form ATTR=VALUE";
    return false;
  }
  const std::string key(assignment.substr(0, eq));
  const std::string_view text = assignment.substr(eq + 1);
  // A check box's value comes as the word true or false.
  OptionValue value = codec::decode_utf8_or_latin1(std::string(text));
  for (const OperationOption& option : options_of(op))
    if (option.attribute == key && option.kind == WidgetKind::CheckBox && (text == "true" || text == "false"))
      value = text == "true";
  if (auto problem = option_error(op, key, value)) {
    error = *problem;
    return false;
  }
  values[key] = std::move(value);
  return true;
}

// A whole number of ASCII digits that fits 64 bits; the digits read are
// taken off the front of `text`.
bool parse_whole(std::string_view& text, std::uint64_t& value) {
  std::size_t k = 0;
  std::uint64_t v = 0;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
    if (v > (UINT64_MAX - 9) / 10) return false;
    v = v * 10 + static_cast<std::uint64_t>(text[k] - '0');
  }
  // No digit at all is a failure, which also turns away an empty text, a sign or a leading space.
  // Both parameters change only on success.
  if (k == 0) return false;
  text.remove_prefix(k);
  value = v;
  return true;
}

bool parse_seed(std::string_view text, std::uint64_t& seed) {
  if (text.size() > 20) return false;
  // `text` is a copy with its digits taken off, so an empty rest means that nothing followed them:
  // "12" passes and "12x" does not.
  return parse_whole(text, seed) && text.empty();
}

// --memory-limit: bytes, with K, M, G or T (powers of 1024, "B" or "iB"
// after them allowed), or a share of the machine's memory ("25%"). At
// least one byte.
bool parse_memory_limit(std::string_view text, std::uint64_t& bytes) {
  std::uint64_t n;
  if (!parse_whole(text, n) || n == 0) return false;
  if (text == "%") {
    if (n > 100) return false;
    // A fiftieth of half the memory is a hundredth of the whole, so 25% gives half / 50 * 25, a
    // quarter of the memory. The division rounds down and could give 0, hence the floor of 1.
    bytes = std::max<std::uint64_t>(1, half_the_memory() / 50 * n);
    return true;
  }
  static constexpr std::string_view kUnits = "KMGT";
  int shift = 0;
  if (!text.empty()) {
    // Clearing bit 0x20 makes an ASCII letter upper case, so "k" finds "K". The place in kUnits
    // gives the shift: "2G" finds index 2, shifts by 30 and gives 2147483648 bytes.
    const std::size_t unit = kUnits.find(static_cast<char>(text.front() & ~0x20));
    if (unit == std::string_view::npos) return false;
    shift = 10 * static_cast<int>(unit + 1);
    text.remove_prefix(1);
    if (text != "" && text != "B" && text != "iB") return false;
  }
  // Tested before the shift, which would drop the high bits without notice and leave a much
  // smaller limit.
  if (n > (UINT64_MAX >> shift)) return false;
  bytes = n << shift;
  return true;
}

// --list-options: ATTR<TAB>KIND<TAB>INITIAL<TAB>LABEL, one option a line.
std::string option_list(const Operation& op) {
  std::string out;
  for (const auto& option : options_of(op)) {
    out.append(option.attribute).append("\t").append(kind_text(option)).append("\t");
    out.append(option.initial).append("\t").append(option.label).append("\n");
  }
  return out;
}

std::string operation_list() {
  std::string out;
  for (const auto& category : categories())
    for (const auto& op : category.operations) out.append(category.key).append("\t").append(op.name).append("\n");
  return out;
}

// Reads the command line. Modes that only print (--help, --version, ...)
// print here and give nothing.
std::optional<Request> parse(std::span<const std::string_view> args, Output& out) {
  Request request;
  bool options_ended = false;  // after "--" every argument is an operation name
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string_view a = args[k];
    Step& step = request.steps.back();
    if (a == "--" && !options_ended) {
      options_ended = true;
      continue;
    }
    const FlagWord word = options_ended ? FlagWord{} : read_flag(a);
    const CliFlag* flag = word.flag;
    if (!flag) {
      if (!options_ended && a.size() > 1 && a[0] == '-')
        usage_error("unknown flag '" + std::string(word.name) + "' (see --help)");
      if (step.operation)
        usage_error("only one operation may be given (got '" + std::string(*step.operation) + "' and '" +
                    std::string(a) + "'); quote names with spaces, and chain steps with --then");
      step.operation = a;
      continue;
    }
    if (word.value && flag->doc.argument.empty()) usage_error(std::string(word.name) + " takes no value");
    std::string_view value;
    if (!flag->doc.argument.empty()) {
      if (word.value) {
        value = *word.value;
      } else if (k + 1 < args.size()) {
        value = args[++k];
      } else {
        usage_error(std::string(word.name) + " needs " + std::string(flag->doc.argument));
      }
    }
    if (flag->id == FlagId::Complete) {
      out.write(complete(value, args.subspan(k + 1)));
      return std::nullopt;
    }
    switch (flag->id) {
      case FlagId::Option: step.assignments.push_back(value); break;
      case FlagId::Input: request.input_path = std::string(value); break;
      case FlagId::Encoding:
        request.encoding = find_encoding(value);
        if (!request.encoding)
          usage_error("--encoding takes auto, utf-8 or latin-1, not '" + std::string(value) + "'");
        break;
      case FlagId::Exact: request.exact = true; break;
      case FlagId::Diff: request.diff = true; break;
      case FlagId::Seed: {
        std::uint64_t s;
        if (!parse_seed(value, s))
          usage_error("--seed takes a whole number from 0 to 2^64-1, not '" + std::string(value) + "'");
        request.seed = s;
        break;
      }
      case FlagId::MemoryLimit: {
        std::uint64_t bytes;
        if (!parse_memory_limit(value, bytes))
          usage_error("--memory-limit takes a size such as 512M, 2G or 25%, not '" + std::string(value) + "'");
        request.memory_limit = bytes;
        break;
      }
      case FlagId::Progress: request.progress = true; break;
      case FlagId::NoProgress: request.progress = false; break;
      case FlagId::Then:
        if (!step.operation) usage_error("--then follows a step that names no operation");
        request.steps.emplace_back();
        break;
      case FlagId::Recipe: request.recipe_path = std::string(value); break;
      case FlagId::PrintRecipe: request.print_recipe = true; break;
      case FlagId::List: request.list = true; break;
      case FlagId::ListOptions: request.options_of_operation = value; break;
      case FlagId::Verbose: request.verbose = true; break;
      case FlagId::Version:
        out.write(help::version_line(page()) + "\n");
        return std::nullopt;
      case FlagId::Help:
        out.write(help::help_text(page()));
        return std::nullopt;
      case FlagId::Manual:
        out.write(manual());
        return std::nullopt;
      case FlagId::Complete: break;
    }
  }
  return request;
}

// The steps to run: from the recipe file, or from the command line, each
// operation and option checked.
Recipe recipe_of(const Request& request, int in_fd) {
  Recipe recipe;
  if (request.recipe_path) {
    if (request.names_steps()) usage_error("--recipe takes no operations or -o options of its own");
    if (*request.recipe_path == "-" && (!request.input_path || *request.input_path == "-"))
      usage_error("--recipe - reads the recipe from standard input: give the input with -i FILE");
    const Bytes bytes = read_whole(request.recipe_path, in_fd);
    try {
      return read_recipe(codec::decode_utf8_or_latin1(std::string(bytes.view())));
    } catch (const RecipeError& e) {
      usage_error(source_name(request.recipe_path) + ": " + e.what());
    }
  }
  const std::vector<Step>& steps = request.steps;
  if (!steps.back().operation) {
    if (steps.size() > 1) usage_error("the last --then names no operation");
    usage_error("no operation given (see --help, or --list for the names)");
  }
  for (std::size_t k = 0; k < steps.size(); ++k) {
    std::string error;
    const Operation* op = find_operation_or_explain(*steps[k].operation, error);
    RecipeStep step;
    if (op) {
      step.operation = std::string(op->name);
      for (std::string_view assignment : steps[k].assignments)
        if (!apply_option(*op, assignment, step.options, error)) {
          op = nullptr;
          break;
        }
    }
    if (!op) usage_error(steps.size() > 1 ? "step " + std::to_string(k + 1) + ": " + error : error);
    recipe.steps.push_back(std::move(step));
  }
  return recipe;
}

// --diff: the input's bytes against the output's, in the unified format.
void write_diff(Output& out, std::string_view input, std::string_view output, const std::optional<std::string>& path) {
  const diff::Comparison comparison = diff::compare(input, output, {diff::LineModel::File, diff::Detail::Lines});
  // Both sides bear the input's name, since the output is a changed form of the same file; "-"
  // stands for standard input.
  const std::string name = path.value_or("-");
  diff::write_unified(input, output, comparison, name, name, [&out](std::string_view piece) { out.write(piece); });
}

// The enabled steps with every option value, as the cycle receives them.
std::vector<Flow::Step> steps_of(const Recipe& recipe) {
  std::vector<Flow::Step> steps;
  for (const RecipeStep& step : recipe.steps) {
    if (!step.enabled) continue;
    // The lookup is dereferenced unchecked, so an enabled step must name a known operation. The
    // initial values are laid down first and the recipe's own put over them, so that options left
    // out still have a value.
    const Operation& op = *find_operation(step.operation);
    OptionValues values = initial_option_values(op);
    for (const auto& [attribute, value] : step.options) values[attribute] = value;
    steps.push_back({&op, std::move(values)});
  }
  return steps;
}

bool all_stream(const std::vector<Flow::Step>& steps) {
  // A recipe may have all its steps disabled; that case is left to the whole-input run.
  if (steps.empty()) return false;
  for (const Flow::Step& step : steps)
    if (!Flow::can_stream(*step.operation, step.values)) return false;
  return true;
}

// Reads the whole input and runs the steps on it, as the window would, and
// writes the output, or with --diff what the output changes. One step named
// on the line runs as the cycle does, chains and recipe files as a recipe.
RunResult filter_whole(const Request& request, const Recipe& recipe, bool as_recipe, Source& source,
                          std::uint64_t memory_limit, Output& out, int err_fd, Progress* progress) {
  std::optional<Bytes> bytes = read_whole(source, memory_limit);
  const std::optional<std::string> decoded =
      decode_input(*bytes, request.encoding.value_or(AskedEncoding()), source.name(), err_fd);
  // A diff is of the bytes as read, which patch will see.
  if (decoded && !request.diff) bytes.reset();
  std::string_view input = decoded ? std::string_view(*decoded) : bytes->view();
  const std::string_view line_end = request.exact ? std::string_view() : take_final_line_end(input);
  Job job;
  if (progress) progress->working(&job);
  RunRequest run_request{.recipe = as_recipe ? &recipe : nullptr, .text = input, .seed = request.seed};
  if (!as_recipe) {
    Flow::Step step = steps_of(recipe).front();
    run_request.operation = step.operation->name;
    run_request.options = std::move(step.values);
  }
  RunResult result = gw::run(run_request, progress ? &job : nullptr).result;
  if (progress) progress->working(nullptr);
  if (result.failed) return result;
  if (request.diff) {
    // The output as the bytes it would be written as.
    std::string kept;
    kept.reserve(result.output.size() + line_end.size());
    for_each_external_run(result.output, [&kept](std::string_view run) { kept.append(run); });
    kept.append(line_end_given_back(result.output, line_end));
    write_diff(out, bytes->view(), kept, request.input_path);
  } else {
    out.write_text(result.output);
    out.write(line_end_given_back(result.output, line_end));
  }
  return result;
}

bool shows_progress(const Request& request, int err_fd) {
  return request.progress.value_or(Progress::shown_by_default(err_fd));
}

// Runs the steps on the input and writes the output: as the input arrives
// where every step can run in pieces, Reverse Lines of a file from its end,
// else on the whole input (always for --diff, which compares the whole
// input with the whole output).
int filter(const Request& request, const Recipe& recipe, int in_fd, Output& out, int err_fd) {
  Source source(request.input_path, in_fd);
  const std::uint64_t memory_limit = request.memory_limit.value_or(half_the_memory());
  const bool as_recipe = request.recipe_path || recipe.steps.size() > 1;
  std::optional<Progress> progress;
  if (shows_progress(request, err_fd)) progress.emplace(err_fd, source.size());

  std::optional<RecipeResult> result;
  std::vector<Flow::Step> steps = steps_of(recipe);
  if (!request.diff && all_stream(steps)) {
    // The whole-text run seeds itself, should this way not take the input.
    if (request.seed) seed_random_generator(*request.seed);
    WorkLimits limits{memory_limit, [folder = scratch_folder()] { return make_scratch(folder); },
                      [&source, memory_limit](std::uint64_t longest) {
                        throw Failure("input too large for memory: " + source.name() + " has a line longer than " +
                                      size_text(longest) + ", more than a sort can hold within the memory limit of " +
                                      size_text(memory_limit) + " (--memory-limit)");
                      }};
    StreamRequest stream{std::move(steps), as_recipe, request.exact, request.encoding.value_or(AskedEncoding()),
                         std::move(limits)};
    result = stream_input(source, stream, out, err_fd, progress ? &*progress : nullptr);
  } else if (!request.diff && !as_recipe && steps.size() == 1 && steps.front().operation->reverses_lines) {
    result = reverse_lines_from_end(*steps.front().operation, source, request.encoding.value_or(AskedEncoding()),
                                    request.exact, out, err_fd, progress ? &*progress : nullptr);
  }
  if (!result)
    result = filter_whole(request, recipe, as_recipe, source, memory_limit, out, err_fd, progress ? &*progress : nullptr);
  progress.reset();
  if (result->failed) {
    std::string message(without_error_prefix(result->output));
    if (as_recipe) message = step_label(result->state.step, result->state.operation) + ": " + message;
    // Where in the input, as compilers name a spot: FILE:LINE:COLUMN, the
    // path as given, for an editor to open there.
    if (result->fault && result->fault->option.empty()) {
      const TextPosition& at = result->fault->position;
      const std::string file = request.input_path && *request.input_path != "-" ? *request.input_path : source.name();
      message = file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + message;
    }
    throw Exit{kFailed, message};
  }
  if (out.flush() && request.verbose) tell_status(err_fd, result->status);
  return kSucceeded;
}

int run_request(std::span<const std::string_view> args, int in_fd, Output& out, int err_fd) {
  const std::optional<Request> parsed = parse(args, out);
  if (!parsed) return kSucceeded;
  const Request& request = *parsed;

  if (request.list || request.options_of_operation) {
    // A listing runs nothing, so flags about steps, input or seed are refused instead of being
    // ignored without a word.
    if ((request.list && request.options_of_operation) || request.names_steps() || request.shapes_input() ||
        request.recipe_path || request.print_recipe || request.seed)
      usage_error(std::string(request.list ? "--list" : "--list-options OPERATION") + " takes no other arguments");
    if (request.list) {
      out.write(operation_list());
      return kSucceeded;
    }
    std::string error;
    const Operation* op = find_operation_or_explain(*request.options_of_operation, error);
    if (!op) usage_error(error);
    out.write(option_list(*op));
    return kSucceeded;
  }

  const Recipe recipe = recipe_of(request, in_fd);
  // The recipe has been through recipe_of() by now, so a bad step ends in a usage error before
  // anything is printed.
  if (request.print_recipe) {
    if (request.shapes_input() || request.seed)
      usage_error("--print-recipe takes no -i, --encoding, --exact, --diff or --seed");
    out.write(write_recipe(recipe));
    return kSucceeded;
  }
  return filter(request, recipe, in_fd, out, err_fd);
}

}  // namespace

int run(std::span<const std::string_view> args, int in_fd, int out_fd, int err_fd) {
  Output out(out_fd);
  // Exceptions other than Exit leave this as it is. bad_alloc is caught before std::exception, its
  // base, which would otherwise take it.
  int status = kFailed;
  try {
    status = run_request(args, in_fd, out, err_fd);
  } catch (const Exit& exit) {
    if (!exit.message.empty()) tell(err_fd, exit.message);
    status = exit.status;
  } catch (const std::bad_alloc&) {
    tell(err_fd, "out of memory");
  } catch (const std::exception& e) {
    tell(err_fd, e.what());
  }
  // Runs after a failure too, so that output made before it still goes out.
  if (out.flush()) return status;
  // A reader that went away wants no more output, nor word of it.
  if (out.error() != EPIPE) tell(err_fd, std::string("write error: ") + std::strerror(out.error()));
  return kFailed;
}

}  // namespace gw::cli
