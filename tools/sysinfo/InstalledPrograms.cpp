#include "tools/sysinfo/InstalledPrograms.h"

#include <algorithm>

#include "tools/sysinfo/ReportText.h"

namespace sysdoc {

std::vector<ProgramRecord> MergePrograms(std::vector<ProgramRecord> records) {
  std::erase_if(records, [](const ProgramRecord& r) { return r.name.empty(); });
  std::sort(records.begin(), records.end(), [](const ProgramRecord& a, const ProgramRecord& b) {
    return a.name != b.name ? a.name < b.name : a.version < b.version;
  });
  std::vector<ProgramRecord> kept;
  for (ProgramRecord& record : records) {
    if (!kept.empty() && kept.back().name == record.name) {
      if (kept.back().version != record.version)
        kept.back().version += ", " + record.version;
      continue;
    }
    kept.push_back(std::move(record));
  }
  return kept;
}

std::string ProgramListText(const std::vector<ProgramRecord>& merged, std::string_view separator,
                            size_t capacity) {
  std::string text;
  size_t used = 0;
  const size_t separatorBytes = ToReportBytes(separator).size();
  for (const ProgramRecord& record : merged) {
    std::string line = record.name;
    if (!record.version.empty())
      line += " (" + record.version + ")";
    const size_t lineBytes = ToReportBytes(line).size();
    if (used + lineBytes + separatorBytes + 1 > capacity)
      break;
    text += line;
    text += separator;
    used += lineBytes + separatorBytes;
  }
  return text;
}

}  // namespace sysdoc
