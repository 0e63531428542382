#include "tools/sysinfo/FolderListing.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace sysdoc {
namespace {

namespace fs = std::filesystem;

// What must stay free when the listing goes on.
constexpr size_t kReserve = 260;
constexpr size_t kLastColumn = 65;
constexpr size_t kColumn = 8;

void Write(std::string& out, size_t& remaining, const std::string& text) {
  out += text;
  remaining = remaining > text.size() ? remaining - text.size() : 0;
}

}  // namespace

bool ListFolder(const std::string& folder, std::string& out, size_t& remaining, int depth) {
  if (depth == 0)
    out.clear();
  if (remaining < kReserve)
    return true;
  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::error_code kind;
    (entry.is_directory(kind) ? folders : files).push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  const std::string indent = "\t" + std::string(4 * static_cast<size_t>(depth), ' ');
  const size_t start = indent.size() - 1;  // the tab counts as nothing
  size_t column = start;
  for (size_t i = 0; i < files.size(); ++i) {
    std::string text;
    if (i == 0 || column > kLastColumn) {
      text = (i == 0 ? "" : "\r\n") + indent;
      column = start;
    } else {
      text = " ";
      ++column;
      while (column % kColumn != 0) {
        text += ' ';
        ++column;
      }
    }
    text += files[i];
    column += files[i].size();
    Write(out, remaining, text);
    if (remaining < kReserve) {
      Write(out, remaining, " ...");
      return true;
    }
  }
  if (!files.empty())
    Write(out, remaining, "\r\n");
  for (const std::string& name : folders) {
    if (remaining < kReserve)
      return true;
    Write(out, remaining, indent + name + "\\\r\n");
    ListFolder(folder + "/" + name, out, remaining, depth + 1);
  }
  return true;
}

}  // namespace sysdoc
