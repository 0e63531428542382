/*
 * Fetches message texts by number and shapes them for the screens: filled with arguments, cut at
 * the first line or joined into one. LoadWhole does the fetching for all three and turns a failure
 * into "", so callers see no error.
 */
#include "client/common/Utility.h"

#include "platform/com/Text.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/tools/DateText.h"

namespace nuvclient {
namespace {

// The message library is asked as the screens ask it: the length first, then the text.
std::string LoadWhole(int32_t number) {
  int32_t length = 0;
  if (com::FAILED(nvoresource::MessageTextLength(number, length)) || length <= 0)
    return {};
  std::string text;
  // The extra unit leaves room for the terminator.
  if (com::FAILED(nvoresource::LoadMessageText(number, length + 1, text)))
    return {};
  return text;
}

}  // namespace

std::string CUtility::FormatLoadedMessage(int32_t number, const std::vector<MessageArg>& args) {
  const std::string filled = FillMessageFields(LoadWhole(number), args);
  // The screens' buffer holds 513 characters; a longer text is cut, not overrun.
  if (com::text::Utf16Length(filled) >= kFormatCapacity)
    return com::text::Left(filled, kFormatCapacity - 1);
  return filled;
}

std::string CUtility::LoadMessageText(int32_t number) {
  if (number == 0)
    return {};
  std::string text = LoadWhole(number);
  std::string first;
  // The destination starts empty, so nothing of it remains behind the copied line.
  CopyFirstLine(text, first);
  return first;
}

std::string CUtility::LoadHintText(int32_t number) {
  if (number == 0)
    return {};
  std::string text = LoadWhole(number);
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
    text.replace(at, 1, "\u3000");
    // The full-width blank takes three bytes in UTF-8; the search goes on behind it.
    at += 3;
  }
  return text;
}

// Grows the destination when needed but never shortens it: "xy\nz" written over "abcdef" gives
// "xycdef".
void CUtility::CopyFirstLine(std::string_view source, std::string& destination) {
  const std::string_view line = source.substr(0, source.find('\n'));
  if (destination.size() < line.size())
    destination.resize(line.size());
  destination.replace(0, line.size(), line);
}

std::string CUtility::FormatDateText(int16_t eraFlag, int32_t yyyymmdd) {
  return nuvtools::FormatDate(eraFlag == 0 ? "%Y年%M月%D日" : "%N %n年%M月%D日", yyyymmdd);
}

}  // namespace nuvclient
