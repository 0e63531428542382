// The general data file the print engine writes for output kind kFileOutput (ExportInterfaces.h):
// one line a body row of the image, its fields in order, CR LF after each line.
//
//   form 0 comma: fields joined by ","; a field holding a comma, a double quote or a line break
//          is quoted
//   form 1 quoted comma: every field quoted, joined by ","
//   form 2 tab: fields joined by TAB; a field holding a tab, a double quote or a line break is
//          quoted
//   form 3 fixed width: each field padded with blanks to its width in CP932 bytes; a field wider
//          than its width is refused (never cut)
// Quoting doubles the double quotes inside. Character codes: 1 UTF-8 with a byte-order mark,
// 2 UTF-16LE with a byte-order mark, any other CP932.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace components {

class GeneralDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The line of `fields` (UTF-8), without its line end. `widths` are needed for form 3 only (a
// field without a width is refused there). Throws GeneralDataError.
std::string FormatGeneralDataLine(const std::vector<std::string>& fields, int32_t form,
                                  const std::vector<int32_t>& widths);

// `text` (UTF-8 lines each ending in CR LF) in the file's character code, with its byte-order
// mark. Throws GeneralDataError for a character CP932 cannot hold.
std::string EncodeGeneralData(const std::string& text, int32_t charCode);

// Writes `bytes` to `path` whole or not at all (a temporary made new beside it, renamed over:
// win::NewFile), with the mode of the site's files. Throws GeneralDataError when the file cannot
// be written.
void WriteGeneralDataFile(const std::string& path, const std::string& bytes);

}  // namespace components
