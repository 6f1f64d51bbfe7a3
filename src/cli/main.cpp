// glyphwise-cli: the text operations as a Unix filter.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/completion.hpp"
#include "core/operation_options.hpp"
#include "core/catalogue.hpp"
#include "core/cycle.hpp"
#include "core/job.hpp"
#include "core/recipe.hpp"
#include "core/text.hpp"

namespace {

constexpr int kUsageError = 2;

#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux 5.14; older C libraries lack the name
#endif

int usage_error(const std::string& message) {
  std::cerr << "glyphwise-cli: " << message << "\n";
  return kUsageError;
}

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = up;
    }
  }
  return row[b.size()];
}

// The words of a name that say something: short ones ("to", "by") join too
// many names to point at any.
std::vector<std::string> telling_words(std::string_view lowered) {
  std::vector<std::string> out;
  std::string word;
  for (char c : std::string(lowered) + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (word.size() >= 3) out.push_back(word);
    word.clear();
  }
  return out;
}

// How many words of `wanted` name one of `candidate`'s, a word and its plural
// or other ending counting as one ("duplicates" for "Duplicate").
std::size_t shared_words(const std::vector<std::string>& wanted, const std::vector<std::string>& candidate) {
  std::size_t n = 0;
  for (const std::string& w : wanted)
    for (const std::string& c : candidate)
      if (w.starts_with(c) || c.starts_with(w)) {
        ++n;
        break;
      }
  return n;
}

// Names the user may have meant: those a few edits away (a typo, another
// case), else those sharing the most words; the closest first, at most three.
// A name far from every operation gets none, so that the hint never points
// somewhere arbitrary.
std::vector<std::string_view> similar_operations(std::string_view name) {
  std::string wanted = lower_ascii(name);
  std::vector<std::string> wanted_words = telling_words(wanted);
  std::size_t near = std::max<std::size_t>(2, wanted.size() / 4);
  struct Match {
    std::size_t shared, distance;
    std::string_view name;
  };
  std::vector<Match> close, related;
  for (const auto& category : gw::categories())
    for (const auto& op : category.operations) {
      std::string candidate = lower_ascii(op.name);
      Match m{shared_words(wanted_words, telling_words(candidate)), edit_distance(wanted, candidate), op.name};
      if (m.distance <= near) close.push_back(m);
      else if (m.shared > 0) related.push_back(m);
    }
  auto& found = close.empty() ? related : close;
  std::stable_sort(found.begin(), found.end(), [](const Match& a, const Match& b) {
    return a.shared != b.shared ? a.shared > b.shared : a.distance < b.distance;
  });
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < found.size() && i < 3; ++i) out.push_back(found[i].name);
  return out;
}

// The operation named `name`, or nullptr with a usage error that suggests
// what was meant.
const gw::Operation* find_operation_or_explain(std::string_view name, std::string& error) {
  if (const gw::Operation* op = gw::find_operation(name)) return op;
  error = "unknown operation '" + std::string(name) + "'";
  std::vector<std::string_view> similar = similar_operations(name);
  if (similar.empty()) {
    error += " (see --list for the names)";
    return nullptr;
  }
  error += "; did you mean ";
  for (std::size_t i = 0; i < similar.size(); ++i) {
    if (i > 0) error += i + 1 == similar.size() ? " or " : ", ";
    error.append("'").append(similar[i]).append("'");
  }
  error += "?";
  return nullptr;
}

// Everything read from a file or standard input, and whether it is UTF-8.
// The memory is neither cleared before the bytes land in it nor touched page
// by page, and the bytes are checked as they arrive, while still in the
// cache: for a big input each of these would cost about as much as the
// reading itself.
class Bytes {
 public:
  std::string_view view() const { return {data_.get(), size_}; }
  bool is_utf8() const { return utf8_; }

  // Reads `fd` to its end; false with errno set when a read fails.
  bool read_all(int fd) {
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
      grow(static_cast<std::size_t>(st.st_size));
      if (capacity_ > kChunk && !read_known_size(fd)) return false;
    }
    while (true) {
      // When full (a regular file read to its size, say), a small read looks
      // for more before the memory grows.
      char probe[1 << 16];
      const bool full = size_ == capacity_;
      const ssize_t n = full ? read(fd, probe, sizeof probe) : read(fd, data_.get() + size_, capacity_ - size_);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) break;
      if (full) {
        grow(std::max(capacity_ * 2, size_ + sizeof probe));
        std::memcpy(data_.get() + size_, probe, static_cast<std::size_t>(n));
      }
      size_ += static_cast<std::size_t>(n);
      check_utf8(size_, false);
    }
    check_utf8(size_, true);
    return true;
  }

 private:
  static constexpr std::size_t kChunk = std::size_t{1} << 20;

  // Fills the memory reserved for a file of known size a megabyte at a time,
  // while a second thread checks each megabyte as UTF-8 right after it
  // arrives: the reading and the checking take about as long as each other.
  bool read_known_size(int fd) {
    // How much has arrived; the top bit once the reading has ended.
    constexpr std::uint64_t kEnded = std::uint64_t{1} << 63;
    std::atomic<std::uint64_t> progress = size_;
    std::thread checker([&] {
      while (utf8_) {
        const std::uint64_t now = progress.load(std::memory_order_acquire);
        const std::size_t upto = static_cast<std::size_t>(now & ~kEnded);
        if ((now & kEnded) || upto - checked_ >= kChunk) check_utf8(upto, false);
        if (now & kEnded) return;
        if (upto - checked_ < kChunk) progress.wait(now, std::memory_order_acquire);
      }
    });
    bool ok = true;
    while (size_ < capacity_) {
      const ssize_t n = read(fd, data_.get() + size_, std::min(capacity_ - size_, kChunk));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      size_ += static_cast<std::size_t>(n);
      progress.store(size_, std::memory_order_release);
      progress.notify_one();
    }
    const int saved = errno;
    progress.store(size_ | kEnded, std::memory_order_release);
    progress.notify_one();
    checker.join();
    errno = saved;
    return ok;
  }

  // Checks the bytes from the last check up to the start of the last
  // character before `upto`, which may be incomplete (up to `upto` at the
  // end). UTF-8 cut where a character starts is UTF-8 exactly when both
  // parts are; a part wrongly taken for something else only costs a second
  // look at the whole, which decides.
  void check_utf8(std::size_t upto, bool at_end) {
    if (!utf8_) return;
    std::size_t cut = upto;
    if (!at_end) {
      const auto continuation = [this](std::size_t i) { return (static_cast<unsigned char>(data_[i]) & 0xC0) == 0x80; };
      while (cut > checked_ && upto - cut < 4 && continuation(cut - 1)) --cut;
      if (cut > checked_) --cut;  // the last character's first byte
      if (upto - cut > 4) utf8_ = false;  // a character has at most three continuation bytes
    }
    utf8_ = utf8_ && gw::is_valid_utf8(std::string_view(data_.get() + checked_, cut - checked_));
    checked_ = cut;
  }

  void grow(std::size_t capacity) {
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    // All the pages at once rather than a fault each on first touch (kernels
    // before 5.14 refuse, and the pages then come one fault at a time).
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data.get()) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data.get()) + capacity) & ~(kPage - 1);
    if (capacity >= kChunk && end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, kPopulateWrite);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0, capacity_ = 0, checked_ = 0;
  bool utf8_ = true;
};

std::optional<Bytes> read_input(const std::optional<std::string>& path, std::string& error) {
  Bytes bytes;
  if (!path) {
    if (!bytes.read_all(0)) {
      error = std::string("cannot read standard input: ") + std::strerror(errno);
      return std::nullopt;
    }
    return bytes;
  }
  int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read '" + *path + "': " + std::strerror(errno);
    return std::nullopt;
  }
  bool ok = bytes.read_all(fd);
  int saved = errno;
  close(fd);
  if (!ok) {
    error = "cannot read '" + *path + "': " + std::strerror(saved);
    return std::nullopt;
  }
  return bytes;
}

// Applies one -o ATTR=VALUE to the option values, checked against the panel.
bool apply_option(const gw::Operation& op, std::string_view assignment, gw::OptionValues& values,
                  std::string& error) {
  std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) {
    error = "option '" + std::string(assignment) + "' is not of the form ATTR=VALUE";
    return false;
  }
  const std::string key(assignment.substr(0, eq));
  const std::string_view text = assignment.substr(eq + 1);
  // A check box's value comes as the word true or false.
  gw::OptionValue value = gw::decode_utf8_or_latin1(std::string(text));
  for (const gw::OperationOption& option : gw::options_of(op))
    if (option.attribute == key && option.kind == gw::WidgetKind::CheckBox && (text == "true" || text == "false"))
      value = text == "true";
  if (auto problem = gw::option_error(op, key, value)) {
    error = *problem;
    return false;
  }
  values[key] = std::move(value);
  return true;
}

bool parse_seed(std::string_view text, std::uint64_t& seed) {
  if (text.empty() || text.size() > 20) return false;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    std::uint64_t next = v * 10 + static_cast<std::uint64_t>(c - '0');
    if (next / 10 != v) return false;
    v = next;
  }
  seed = v;
  return true;
}

void write_all(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

// Writes internal text as UTF-8, lone surrogates as U+FFFD, without copying it.
void write_external_piece(std::string_view s) {
  gw::for_each_external_run(s, [](std::string_view run) { std::fwrite(run.data(), 1, run.size(), stdout); });
}

void write_external(std::string_view s) {
  write_external_piece(s);
  std::fflush(stdout);
}

// --list-options: ATTR<TAB>KIND<TAB>INITIAL<TAB>LABEL, one option a line.
std::string option_list(const gw::Operation& op) {
  std::string out;
  for (const auto& option : gw::options_of(op)) {
    out.append(option.attribute).append("\t").append(gw::kind_text(option)).append("\t");
    out.append(option.initial).append("\t").append(option.label).append("\n");
  }
  return out;
}

}  // namespace

// One step of the command line: its -o options and its operation.
struct Step {
  std::vector<std::string_view> assignments;
  std::optional<std::string_view> operation;
};

int main(int argc, char** argv) {
  using gw::cli::FlagId;
  // Outputs of tens of megabytes come in pieces of kilobytes: a write a
  // megabyte rather than one a piece.
  static char output_buffer[1 << 20];
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::optional<std::string> input_path;
  std::optional<std::string> recipe_path;
  std::vector<Step> steps(1);
  std::optional<std::string_view> options_of_operation;
  std::optional<std::uint64_t> seed;
  bool list = false;
  bool print_recipe = false;

  for (std::size_t k = 0; k < args.size(); ++k) {
    std::string_view a = args[k];
    Step& step = steps.back();
    if (a == "--") {
      if (k + 1 < args.size() && !step.operation && k + 2 == args.size()) {
        step.operation = args[k + 1];
        break;
      }
      return usage_error("expected one operation name after --");
    }
    const gw::cli::CliFlag* flag = gw::cli::find_flag(a);
    if (!flag) {
      if (a.size() > 1 && a[0] == '-') return usage_error("unknown flag '" + std::string(a) + "' (see --help)");
      if (step.operation)
        return usage_error("only one operation may be given (got '" + std::string(*step.operation) + "' and '" +
                           std::string(a) + "'); quote names with spaces, and chain steps with --then");
      step.operation = a;
      continue;
    }
    if (flag->id == FlagId::Complete) {
      if (k + 1 >= args.size()) return usage_error("--complete needs INDEX WORD...");
      write_all(gw::cli::complete(args[k + 1], std::span(args).subspan(k + 2)));
      return 0;
    }
    std::string_view value;
    if (!flag->doc.argument.empty()) {
      if (k + 1 >= args.size())
        return usage_error(std::string(a) + " needs " + std::string(flag->doc.argument));
      value = args[++k];
    }
    switch (flag->id) {
      case FlagId::Option: step.assignments.push_back(value); break;
      case FlagId::Input: input_path = std::string(value); break;
      case FlagId::Seed: {
        std::uint64_t s;
        if (!parse_seed(value, s))
          return usage_error("--seed takes a whole number from 0 to 2^64-1, not '" + std::string(value) + "'");
        seed = s;
        break;
      }
      case FlagId::Then:
        if (!step.operation) return usage_error("--then follows a step that names no operation");
        steps.emplace_back();
        break;
      case FlagId::Recipe: recipe_path = std::string(value); break;
      case FlagId::PrintRecipe: print_recipe = true; break;
      case FlagId::List: list = true; break;
      case FlagId::ListOptions: options_of_operation = value; break;
      case FlagId::Version:
        std::cout << gw::help::version_line(gw::cli::page()) << "\n";
        return 0;
      case FlagId::Help:
        std::cout << gw::help::help_text(gw::cli::page());
        return 0;
      case FlagId::Manual:
        write_all(gw::cli::manual());
        return 0;
      case FlagId::Complete: break;
    }
  }
  const bool named = steps.size() > 1 || steps.front().operation || !steps.front().assignments.empty();

  if (list || options_of_operation) {
    if ((list && options_of_operation) || named || input_path || recipe_path || print_recipe)
      return usage_error(std::string(list ? "--list" : "--list-options OPERATION") +
                         " takes no other arguments");
    if (list) {
      std::string out;
      for (const auto& category : gw::categories())
        for (const auto& op : category.operations)
          out.append(category.key).append("\t").append(op.name).append("\n");
      write_all(out);
      return 0;
    }
    std::string error;
    const gw::Operation* op = find_operation_or_explain(*options_of_operation, error);
    if (!op) return usage_error(error);
    write_all(option_list(*op));
    return 0;
  }

  // The steps: from a recipe file, or from the command line.
  gw::Recipe recipe;
  std::string error;
  if (recipe_path) {
    if (named) return usage_error("--recipe takes no operations or -o options of its own");
    auto bytes = read_input(recipe_path, error);
    if (!bytes) return usage_error(error);
    try {
      recipe = gw::read_recipe(gw::decode_utf8_or_latin1(std::string(bytes->view())));
    } catch (const gw::RecipeError& e) {
      return usage_error(*recipe_path + ": " + e.what());
    }
  } else {
    if (!steps.back().operation) {
      if (steps.size() > 1) return usage_error("the last --then names no operation");
      return usage_error("no operation given (see --help, or --list for the names)");
    }
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const gw::Operation* op = find_operation_or_explain(*steps[k].operation, error);
      gw::RecipeStep step;
      if (op) {
        step.operation = std::string(op->name);
        for (auto assignment : steps[k].assignments)
          if (!apply_option(*op, assignment, step.options, error)) op = nullptr;
      }
      if (!op) return usage_error(steps.size() > 1 ? "step " + std::to_string(k + 1) + ": " + error : error);
      recipe.steps.push_back(std::move(step));
    }
  }
  if (print_recipe) {
    if (input_path || seed) return usage_error("--print-recipe takes no -i or --seed");
    write_all(gw::write_recipe(recipe));
    return 0;
  }

  auto bytes = read_input(input_path, error);
  if (!bytes) return usage_error(error);
  // UTF-8 is used where it lies; anything else is read as Latin-1.
  std::string decoded;
  std::string_view input = bytes->view();
  if (!bytes->is_utf8()) input = decoded = gw::decode_utf8_or_latin1(std::string(input));
  if (seed) gw::seed_random_generator(*seed);

  // One operation named on the line runs as the cycle does; chains and
  // recipe files as a recipe.
  std::string output, status;
  bool failed = false;
  if (!recipe_path && recipe.steps.size() == 1) {
    const gw::Operation& op = *gw::find_operation(recipe.steps.front().operation);
    gw::OptionValues values = gw::initial_option_values(op);
    for (const auto& [attribute, value] : recipe.steps.front().options) values[attribute] = value;
    // Written as it comes: the output need not be held whole, nor its fresh
    // memory touched, where the operation can hand it on in pieces. A
    // refusal's or failure's text comes back instead, written below.
    gw::CycleResult result = gw::run_cycle(op, values, input, write_external_piece);
    output = std::move(result.output);
    status = std::move(result.status);
    failed = result.failed;
  } else {
    gw::RecipeResult result = gw::run_recipe(recipe, input);
    output = std::move(result.output);
    status = std::move(result.status);
    failed = result.failed;
  }
  bytes.reset();
  std::string().swap(decoded);
  write_external(output);
  std::cerr << gw::to_external_utf8(status) << "\n";
  return failed ? 1 : 0;
}
