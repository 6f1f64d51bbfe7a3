// The answers of `glyphwise-cli --complete INDEX WORD...`, which the bash
// completion asks, so that completion reads the same flag table and catalogue
// as the rest of the program and cannot fall behind them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace gw::cli {

// `index` and `words` as the shell holds them: the words of the command line
// with their quotes and backslashes, the command itself first, and `index`
// the word being completed (which may be one past the last). The answer is a
// first line "words", then the candidates one a line, quoted as the word
// being completed needs them; or the single line "files" where a file name
// is expected, which the shell completes itself.
std::string complete(std::string_view index, std::span<const std::string_view> words);

}  // namespace gw::cli
