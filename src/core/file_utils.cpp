#include "core/file_utils.hpp"

namespace gw::file_utils {

Result read_text_file(std::string_view, std::string_view) { return {}; }
Result write_text_file(std::string_view, std::string_view, std::string_view) { return {}; }
bool is_text_file(std::string_view) { return false; }
std::optional<FileInfo> get_file_info(std::string_view) { return std::nullopt; }
std::string format_file_size(std::uint64_t) { return {}; }
Result validate_regex(std::string_view) { return {}; }
std::string sanitize_filename(std::string_view) { return {}; }
std::string get_available_filename(std::string_view base_path) { return std::string(base_path); }
std::string_view path_extension(std::string_view) { return {}; }
std::optional<std::string> replace_file_atomically(std::string_view, std::string_view) { return std::nullopt; }

}  // namespace gw::file_utils
