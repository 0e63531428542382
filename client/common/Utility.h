// CUtility: the text helpers of the screens: message texts by number from the message text
// library, filled with arguments or cut at their first line, and a date as Japanese text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/MessageFormat.h"

namespace nuvclient {

class CUtility {
 public:
  // Message `number` with its printf-style fields filled from `args` (MessageFormat.h), at most
  // 513 characters (UTF-16 units): a longer result is cut there, never written past.
  template <class... Args>
  static std::string LoadMessageFormat(int32_t number, const Args&... args) {
    const std::vector<MessageArg> list{ToMessageArg(args)...};
    return FormatLoadedMessage(number, list);
  }
  // Message `number` up to its first line break; "" for 0 or a number without a text.
  static std::string LoadMessageText(int32_t number);
  // Message `number` whole as one line for a status pane: its lines joined by a full-width
  // blank (a hint's second line says how to go on, as "［参照］ボタンまたはF8キーで…"); "" for 0
  // or a number without a text.
  static std::string LoadHintText(int32_t number);
  // The characters of `source` before its first "\n" written over the start of `destination`
  // (which keeps what lies beyond them).
  static void CopyFirstLine(std::string_view source, std::string& destination);
  // The date as "2024年4月1日" (flag 0) or in the era form "令和 6年4月1日" (any other flag),
  // by the tools library's date formatter; "" for no calendar day.
  static std::string FormatDateText(int16_t eraFlag, int32_t yyyymmdd);

  static constexpr size_t kFormatCapacity = 514;  // UTF-16 units with the terminator

 private:
  static std::string FormatLoadedMessage(int32_t number, const std::vector<MessageArg>& args);
};

}  // namespace nuvclient
