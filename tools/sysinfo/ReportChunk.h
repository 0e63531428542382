// The collector's chunk: report text gathered section by section, in CP932, and written to the
// report file at the points the collector names. It holds at most kCapacity - 1 bytes, as the
// original's 1 MiB chunk did; text beyond that is cut (at a character) and never written past
// the buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sysdoc {

class ReportFile;

// The size of the original's chunk and work buffer: every probe's text is cut to fit it.
constexpr size_t kWorkBufferBytes = 1048576;

class ReportChunk {
 public:
  static constexpr size_t kCapacity = kWorkBufferBytes;

  // Appends UTF-8 text, converted to CP932.
  void Append(std::string_view utf8);
  // Appends bytes that are already CP932 (a file copied as it stands).
  void AppendBytes(std::string_view cp932);
  // Replaces the chunk's text.
  void Assign(std::string_view utf8);
  void Clear() { bytes_.clear(); }

  // Writes the chunk's text up to its first zero byte to `file`, flushes, and empties the chunk.
  void WriteTo(ReportFile& file);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace sysdoc
