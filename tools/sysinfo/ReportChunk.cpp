#include "tools/sysinfo/ReportChunk.h"

#include "tools/sysinfo/ReportFile.h"
#include "tools/sysinfo/ReportText.h"

namespace sysdoc {

void ReportChunk::Append(std::string_view utf8) {
  AppendBytes(ToReportBytes(utf8));
}

void ReportChunk::AppendBytes(std::string_view cp932) {
  const size_t room = kCapacity - 1 - bytes_.size();
  bytes_ += CutCp932(cp932, room);
}

void ReportChunk::Assign(std::string_view utf8) {
  bytes_.clear();
  Append(utf8);
}

void ReportChunk::WriteTo(ReportFile& file) {
  const size_t end = bytes_.find('\0');
  file.WriteAndFlush(std::string_view(bytes_).substr(0, end));
  bytes_.clear();
}

}  // namespace sysdoc
