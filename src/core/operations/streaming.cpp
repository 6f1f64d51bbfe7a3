#include "core/operations/streaming.hpp"

namespace gw {

std::string run_in_one_piece(PieceWork& work, std::string_view text) {
  PieceOutput out;
  work.take(text, out);
  work.finish(out);
  return std::move(out.text);
}

std::string run_whole(const Streaming& streaming, std::string_view input, const Options& options) {
  return run_in_one_piece(*streaming.start(options, WorkLimits{}), input);
}

std::string run_whole(const Streaming& streaming, std::string_view input) {
  static const OptionValues none;
  return run_whole(streaming, input, Options(none));
}

std::unique_ptr<PieceWork> unchanged_lines() {
  return lines_as_text([](std::string& out, std::string_view lines) { out.append(lines); });
}

}  // namespace gw
