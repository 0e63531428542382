/*
 * Pads the errors of a checked line into fixed columns and appends them to a UTF-16LE file, which
 * Open must create before Write has any effect.
 */
#include "client/transfer/ErrorList.h"

#include "client/transfer/HanyoText.h"
#include "client/transfer/ImportFormat.h"
#include "platform/com/Text.h"

namespace transfer {

namespace {

constexpr int32_t kLineWidth = 11;
constexpr int32_t kSlipWidth = 16;
constexpr int32_t kItemWidth = 5;
constexpr int32_t kNameWidth = 32;
constexpr std::string_view kNoSlip = "？？？";

std::string Padded(std::string_view text, int32_t width) {
  std::string out(text);
  const int32_t used = TextWidth(text);
  if (used < width)
    out.append(static_cast<size_t>(width - used), ' ');
  return out;
}

}  // namespace

std::string ErrorList::FormatLine(int32_t lineNumber, std::string_view slipKey,
                                  const LineError& error) {
  std::string line = Padded(std::to_string(lineNumber), kLineWidth);
  // The substitute for a missing key counts 6 units, so 10 blanks fill its 16; the separate blank
  // below still divides the columns when a key is 16 or wider.
  line += Padded(slipKey.empty() ? kNoSlip : slipKey, kSlipWidth);
  line += ' ';
  line += Padded(std::to_string(error.position), kItemWidth);
  line += Padded(error.name, kNameWidth);
  line += error.message;
  return line;
}

bool ErrorList::Open(const std::string& path) {
  Close();
  // Binary mode keeps the stream from expanding an LF byte to CR LF, which would shift the
  // two-byte units after it.
  file_.open(path, std::ios::binary | std::ios::trunc);
  if (!file_.is_open())
    return false;
  path_ = path;
  file_ << "\xFF\xFE";
  file_.flush();
  return file_.good();
}

void ErrorList::Close() {
  if (file_.is_open())
    file_.close();
  // Closing leaves the error bits of a failed open or write set, so they are dropped here for the
  // next use.
  file_.clear();
}

bool ErrorList::Write(int32_t lineNumber, std::string_view slipKey, const LineErrors& errors) {
  if (!file_.is_open())
    return false;
  for (const auto& error : errors)
    file_ << com::text::ToUtf16Le(ValidUtf8(FormatLine(lineNumber, slipKey, error)) + "\r\n",
                                  false);
  file_.flush();
  return file_.good();
}

}  // namespace transfer
