/*
 * Turns the catalogue text compiled into the library into a map from number to text and answers
 * lookups from it. Lookups go through Find to Messages, where the first call parses the whole text
 * and later calls reuse the result. That path keeps the messages and drops the parser's error
 * list, so a malformed line shows up there as an unknown number.
 */
#include "platform/resource/MessageCatalogue.h"

#include <charconv>

#include "platform/com/Text.h"

namespace nvoresource {
namespace detail {
// A const at namespace scope has internal linkage by default; extern makes this name refer to the
// definition in another source file.
extern const std::string_view kShippedCatalogue;
}  // namespace detail

namespace {

// Works in one pass, so a produced character is never read as the start of another escape: two
// backslashes and an n give one backslash and an n. A lone backslash at the end is kept.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 'n' || next == 't' || next == '\\') {
        out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Parsed once, on first use; read-only afterwards, so any thread may ask.
const std::map<int32_t, std::string>& Messages() {
  static const std::map<int32_t, std::string> messages =
      ParseMessageCatalogue(detail::kShippedCatalogue).messages;
  return messages;
}

// The pointer refers into the static map, which never changes after parsing, so callers may read
// through it without a copy or a lock.
const std::string* Find(int32_t number) {
  const auto& messages = Messages();
  const auto it = messages.find(number);
  return it == messages.end() ? nullptr : &it->second;
}

}  // namespace

ParsedCatalogue ParseMessageCatalogue(std::string_view fileText) {
  ParsedCatalogue parsed;
  int lineNumber = 0;
  size_t start = 0;
  while (start < fileText.size()) {
    size_t end = fileText.find('\n', start);
    if (end == std::string_view::npos)
      end = fileText.size();
    std::string_view line = fileText.substr(start, end - start);
    start = end + 1;
    // Counted before comments and empty lines are skipped, so reported numbers match the file.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.empty() || line.front() == '#')
      continue;

    const std::string where = "line " + std::to_string(lineNumber);
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      parsed.errors.push_back(where + ": no TAB after the number");
      continue;
    }
    const std::string_view digits = line.substr(0, tab);
    int32_t number = 0;
    const auto [rest, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Comparing rest with the end refuses trailing characters such as "12a"; an empty or
    // overflowing number sets ec, and "0" or "-5" parses but fails the range test.
    if (ec != std::errc() || rest != digits.data() + digits.size() || number < 1) {
      parsed.errors.push_back(where + ": \"" + std::string(digits) + "\" is no message number");
      continue;
    }
    const std::string_view text = line.substr(tab + 1);
    if (!com::text::IsValidUtf8(text)) {
      parsed.errors.push_back(where + ": the text is not UTF-8");
      continue;
    }
    // emplace does not overwrite, so the first text of a repeated number stands.
    if (!parsed.messages.emplace(number, Unescape(text)).second)
      parsed.errors.push_back(where + ": message " + std::to_string(number) + " appears twice");
  }
  return parsed;
}

std::string_view ShippedCatalogueText() {
  return detail::kShippedCatalogue;
}

com::HRESULT MessageTextLength(int32_t number, int32_t& length) {
  const std::string* text = Find(number);
  if (text == nullptr) {
    length = 0;
    return kMessageNotFound;
  }
  length = static_cast<int32_t>(com::text::Utf16Length(*text));
  return com::S_OK;
}

com::HRESULT LoadMessageText(int32_t number, int32_t capacity, std::string& text) {
  if (capacity < 1)
    return com::E_INVALIDARG;
  const std::string* found = Find(number);
  if (found == nullptr) {
    text.clear();
    return kMessageNotFound;
  }
  // One unit is kept for the terminator: capacity 6 leaves room for 5, and capacity 1 cuts any
  // non-empty text to "" with S_FALSE.
  const size_t room = static_cast<size_t>(capacity) - 1;
  if (com::text::Utf16Length(*found) <= room) {
    text = *found;
    return com::S_OK;
  }
  text = com::text::Left(*found, room);
  return com::S_FALSE;
}

std::string MessageText(int32_t number) {
  const std::string* text = Find(number);
  return text == nullptr ? std::string() : *text;
}

}  // namespace nvoresource
