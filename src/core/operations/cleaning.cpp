#include "core/operations/cleaning.hpp"

#include <algorithm>
#include <cstring>

#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::cleaning {

namespace {

// Copies the text without the code points that `drop` selects, in runs.
template <typename Drop>
std::string remove_code_points(std::string_view text, Drop drop) {
  std::string out;
  out.reserve(text.size());
  Pass pass(text.size());
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t block_end = std::min(text.size(), i + kCheckBlock);
    while (i < block_end) {
      const std::size_t at = i;
      const char32_t c = next_code_point(text, i);
      if (drop(c)) {
        out.append(text.substr(run, at - run));
        run = i;
      }
    }
    pass.at(i);
  }
  out.append(text.substr(run));
  return out;
}

bool is_ascii_word_char(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string remove_line_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  Pass pass(text.size());
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    for (char c : text.substr(i, kCheckBlock)) {
      if (c == '\n') out.push_back(' ');
      else if (c != '\r') out.push_back(c);
    }
    pass.at(i);
  }
  return out;
}

std::string remove_extra_spaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool gap = false;
  std::size_t word_start = 0;
  bool in_word = false;
  Pass pass(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t block_end = std::min(text.size(), i + kCheckBlock);
    while (i < block_end) {
      const std::size_t at = i;
      const bool space = is_space(next_code_point(text, i));
      if (space && in_word) {
        out.append(text.substr(word_start, at - word_start));
        in_word = false;
        gap = true;
      } else if (!space && !in_word) {
        if (gap && !out.empty()) out.push_back(' ');
        in_word = true;
        word_start = at;
      }
    }
    pass.at(i);
  }
  if (in_word) out.append(text.substr(word_start));
  return out;
}

std::string normalize_whitespace(std::string_view text) { return remove_extra_spaces(text); }

std::string trim_lines(std::string_view text, std::string_view mode) {
  std::string_view (*trim)(std::string_view) = strip_ws;
  if (mode == "left") trim = lstrip_ws;
  else if (mode == "right") trim = rstrip_ws;
  std::string out;
  out.reserve(text.size());
  map_lines_into(out, text, [&](std::string_view line) {
    out.append(trim(line));
  });
  return out;
}

std::string remove_punctuation(std::string_view text) {
  return remove_code_points(text, [](char32_t c) {
    if (c < 0x80) return !(is_ascii_word_char(c) || is_space(c));
    return !(is_space(c) || unicode::is_word_char(c));
  });
}

std::string remove_non_ascii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  Pass pass(text.size());
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    for (char c : text.substr(i, kCheckBlock))
      if (static_cast<unsigned char>(c) < 0x80) out.push_back(c);
    pass.at(i);
  }
  return out;
}

std::string remove_numbers(std::string_view text) {
  return remove_code_points(text, [](char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    return unicode::decimal_digit_value(c) >= 0;
  });
}

// Removes every match of <[^>]+>, leftmost first, without overlap.
std::string strip_html_tags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0, from = 0;
  Pass pass(text.size());
  while (true) {
    pass.at(from);
    const std::size_t open = text.find('<', from);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;  // no later "<" can match either
    if (close == open + 1) {                     // "<>": at least one character must stand between
      from = open + 1;
      continue;
    }
    out.append(text.substr(copied, open - copied));
    copied = from = close + 1;
  }
  out.append(text.substr(copied));
  return out;
}

std::string run_remove_line_breaks(std::string_view input, const Options&) {
  return remove_line_breaks(input);
}
std::string run_remove_extra_spaces(std::string_view input, const Options&) {
  return remove_extra_spaces(input);
}
std::string run_trim_lines(std::string_view input, const Options& o) {
  return trim_lines(input, o.text_or("trim_mode", "both"));
}
std::string run_remove_punctuation(std::string_view input, const Options&) {
  return remove_punctuation(input);
}
std::string run_remove_non_ascii(std::string_view input, const Options&) {
  return remove_non_ascii(input);
}
std::string run_remove_numbers(std::string_view input, const Options&) {
  return remove_numbers(input);
}
std::string run_strip_html_tags(std::string_view input, const Options&) {
  return strip_html_tags(input);
}
std::string run_normalize_whitespace(std::string_view input, const Options&) {
  return normalize_whitespace(input);
}

}  // namespace gw::cleaning
