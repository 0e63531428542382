/*
 * Composes the record of a failed slip as UTF-16 text and appends it to a log file as
 * little-endian bytes. FailureLogLines prepares multi-line text, FailureLogEntry frames it under
 * headings with time and error, and AppendFailureLog writes the result.
 */
#include "client/slipkit/FailureLog.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/com/Text.h"
#include "platform/win/Folders.h"
#include "platform/win/SiteFiles.h"

namespace slipkit {

namespace {

namespace fs = std::filesystem;

std::u16string TimeLine(const win::LocalTime& now) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%02ld/%02ld/%02ld  %02ld:%02ld:%02ld\t",
                static_cast<long>(now.year), static_cast<long>(now.month),
                static_cast<long>(now.day), static_cast<long>(now.hour),
                static_cast<long>(now.minute), static_cast<long>(now.second));
  return com::text::ToUtf16(buffer);
}

// Splits each unit by arithmetic, so the byte order does not depend on the machine: U+3042 becomes
// 42 30.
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

std::string FailureLogPath(std::string_view fileName) {
  return win::JoinPath(win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO"), std::string(fileName));
}

// slipText goes in unchanged, so its line ends must already be CR LF, as FailureLogLines makes
// them.
std::u16string FailureLogEntry(const win::LocalTime& now, std::string_view errorText,
                               std::u16string_view slipText) {
  std::u16string entry = u"[日付時間]\r\n";
  entry += TimeLine(now) + u"\r\n";
  entry += u"[エラー内容]\r\n";
  entry += com::text::ToUtf16(errorText) + u"\r\n";
  entry += u"[伝票内容]\r\n";
  entry += slipText;
  entry += u"\r\n";
  return entry;
}

std::u16string FailureLogLines(std::string_view lines) {
  std::string text;
  if (com::text::IsValidUtf8(lines)) {
    text = lines;
  } else {
    // Text that is not valid UTF-8 is kept as hex digits on one line: the bytes 82 A0 become 82A0.
    // Its own line breaks turn into digits as well, hence the newline added after the loop.
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : lines) {
      // The cast matters where char is signed: a byte from 0x80 up would otherwise give a negative
      // index.
      text += kHex[static_cast<unsigned char>(c) >> 4];
      text += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    text += '\n';
  }
  std::u16string out;
  for (const char16_t unit : com::text::ToUtf16(text)) {
    // Puts a CR before every LF, so the input is expected to end its lines with LF alone.
    if (unit == u'\n')
      out += u'\r';
    out += unit;
  }
  return out;
}

bool AppendFailureLog(const std::string& path, std::u16string_view entry, bool createFolder) {
  const fs::path file(path);
  // Every clerk of a group's site logs into the folder, whoever made it first.
  if (createFolder && file.has_parent_path()) {
    // A folder that cannot be made is answered as false, and nothing is written.
    try {
      win::MakeSiteFolders(file.parent_path().string());
    } catch (const std::system_error&) {
      return false;
    }
  }
  // The log holds whole slips with their costs: a file of the site's, never through a link.
  return win::AppendSiteFile(path, LittleEndianBytes(entry), LittleEndianBytes(u"\uFEFF"));
}

}  // namespace slipkit
