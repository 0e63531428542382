// A folder listed into report text: its files several to a line in columns of eight, then each
// subfolder as its name and a backslash, followed by its own listing, indented by four blanks a
// level:
//   "\ta.txt   bb.txt  readme.md\r\n"
//   "\tsub\\\r\n"
//   "\t    c.dat\r\n"
// The caller gives a budget of characters; the listing stops once fewer than 260 remain, with
// " ..." where it stops inside a line of files. Names are listed in name order.
#pragma once

#include <cstddef>
#include <string>

namespace sysdoc {

// Appends the listing of `folder` (emptying `out` first at depth 0), counting what it writes off
// `remaining`. A folder that cannot be read lists nothing. Always true.
bool ListFolder(const std::string& folder, std::string& out, size_t& remaining, int depth = 0);

}  // namespace sysdoc
