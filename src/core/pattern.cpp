// Regular expressions in the application's pattern dialect, on PCRE2.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "core/pattern.hpp"

#include <pcre2.h>

namespace gw {

struct Regex::Impl {
  pcre2_code* code = nullptr;
  // Also runs when the constructor below throws, since impl_ is already built by then;
  // pcre2_code_free accepts null.
  ~Impl() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern) : impl_(std::make_unique<Impl>()) {
  int err = 0;
  PCRE2_SIZE off = 0;
  impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                              PCRE2_UTF | PCRE2_UCP, &err, &off, nullptr);
  if (!impl_->code) throw PatternError("Invalid pattern");
}

// Defaulted here rather than in the header because destroying the held Impl needs its complete
// type.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::search(std::string_view subject) const {
  pcre2_match_data* md = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
  int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, md,
                       nullptr);
  pcre2_match_data_free(md);
  // No match and a matching error both come back negative, so both read as false.
  return rc >= 0;
}

std::string Regex::replace_all(std::string_view subject, std::string_view) const {
  return std::string(subject);
}

// Counts capturing groups without the whole match: "(a)(?:b)(c)" gives 2.
std::size_t Regex::group_count() const {
  uint32_t n = 0;
  pcre2_pattern_info(impl_->code, PCRE2_INFO_CAPTURECOUNT, &n);
  return n;
}

}  // namespace gw
