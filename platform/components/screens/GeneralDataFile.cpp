/*
 * Turns rows of text fields into the bytes of an export file, in steps that share no state: each
 * row is formatted, the joined text is encoded, and the bytes are written. The text must be
 * encoded in one call, because every call for a Unicode code puts a byte-order mark in front of
 * its result. Text that cannot be converted and files that cannot be written both leave here as
 * GeneralDataError, with a message to show the user.
 */
#include "platform/components/screens/GeneralDataFile.h"

#include <system_error>

#include "platform/com/Text.h"
#include "platform/win/NewFile.h"
#include "platform/win/SiteFiles.h"

namespace components {

namespace {

constexpr int32_t kQuotedComma = 1;
constexpr int32_t kTab = 2;
constexpr int32_t kFixedWidth = 3;
constexpr int32_t kUtf8 = 1;
constexpr int32_t kUtf16 = 2;

// The field a"b comes out as "a""b".
std::string Quoted(const std::string& field) {
  std::string out = "\"";
  for (const char c : field) {
    out += c;
    if (c == '"')
      out += '"';
  }
  return out + "\"";
}

// Counts CP932 bytes whatever code the file is later written in, so fixed width refuses a
// character outside CP932 even for a UTF-8 file.
size_t WidthOf(const std::string& field) {
  try {
    return com::text::Cp932Length(field);
  } catch (const com::text::TextError&) {
    throw GeneralDataError("「" + field + "」は Shift-JIS で表せない文字を含みます。");
  }
}

}  // namespace

std::string FormatGeneralDataLine(const std::vector<std::string>& fields, int32_t form,
                                  const std::vector<int32_t>& widths) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string& field = fields[i];
    if (form == kFixedWidth) {
      if (i >= widths.size())
        throw GeneralDataError("項目 " + std::to_string(i + 1) + " の桁数がありません。");
      const size_t width = WidthOf(field);
      if (width > static_cast<size_t>(widths[i]))
        throw GeneralDataError("項目 " + std::to_string(i + 1) + " の「" + field + "」は " +
                               std::to_string(widths[i]) + " 桁に収まりません。");
      // 商品 takes 4 bytes, so a width of 6 adds two blanks.
      line += field + std::string(static_cast<size_t>(widths[i]) - width, ' ');
      continue;
    }
    const char separator = form == kTab ? '\t' : ',';
    if (i > 0)
      line += separator;
    // Only the separator in use forces quotes: a comma inside a tab-separated field stays bare.
    const bool needsQuotes =
        form == kQuotedComma ||
        field.find_first_of(std::string("\"\r\n") + separator) != std::string::npos;
    line += needsQuotes ? Quoted(field) : field;
  }
  return line;
}

std::string EncodeGeneralData(const std::string& text, int32_t charCode) {
  if (charCode == kUtf8)
    return "\xEF\xBB\xBF" + text;
  if (charCode == kUtf16)
    return com::text::ToUtf16Le(text, true);
  try {
    return com::text::ToCp932(text);
  } catch (const com::text::TextError&) {
    throw GeneralDataError("Shift-JIS で表せない文字があるため、汎用データを作成できません。");
  }
}

void WriteGeneralDataFile(const std::string& path, const std::string& bytes) {
  // The folder may be one others write: the file is made new beside its name and renamed over
  // it, never written through a link planted there, and it is the clerk's (and the site's
  // group's, on a group's site).
  try {
    win::WriteNewFile(path, bytes, win::SiteFileMode());
  } catch (const std::system_error&) {
    throw GeneralDataError("汎用データ・ファイル " + path + " に書き込めません。");
  }
}

}  // namespace components
