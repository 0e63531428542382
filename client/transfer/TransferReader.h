// Reads the lines of an import file (the run's transfer copy) in its char code and hands them out
// as UTF-8.
//
// A line ends at LF, CR LF or a lone CR. Lines empty without their line ends are skipped (so
// CR CR LF is a line end and an empty line). A line holds at most kLineCapacity units (bytes for
// ANSI and UTF-8, UTF-16 units for UTF-16); a longer line is read whole, handed out as one line
// cut to the capacity and marked overlong. Bytes the char code cannot decode become U+FFFD, so
// every line handed out is valid UTF-8.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace transfer {

constexpr size_t kLineCapacity = 3199;

struct RawLine {
  std::string text;
  bool overlong = false;
  // A UTF-8 file: the first character of the line that is no UTF-8 (from 1), 0 for none; the
  // text holds U+FFFD in its place.
  int32_t invalidAt = 0;
};

class TransferReader {
 public:
  TransferReader() = default;
  TransferReader(const TransferReader&) = delete;
  TransferReader& operator=(const TransferReader&) = delete;

  // Opens the file for reading; false when it cannot be opened.
  bool Open(const std::string& path, int32_t charCode, bool bom);
  bool IsOpen() const { return file_.is_open(); }
  void Close();
  // Back to the first line (after the byte-order mark).
  void Rewind();
  // The next non-empty line, or none at the end of the file.
  std::optional<RawLine> Next();

 private:
  // The next unit, or -1 at the end of the file.
  int32_t GetUnit();
  int32_t PeekUnit();
  // The next byte, or -1 at the end of the file; the file is read a chunk at a time.
  int32_t GetByte();
  bool Refill();
  // The units of the next line of a file of one-byte units (ANSI, UTF-8) into `units`, as many
  // as fit, and how many it had; nullopt at the end of the file.
  std::optional<size_t> ReadByteLine(std::string& units);
  std::string Convert(const std::string& units) const;

  std::ifstream file_;
  int32_t charCode_ = 0;
  bool bom_ = false;
  // The unit PeekUnit read ahead.
  std::optional<int32_t> pending_;
  std::string chunk_;  // read from the file, from at_ on not handed out yet
  size_t at_ = 0;
};

}  // namespace transfer
