// An operation's name is written in its own file only: nothing else in the
// sources picks an operation, or behaves differently for one, by its name;
// what sets an operation apart is a field of its definition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/operations/catalogue.hpp"

namespace {

namespace fs = std::filesystem;

// The text of a C++ source with its comments blanked out, string literals
// (raw ones too) and character literals kept as they are.
std::string without_comments(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    // The newline that ends a line comment is left for the next round, so the lines around it stay
    // separate.
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      // The search starts past the opening mark, so that its star cannot also close the comment.
      // One without an end runs to the end of the text.
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? s.size() : end + 2;
      // One space stands in for the comment, so the tokens on its two sides do not run together.
      out.push_back(' ');
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
      const std::size_t open = s.find('(', i + 2);
      // A raw literal ends at its own delimiter, not at the first quote: in R"x(a)x" the
      // parenthesis is at 3, the delimiter is x, and the end is )x".
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      const std::size_t stop = end == std::string::npos ? s.size() : end + close.size();
      out.append(s, i, stop - i);
      i = stop;
    } else if (c == '"' || c == '\'') {
      // A backslash takes the next character with it, so an escaped quote does not end the
      // literal. A newline does, which keeps a stray quote from swallowing the lines below.
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != c && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      // Without a closing quote j + 1 would lie past the end, hence the clamp.
      j = std::min(j + 1, s.size());
      out.append(s, i, j - i);
      i = j;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

std::vector<std::pair<fs::path, std::string>> sources() {
  std::vector<std::pair<fs::path, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(GLYPHWISE_SOURCE_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp" && extension != ".inc")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Paths are relative to the source root so that a file's folder can be compared with
    // core/operations and a category's key.
    files.emplace_back(fs::relative(entry.path(), GLYPHWISE_SOURCE_DIR), without_comments(text.str()));
  }
  return files;
}

TEST(OperationNames, TheCommentBlankerKeepsLiteralsAndDropsComments) {
  const struct {
    std::string source, kept;
  } cases[] = {
      {"a(\"Sort Lines\"); // \"Trim Lines\"\n", "a(\"Sort Lines\"); \n"},
      {"/* \"Sort Lines\" */x", " x"},
      {"f(\"http://x\") // y", "f(\"http://x\") "},
      {"f(\"a\\\"b\") // y", "f(\"a\\\"b\") "},
      {"c = '\"'; // \"Sort Lines\"", "c = '\"'; "},
      {"R\"(// kept \"x\")\" // gone", "R\"(// kept \"x\")\" "},
  };
  for (const auto& c : cases) EXPECT_EQ(without_comments(c.source), c.kept) << c.source;
}

TEST(OperationNames, EachIsWrittenInItsOwnFileAlone) {
  const auto files = sources();
  ASSERT_GT(files.size(), 68u) << "no sources under " << GLYPHWISE_SOURCE_DIR;
  for (const gw::Category& category : gw::categories()) {
    for (const gw::Operation& op : category.operations) {
      // The quotes are part of the search, so a name is not found inside a longer literal that
      // merely contains it.
      const std::string literal = "\"" + std::string(op.name) + "\"";
      std::vector<fs::path> naming;
      for (const auto& [path, text] : files)
        if (text.find(literal) != std::string::npos) naming.push_back(path);
      // This one is fatal because the next check reads naming.front(), which needs an element.
      ASSERT_EQ(naming.size(), 1u) << op.name << " is written in " << naming.size() << " files"
                                   << (naming.empty() ? "" : ", the first " + naming.front().string());
      EXPECT_EQ(naming.front().parent_path(), fs::path("core/operations") / category.key)
          << op.name << " is written in " << naming.front() << ", not in its category's folder";
    }
  }
}

}  // namespace
