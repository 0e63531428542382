#include "client/sales/FailureLog.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/com/Text.h"
#include "platform/win/Folders.h"

namespace j6360 {

namespace {

namespace fs = std::filesystem;

std::u16string Utf16(std::string_view text) {
  return com::text::ToUtf16(text);
}

std::u16string TimeLine(const win::LocalTime& now) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%02ld/%02ld/%02ld  %02ld:%02ld:%02ld\t",
                static_cast<long>(now.year), static_cast<long>(now.month),
                static_cast<long>(now.day), static_cast<long>(now.hour),
                static_cast<long>(now.minute), static_cast<long>(now.second));
  return Utf16(buffer);
}

std::string LittleEndianBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

}  // namespace

std::string FailureLogPath() {
  return win::JoinPath(win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO"), "J6360.log");
}

std::u16string FailureLogEntry(const win::LocalTime& now, std::string_view errorText,
                               const SalesSlip& slip, std::span<const RowCodes> codes,
                               bool showCosts) {
  std::u16string entry = u"[日付時間]\r\n";
  entry += TimeLine(now) + u"\r\n";
  entry += u"[エラー内容]\r\n";
  entry += Utf16(errorText) + u"\r\n";
  entry += u"[伝票内容]\r\n";
  AppendHeaderText(entry, &slip.header);
  for (int n = 0; n < SalesSlip::kLines && slip.lines[n].NDfNSmsmOldID > 0; ++n)
    AppendDetailLineText(entry, slip.lines[n],
                         static_cast<size_t>(n) < codes.size() ? codes[n] : RowCodes{}, showCosts);
  entry += u"\r\n";
  return entry;
}

bool AppendFailureLog(const std::string& path, std::u16string_view entry) {
  std::error_code error;
  const fs::path file(path);
  if (file.has_parent_path())
    fs::create_directories(file.parent_path(), error);
  const bool created = !fs::exists(file, error);
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (!out)
    return false;
  std::string bytes = created ? LittleEndianBytes(u"\uFEFF") : std::string();
  bytes += LittleEndianBytes(entry);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace j6360
