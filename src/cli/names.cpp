#include "cli/names.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace gw::cli {

namespace {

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
  for (const auto& category : categories())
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

}  // namespace

const Operation* find_operation_or_explain(std::string_view name, std::string& error) {
  if (const Operation* op = find_operation(name)) return op;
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

}  // namespace gw::cli
