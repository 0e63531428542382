/*
 * Turns a dpkg log into update records and formats records as text grouped by day. ParseDpkgLog
 * returns records in log order, so SortUpdates has to run before UpdateHistoryText, which groups
 * only neighbouring records of the same day. All three compare days as the number yyyymmdd, for
 * instance 20240501.
 */
#include "tools/sysinfo/UpdateHistory.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tools/sysinfo/ReportText.h"

namespace sysdoc {
namespace {

// The day and the indent of a continued line take this many characters.
constexpr size_t kDayWidth = 11;

// Pads short names to ten characters; longer ones are kept whole. A code other than 2 or 4 is
// shown as a number, 3 as "(3 )".
std::string Entry(const UpdateRecord& record) {
  std::string result;
  if (record.result == 2) {
    result = "成功";
  } else if (record.result == 4) {
    result = "失敗";
  } else {
    result = Printf("(%-2d)", record.result);
  }
  return Printf("%-10s %s", record.name.c_str(), result.c_str());
}

// The display width the line counts, as the original counted its ANSI bytes.
size_t Width(std::string_view text) {
  return ToReportBytes(text).size();
}

// Splits at runs of blanks, so no field is empty. The fields are views into the line and are valid
// only as long as its text.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos)
      break;
    const size_t end = std::min(line.find(' ', start), line.size());
    fields.push_back(line.substr(start, end - start));
    at = end;
  }
  return fields;
}

// Accepts digits only, no sign or blank. There is no overflow check; the callers here pass at most
// four digits. On failure the output may already be changed.
bool ParseNumber(std::string_view text, int32_t& out) {
  if (text.empty())
    return false;
  out = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

// "2024-05-01" and "10:00:00" into the record's date and time.
bool ParseStamp(std::string_view date, std::string_view time, UpdateRecord& record) {
  // The two length checks come first because they keep the substr positions below within the text.
  return date.size() == 10 && time.size() == 8 && ParseNumber(date.substr(0, 4), record.year) &&
         ParseNumber(date.substr(5, 2), record.month) &&
         ParseNumber(date.substr(8, 2), record.day) &&
         ParseNumber(time.substr(0, 2), record.hour) &&
         ParseNumber(time.substr(3, 2), record.minute) &&
         ParseNumber(time.substr(6, 2), record.second);
}

// "libc6:amd64" is the package libc6.
std::string_view PackageName(std::string_view field) {
  return field.substr(0, field.find(':'));
}

}  // namespace

void SortUpdates(std::vector<UpdateRecord>& records) {
  std::sort(records.begin(), records.end(), [](const UpdateRecord& a, const UpdateRecord& b) {
    if (a.Day() != b.Day())
      return a.Day() > b.Day();
    if (a.name != b.name)
      return a.name < b.name;
    // The time settles equal names, since std::sort does not keep the order of equal elements.
    return a.Time() < b.Time();
  });
}

std::string UpdateHistoryText(const std::vector<UpdateRecord>& records, size_t lineWidth) {
  if (records.empty())
    return "\tなし";
  std::string text;
  for (size_t i = 0; i < records.size();) {
    const UpdateRecord& first = records[i];
    text += "\t" + Printf("%04d/%02d/%02d", first.year, first.month, first.day) + " ";
    size_t lineLength = kDayWidth;
    size_t j = i;
    // The first record always matches its own day, so j moves past i and the outer loop advances.
    for (; j < records.size() && records[j].Day() == first.Day(); ++j) {
      const std::string entry = Entry(records[j]);
      // The 2 reserves room for a following ", ". At width 60 with entries 20 wide, the sums are
      // 33, 55 and 77, so the third entry starts a new line.
      if (lineWidth < Width(entry) + lineLength + 2) {
        text += "\r\n\t           ";
        lineLength = kDayWidth;
      }
      text += entry;
      lineLength += Width(entry);
      if (j + 1 < records.size() && records[j + 1].Day() == first.Day()) {
        text += ", ";
        lineLength += 2;
      }
    }
    text += "\r\n";
    i = j;
  }
  return text;
}

std::vector<UpdateRecord> ParseDpkgLog(std::string_view log, int32_t cutoff) {
  std::vector<UpdateRecord> records;
  // The records still waiting for their "installed" line, by package and version.
  std::map<std::pair<std::string, std::string>, std::vector<size_t>> waiting;
  size_t at = 0;
  while (at < log.size()) {
    const size_t end = std::min(log.find('\n', at), log.size());
    const std::vector<std::string_view> f = Fields(log.substr(at, end - at));
    at = end + 1;
    UpdateRecord record;
    if (f.size() < 5 || !ParseStamp(f[0], f[1], record))
      continue;
    if ((f[2] == "install" || f[2] == "upgrade") && f.size() >= 6) {
      if (record.Day() < cutoff)
        continue;
      const std::string package(PackageName(f[3]));
      const std::string version(f[5]);
      record.name = package + " " + version;
      // Counts as failed until a matching "installed" line turns it into 2.
      record.result = 4;
      // Stores the index, taken before the push, because pointers into the vector would break when
      // it grows.
      waiting[{package, version}].push_back(records.size());
      records.push_back(std::move(record));
    } else if (f[2] == "status" && f.size() >= 6 && f[3] == "installed") {
      const auto it = waiting.find({std::string(PackageName(f[4])), std::string(f[5])});
      if (it == waiting.end())
        continue;
      for (const size_t index : it->second)
        records[index].result = 2;
      // Once confirmed, the key is removed, so a later attempt at the same version needs its own
      // "installed" line.
      waiting.erase(it);
    }
  }
  return records;
}

}  // namespace sysdoc
