/*
 * Scores the catalogue's operations against typed words. search_operations adds up word_match
 * scores over name, keywords and category for each word, and drops an operation once a word finds
 * nothing. suggest_operations measures the edit distance to the whole name first and falls back on
 * word_match for names that are not close. Both walk the catalogue anew on each call, return
 * pointers to its operations, and sort stably, so equal matches stay in catalogue order.
 */
#include "core/operations/search.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace gw {

namespace {

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

std::vector<std::string> words_of(std::string_view text, std::size_t shortest = 1) {
  std::vector<std::string> words;
  std::string word;
  // The added space closes the last word, so nothing is left over after the loop.
  for (char ch : std::string(text) + " ") {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      continue;
    }
    if (word.size() >= shortest) words.push_back(word);
    word.clear();
  }
  return words;
}

// Edits from one to the other, a swap of two neighbours counting as one.
std::size_t slips(std::string_view a, std::string_view b) {
  // d[i][j] is the number of edits between the first i bytes of `a` and the first j of `b`.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      // From "sort" to "srot", d[3][3] is d[1][1] + 1 = 1 by the swap, where two replacements
      // would give 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

// `word` must come in lower case, as only `target` is lowered here.
int word_match(std::string_view word, std::string_view target) {
  const std::string lower = lower_ascii(target);
  // A later find can still start a word: "in" in "Line Info" is first met inside "line", then at
  // "info", for 90.
  for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
    const bool word_start = at == 0 || !std::isalnum(static_cast<unsigned char>(lower[at - 1]));
    if (word_start) return at == 0 ? 100 : 90;
  }
  if (lower.find(word) != std::string::npos) return 60;
  std::size_t i = 0;
  for (char ch : lower)
    if (i < word.size() && ch == word[i]) ++i;
  if (i == word.size()) return 30;
  if (word.size() >= 4)
    for (const std::string& w : words_of(lower))
      if (slips(word, w) <= 1) return 20;
  return 0;
}

std::vector<const Operation*> search_operations(std::string_view query) {
  std::vector<std::string> words;
  std::string word;
  for (char ch : query) {
    if (std::isspace(static_cast<unsigned char>(ch))) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has unspecified content; the next word needs an empty one.
      word.clear();
    } else {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  if (words.empty()) return {};
  std::vector<std::pair<int, const Operation*>> found;
  for (const Category& category : categories()) {
    for (const Operation& op : category.operations) {
      int total = 0;
      for (const std::string& w : words) {
        // The name counts most, then keywords, then the category.
        const int best = std::max({word_match(w, op.name) * 3, word_match(w, op.keywords) * 2,
                                   word_match(w, category.panel_title) + word_match(w, category.key)});
        if (best == 0) {
          total = 0;
          break;
        }
        // A word adds at most 300 (a name's start, times 3), so the 10000 for the exact name
        // outweighs up to 33 words.
        total += best;
      }
      // The name itself, typed whole, comes first.
      if (total > 0 && lower_ascii(op.name) == lower_ascii(query)) total += 10000;
      if (total > 0) found.emplace_back(total, &op);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const Operation*> out;
  for (const auto& [score, op] : found) out.push_back(op);
  return out;
}

std::vector<const Operation*> suggest_operations(std::string_view name) {
  const std::string wanted = lower_ascii(name);
  // Short words ("to", "by") join too many names to point at any.
  const std::vector<std::string> wanted_words = words_of(wanted, 3);
  // Names of up to 11 bytes may be 2 edits away, one of 16 bytes 4.
  const std::size_t near = std::max<std::size_t>(2, wanted.size() / 4);
  struct Match {
    std::size_t words;  // of the name's that match
    std::size_t distance;
    const Operation* op;
  };
  std::vector<Match> close, related;
  for (const Category& category : categories())
    for (const Operation& op : category.operations) {
      Match m{0, slips(wanted, lower_ascii(op.name)), &op};
      // Adds 0 or 1, so this counts matching words and not their scores.
      for (const std::string& w : wanted_words) m.words += word_match(w, op.name) > 0;
      if (m.distance <= near) {
        close.push_back(m);
      } else if (m.words > 0) {
        related.push_back(m);
      }
    }
  auto& found = close.empty() ? related : close;
  // In either list the count of matching words ranks first and the distance settles ties.
  std::stable_sort(found.begin(), found.end(), [](const Match& a, const Match& b) {
    return a.words != b.words ? a.words > b.words : a.distance < b.distance;
  });
  std::vector<const Operation*> out;
  for (std::size_t i = 0; i < found.size() && i < 3; ++i) out.push_back(found[i].op);
  return out;
}

}  // namespace gw
