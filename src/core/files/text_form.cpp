/*
 * Turns what reading a file recorded about its encoding, byte-order mark and line ends into words
 * for the user and into the form for saving it again. Read and write forms share the same naming
 * helpers, so both are worded alike.
 */
#include "core/files/text_form.hpp"

#include <cstdio>

namespace gw::file_utils {

std::string_view line_end_name(LineEnd end) {
  switch (end) {
    case LineEnd::Lf: return "LF";
    case LineEnd::CrLf: return "CR LF";
    case LineEnd::Cr: return "CR";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

std::string encoding_with_bom(FileEncoding encoding, bool bom) {
  std::string name(codec::name(encoding));
  if (bom && codec::has_bom(encoding)) name += " with BOM";
  return name;
}

namespace {

constexpr std::string_view kDot = " \u00B7 ";

}  // namespace

std::optional<std::string_view> line_end_style(const TextForm& form) {
  // Each comparison adds 0 or 1: lf=5, crlf=2, cr=0 gives 2, hence "mixed".
  const int kinds = (form.lf > 0) + (form.crlf > 0) + (form.cr > 0);
  if (kinds == 0) return std::nullopt;
  if (kinds > 1) return "mixed";
  return line_end_name(dominant_line_end(form));
}

LineEnd dominant_line_end(const TextForm& form) {
  if (form.lf >= form.crlf && form.lf >= form.cr) return LineEnd::Lf;
  // LF has already lost to one of these: lf=1, crlf=4, cr=4 gives CR LF.
  return form.crlf >= form.cr ? LineEnd::CrLf : LineEnd::Cr;
}

std::string describe(const TextForm& form) {
  std::string text = encoding_with_bom(form.encoding, form.bom);
  if (const auto style = line_end_style(form)) {
    text.append(kDot).append(*style);
    // Must match the word line_end_style returns, or the suffix is lost.
    if (*style == "mixed") text += " line ends";
  }
  return text;
}

std::string describe(const TextForm::BadByte& bad) {
  char value[8];
  std::snprintf(value, sizeof value, "0x%02X", static_cast<unsigned>(bad.value));
  return "byte " + std::string(value) + " on line " + std::to_string(bad.line) + " (offset " +
         std::to_string(bad.offset) + ")";
}

std::optional<std::string> describe_not_utf8(const TextForm& form) {
  if (!form.not_utf8) return std::nullopt;
  std::string text = "Read as Latin-1: " + describe(*form.not_utf8) + " is not UTF-8";
  // For example, é (bytes C3 A9) shows as Ã©.
  if (form.has_utf8_sequences)
    text += "; the file's UTF-8 characters show as two or more characters each";
  return text;
}

// Mixed line ends are not restored: lf=2, crlf=5 is saved with CR LF throughout.
WriteForm keep_form(const TextForm& form) {
  return WriteForm{form.encoding, form.bom, dominant_line_end(form)};
}

std::string describe(const WriteForm& form) {
  return encoding_with_bom(form.encoding, form.bom).append(kDot).append(line_end_name(form.line_end));
}

}  // namespace gw::file_utils
