/*
 * Turns process entries into report lines in two steps. MergeProcesses sorts them so that like
 * entries stand together and folds each into the last one kept. ProcessLines prints entries in the
 * order given, adds a bracketed part only where there is something to tell, and stops at the byte
 * budget.
 */
#include "tools/sysinfo/ProcessText.h"

#include <algorithm>
#include <string_view>

#include "tools/sysinfo/ReportText.h"

namespace sysdoc {
namespace {

// Each part of a line is formatted into at most this many characters, as the original's.
constexpr size_t kPartCapacity = 1024;

// Folds only A to Z and compares other bytes as unsigned values, so the order does not depend on
// the locale. A prefix sorts first: "cron" before "crond".
int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto lower = [](char c) {
      return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    };
    if (lower(a[i]) != lower(b[i]))
      return lower(a[i]) < lower(b[i]) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string Part(const std::string& text) {
  return std::string(CutToCapacity(text, kPartCapacity));
}

}  // namespace

std::vector<ProcessEntry> MergeProcesses(std::vector<ProcessEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ProcessEntry& a, const ProcessEntry& b) {
                     const int byName = CompareNoCase(a.name, b.name);
                     if (byName != 0)
                       return byName < 0;
                     return CompareNoCase(a.services, b.services) < 0;
                   });
  std::vector<ProcessEntry> kept;
  for (ProcessEntry& entry : entries) {
    if (!kept.empty()) {
      ProcessEntry& last = kept.back();
      if (last.name == entry.name && last.bitness == entry.bitness &&
          last.session == entry.session && last.services.empty() && entry.services.empty()) {
        // Adds one for the entry, whatever its own count, so the input must be unmerged: three
        // equal entries give 3.
        ++last.count;
        continue;
      }
    }
    kept.push_back(std::move(entry));
  }
  return kept;
}

std::string ProcessLines(const std::vector<ProcessEntry>& entries, bool remote, size_t capacity,
                         size_t startLength) {
  std::string text;
  size_t length = startLength;
  for (const ProcessEntry& entry : entries) {
    std::string line = "\t" + Part(entry.name);
    if (remote && entry.session != -1)
      line += Part(Printf(" (セッションID: %d)", entry.session));
    if (!entry.bitness.empty())
      line += Part(" (" + entry.bitness + ")");
    if (entry.count > 1)
      line += Part(Printf(" (プロセス数: %d)", entry.count));
    if (!entry.services.empty())
      line += Part(" (サービス名: " + entry.services + ")");
    line += "\r\n";
    // Measured in report bytes, since a Japanese character has another length in UTF-8. The line
    // is added only after the check, so no line is cut in half.
    length += ToReportBytes(line).size();
    if (length >= capacity)
      break;
    text += line;
  }
  return text;
}

}  // namespace sysdoc
