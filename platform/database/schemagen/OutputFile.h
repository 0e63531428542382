// Writing a generated file so that an unchanged file keeps its time stamp: the build then
// recompiles only what includes a file whose text really changed.
#pragma once

#include <filesystem>
#include <string>

namespace schemagen {

// Writes `text` to `path` (making its folder) unless the file already holds exactly that text.
// Throws std::runtime_error naming the path when it cannot be written.
void WriteIfChanged(const std::filesystem::path& path, const std::string& text);

// A data file's comment as the text of a `//` comment: a trailing backslash would join the next
// line of code to the comment, so it is dropped.
std::string CommentText(std::string text);

// The first lines of every generated file.
std::string GeneratedBanner(const std::string& purpose);

}  // namespace schemagen
