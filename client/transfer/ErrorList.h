// The error list of a check pass: a text file the user opens after the pass.
//
// UTF-16LE with the byte-order mark FF FE, one error a line, lines ending in CR LF. Each line's
// fields are padded on the right with blanks to their widths in single-byte units (a full-width
// character counts 2); a field already as wide or wider is written as it is:
//
//   field      content                                         width
//   line       the line number, from 1 in the check pass       11
//   slip       the line's slip key, or "？？？"; then one blank  16
//   item       the error's item position (0: the whole line)   5
//   name       the item's name                                 32
//   message    the message                                     -
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "client/transfer/HanyoItem.h"

namespace transfer {

class ErrorList {
 public:
  // The line of one error, without its line end (UTF-8).
  static std::string FormatLine(int32_t lineNumber, std::string_view slipKey,
                                const LineError& error);

  // Creates the file anew (an old one is emptied) and writes the byte-order mark.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_.is_open(); }
  void Close();
  // Writes one line per error; false when the file is not open or a write failed.
  bool Write(int32_t lineNumber, std::string_view slipKey, const LineErrors& errors);
  const std::string& path() const { return path_; }

 private:
  std::ofstream file_;
  std::string path_;
};

}  // namespace transfer
