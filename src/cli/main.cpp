// glyphwise-cli: the text operations as a Unix filter.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.hpp"
#include "core/cycle.hpp"
#include "core/text.hpp"

namespace {

constexpr int kUsageError = 2;

const char* const kHelp =
    R"(Usage: glyphwise-cli --list
       glyphwise-cli [--seed N] [-o ATTR=VALUE]... [-i FILE] OPERATION

Runs one text operation on standard input (or FILE) and writes the result to
standard output, exactly, with no line end added. The status message goes to
standard error as one line.

  --list           print every operation, one a line: CATEGORY<TAB>NAME
  -o ATTR=VALUE    set an option by its attribute name (prefix_entry,
                   reverse_var, trim_mode, ...): entries take the text as
                   given (may be empty), check boxes "true" or "false", radio
                   groups one of their values. Options not given keep the
                   initial state of the operation's panel.
  -i FILE          read FILE instead of standard input
  --seed N         seed the random generator (for reproducible output)
  -h, --help       show this help

Input bytes are read as UTF-8, or as Latin-1 when they are not valid UTF-8;
line ends and a byte-order mark are kept.

Exit status: 0 when the operation completed (error texts and "No input text
to process" included), 1 when it failed ("Error: ..." on standard output),
2 for usage errors.
)";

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

std::string nearest_operation(std::string_view name) {
  std::string wanted = lower_ascii(name);
  std::string best;
  std::size_t best_distance = SIZE_MAX;
  for (const auto& category : gw::categories())
    for (const auto& op : category.operations) {
      std::size_t d = edit_distance(wanted, lower_ascii(op.name));
      if (d < best_distance) {
        best_distance = d;
        best = std::string(op.name);
      }
    }
  return best;
}

// Reads everything from `fd` straight into `out`, growing it only when the
// reserved room runs out (a regular file's size is reserved up front).
bool read_all(int fd, std::string& out) {
  std::size_t used = out.size();
  while (true) {
    if (used == out.capacity()) {
      char probe[1 << 16];
      ssize_t n = read(fd, probe, sizeof probe);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) break;
      out.reserve(std::max<std::size_t>(out.capacity() * 2, used + sizeof probe));
      out.append(probe, static_cast<std::size_t>(n));
      used = out.size();
      continue;
    }
    out.resize(out.capacity());
    ssize_t n = read(fd, out.data() + used, out.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      out.resize(used);
      return n == 0;
    }
    used += static_cast<std::size_t>(n);
  }
  out.resize(used);
  return true;
}

void reserve_for(int fd, std::string& bytes) {
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(st.st_size));
}

std::optional<std::string> read_input(const std::optional<std::string>& path, std::string& error) {
  std::string bytes;
  if (!path) {
    reserve_for(0, bytes);
    if (!read_all(0, bytes)) {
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
  reserve_for(fd, bytes);
  bool ok = read_all(fd, bytes);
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
  std::string_view attribute = assignment.substr(0, eq);
  std::string_view value = assignment.substr(eq + 1);
  std::vector<std::string_view> radio_values;
  const gw::Widget* found = nullptr;
  for (const auto& w : op.widgets) {
    if (w.kind == gw::WidgetKind::Label || w.attribute != attribute) continue;
    found = &w;
    if (w.kind == gw::WidgetKind::RadioButton) radio_values.push_back(w.value);
  }
  if (!found) {
    std::string known;
    for (const auto& w : op.widgets) {
      if (w.kind == gw::WidgetKind::Label) continue;
      if (known.find(std::string(w.attribute)) != std::string::npos) continue;
      known += known.empty() ? "" : ", ";
      known += w.attribute;
    }
    error = "operation '" + std::string(op.name) + "' has no option '" + std::string(attribute) +
            "'" + (known.empty() ? " (it has no options)" : " (its options: " + known + ")");
    return false;
  }
  std::string key(attribute);
  switch (found->kind) {
    case gw::WidgetKind::Entry:
      values[key] = gw::decode_utf8_or_latin1(std::string(value));
      return true;
    case gw::WidgetKind::CheckBox:
      if (value == "true" || value == "false") {
        values[key] = value == "true";
        return true;
      }
      error = "option '" + key + "' is a check box: use true or false, not '" + std::string(value) + "'";
      return false;
    case gw::WidgetKind::RadioButton:
      if (std::find(radio_values.begin(), radio_values.end(), value) != radio_values.end()) {
        values[key] = std::string(value);
        return true;
      } else {
        std::string choices;
        for (auto v : radio_values) choices += (choices.empty() ? "" : ", ") + std::string(v);
        error = "option '" + key + "' takes one of: " + choices + " (not '" + std::string(value) + "')";
        return false;
      }
    case gw::WidgetKind::Label: break;
  }
  return false;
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
void write_external(std::string_view s) {
  std::size_t run = 0, i = 0;
  while (true) {
    const void* hit = std::memchr(s.data() + i, 0xED, s.size() - i);
    if (!hit) break;
    i = static_cast<const char*>(hit) - s.data();
    if (i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xA0) {
      std::fwrite(s.data() + run, 1, i - run, stdout);
      std::fwrite("\xEF\xBF\xBD", 1, 3, stdout);
      i += 3;
      run = i;
    } else {
      ++i;
    }
  }
  std::fwrite(s.data() + run, 1, s.size() - run, stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::optional<std::string> input_path;
  std::vector<std::string_view> assignments;
  std::optional<std::string_view> operation_name;
  std::optional<std::uint64_t> seed;
  bool list = false;

  for (std::size_t k = 0; k < args.size(); ++k) {
    std::string_view a = args[k];
    auto value = [&](std::string_view flag) -> std::optional<std::string_view> {
      if (k + 1 >= args.size()) return std::nullopt;
      (void)flag;
      return args[++k];
    };
    if (a == "-h" || a == "--help") {
      std::cout << kHelp;
      return 0;
    } else if (a == "--list") {
      list = true;
    } else if (a == "--seed") {
      auto v = value(a);
      std::uint64_t s;
      if (!v) return usage_error("--seed needs a number");
      if (!parse_seed(*v, s)) return usage_error("--seed takes a whole number from 0 to 2^64-1, not '" + std::string(*v) + "'");
      seed = s;
    } else if (a == "-o") {
      auto v = value(a);
      if (!v) return usage_error("-o needs ATTR=VALUE");
      assignments.push_back(*v);
    } else if (a == "-i") {
      auto v = value(a);
      if (!v) return usage_error("-i needs a file name");
      input_path = std::string(*v);
    } else if (a == "--") {
      if (k + 1 < args.size() && !operation_name && k + 2 == args.size()) {
        operation_name = args[k + 1];
        break;
      }
      return usage_error("expected one operation name after --");
    } else if (a.size() > 1 && a[0] == '-') {
      return usage_error("unknown flag '" + std::string(a) + "' (see --help)");
    } else if (!operation_name) {
      operation_name = a;
    } else {
      return usage_error("only one operation may be given (got '" + std::string(*operation_name) +
                         "' and '" + std::string(a) + "'); quote names with spaces");
    }
  }

  if (list) {
    if (operation_name || !assignments.empty() || input_path)
      return usage_error("--list takes no other arguments");
    std::string out;
    for (const auto& category : gw::categories())
      for (const auto& op : category.operations) {
        out.append(category.key).append("\t").append(op.name).append("\n");
      }
    write_all(out);
    return 0;
  }
  if (!operation_name) return usage_error("no operation given (see --help, or --list for the names)");

  const gw::Operation* op = gw::find_operation(*operation_name);
  if (!op) {
    return usage_error("unknown operation '" + std::string(*operation_name) + "'; did you mean '" +
                       nearest_operation(*operation_name) + "'?");
  }

  gw::OptionValues values = gw::initial_option_values(*op);
  for (auto assignment : assignments) {
    std::string error;
    if (!apply_option(*op, assignment, values, error)) return usage_error(error);
  }

  std::string error;
  auto bytes = read_input(input_path, error);
  if (!bytes) return usage_error(error);
  std::string input = gw::decode_utf8_or_latin1(std::move(*bytes));

  if (seed) gw::seed_random_generator(*seed);
  gw::CycleResult result = gw::run_cycle(*op, values, input);
  input.clear();
  input.shrink_to_fit();
  write_external(result.output);
  std::cerr << gw::to_external_utf8(result.status) << "\n";
  return result.failed ? 1 : 0;
}
