// The message text library: the system's message texts by number, as servers (error
// descriptions) and screens (message boxes) load them.
//
// The catalogue is platform/resource/messages.tsv, compiled into the library:
//
//   # a comment                  lines starting with # and empty lines are ignored
//   815<TAB>text of message 815  number (decimal, 1 or more), one TAB, the text (UTF-8)
//
// In a text "\n" stands for a line break, "\t" for a tab and "\\" for a backslash; any other
// backslash stays as it is. A number appears once. Texts are messages, never format strings:
// a caller that fills a text in uses its own fixed format.
//
// Callers ask as the Windows library was asked: the length first, then the text into a buffer of
// a given size (in UTF-16 units, the terminator included); or simply MessageText.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/HResult.h"

namespace nvoresource {

// No message of that number (HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND)).
constexpr com::HRESULT kMessageNotFound = com::MakeHResult(0x80070716);

// The length of message `number` in UTF-16 units without a terminator; kMessageNotFound (length
// 0) for an unknown number.
com::HRESULT MessageTextLength(int32_t number, int32_t& length);

// The text of message `number`, as much of it as a buffer of `capacity` UTF-16 units holds with
// its terminator (never splitting a surrogate pair): S_OK for the whole text, S_FALSE when it was
// cut; kMessageNotFound (text "") for an unknown number; E_INVALIDARG when capacity < 1.
com::HRESULT LoadMessageText(int32_t number, int32_t capacity, std::string& text);

// The whole text of message `number`; "" for an unknown number.
std::string MessageText(int32_t number);

// The catalogue file parsed: the messages by number, and a description of each line that does
// not follow the format (those lines are left out of the messages).
struct ParsedCatalogue {
  std::map<int32_t, std::string> messages;
  std::vector<std::string> errors;
};
ParsedCatalogue ParseMessageCatalogue(std::string_view fileText);

// The text of the catalogue compiled into the library.
std::string_view ShippedCatalogueText();

}  // namespace nvoresource
