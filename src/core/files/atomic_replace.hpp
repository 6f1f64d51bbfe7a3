// Replacing a file's content so that it is never half written, and what
// may be replaced. Paths are UTF-8 texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw::file_utils {

// The path that `path` names once its symbolic links are followed (the file
// need not exist); nothing, with the reason in `reason`, when a link can't
// be read or the links go round.
std::optional<std::string> resolve_links(std::string path, std::string& reason);

// Replaces the content of `path` (or, for a symbolic link, of the file it
// leads to) with `bytes`, and the file stays what it was: its permissions,
// owner, group, extended attributes and ACL; with `owner_only`, for what
// only the user may read, it becomes the writing user's, readable and
// writable by them alone, whatever the target was. Returns the reason on failure,
// nothing on success; the old content then stays whole. Refuses a target
// that is not a regular file.
//
// The bytes go to a new file in the same directory, unnamed while it is
// written where the file system allows (else under a hidden temporary
// name), flushed to the disk, then renamed over the target: a process
// killed meanwhile leaves the old file and nothing else. A file with other
// hard links, or one whose owner or attributes a new file can't be given
// (someone else's file that we may write), is written in place instead,
// after a complete copy of its old content has been put beside it as
// "NAME.backup" (or the first free "NAME_1.backup" ...), which is removed
// once the new content is on the disk, and put back should the write fail
// or be stopped: a process killed while such a file is written leaves that
// copy.
//
// Publishes its progress to the current job; a stop before the new content
// takes the old one's place leaves the target as it was, removes what was
// made for it and throws gw::Cancelled.
std::optional<std::string> replace_file_atomically(std::string_view path, std::string_view bytes,
                                                   bool owner_only = false);

// Whether `path` (links followed) is a regular file not to be replaced
// without asking: one we may not write, or, since root passes every
// permission check and a rename needs none on the file, one whose mode
// gives no one the right to write it.
bool is_read_only(std::string_view path);

}  // namespace gw::file_utils
