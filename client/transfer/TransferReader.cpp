/*
 * Reads a file as lines and hands out each non-empty one converted to UTF-8 by the file's
 * character code. Refill loads blocks of 64 KiB into chunk_, and at_ marks the next unread byte
 * for every reader. Byte-coded files go through ReadByteLine, which takes whole runs from the
 * block; UTF-16LE goes unit by unit through GetUnit and PeekUnit. On both paths CR, LF, CR LF or
 * the end of the file ends a line.
 */
#include "client/transfer/TransferReader.h"

#include <algorithm>

#include "client/transfer/HanyoText.h"
#include "platform/com/Text.h"

namespace transfer {

namespace {

constexpr int32_t kEnd = -1;
constexpr int32_t kCr = 0x0D;
constexpr int32_t kLf = 0x0A;

// Bytes A1 to DF are left out: in CP932 they are half-width katakana of one byte, and taking one
// as a lead would swallow the character after it.
bool IsCp932Lead(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// CP932 to UTF-8, one character at a time where the whole does not convert.
std::string FromCp932Lenient(const std::string& bytes) {
  try {
    return com::text::FromCp932(bytes);
  } catch (const com::text::TextError&) {
  }
  std::string out;
  for (size_t pos = 0; pos < bytes.size();) {
    // A lead byte with nothing after it is taken alone. A pair that does not convert is skipped
    // whole and gives one replacement character.
    const size_t size =
        IsCp932Lead(static_cast<unsigned char>(bytes[pos])) && pos + 1 < bytes.size() ? 2 : 1;
    try {
      out += com::text::FromCp932(bytes.substr(pos, size));
    } catch (const com::text::TextError&) {
      out += kReplacementCharacter;
    }
    pos += size;
  }
  return out;
}

// UTF-16LE units (two bytes each) to UTF-8; a lone surrogate becomes U+FFFD.
std::string FromUtf16LeLenient(const std::string& bytes) {
  try {
    return com::text::FromUtf16Le(bytes);
  } catch (const com::text::TextError&) {
  }
  std::u16string units;
  for (size_t pos = 0; pos + 1 < bytes.size(); pos += 2)
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[pos]) |
                                          (static_cast<unsigned char>(bytes[pos + 1]) << 8)));
  for (size_t i = 0; i < units.size(); ++i) {
    const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
    const bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
    // A matched pair is stepped over whole, so its low half is not tested alone: D83D DE00 stays,
    // while D83D 0041 becomes FFFD 0041.
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      units[i] = 0xFFFD;
    }
  }
  return com::text::FromUtf16(units);
}

}  // namespace

bool TransferReader::Open(const std::string& path, int32_t charCode, bool bom) {
  Close();
  charCode_ = charCode;
  bom_ = bom;
  file_.open(path, std::ios::binary);
  if (!file_.is_open())
    return false;
  Rewind();
  return true;
}

void TransferReader::Close() {
  if (file_.is_open())
    file_.close();
  file_.clear();
}

void TransferReader::Rewind() {
  if (!file_.is_open())
    return;
  // Must come before seekg: a read that met the end of the file leaves failbit set, and seekg does
  // not move while it is set. The block and the peeked unit go too, as they belong to the old
  // position.
  file_.clear();
  pending_.reset();
  chunk_.clear();
  at_ = 0;
  std::streamoff start = 0;
  // The byte order mark is stepped over, or it would become part of the first line.
  if (bom_ && (charCode_ == kCharCodeUtf16Le || charCode_ == kCharCodeUtf16Be))
    start = 2;
  if (bom_ && charCode_ == kCharCodeUtf8)
    start = 3;
  file_.seekg(start);
}

bool TransferReader::Refill() {
  constexpr size_t kChunk = 1 << 16;
  chunk_.resize(kChunk);
  file_.read(chunk_.data(), static_cast<std::streamsize>(kChunk));
  // The last read is short: 70000 bytes arrive as 65536 and then 4464. The next call gets none and
  // returns false.
  chunk_.resize(static_cast<size_t>(file_.gcount()));
  at_ = 0;
  return !chunk_.empty();
}

int32_t TransferReader::GetByte() {
  if (at_ == chunk_.size() && !Refill())
    return kEnd;
  return static_cast<unsigned char>(chunk_[at_++]);
}

int32_t TransferReader::GetUnit() {
  if (pending_) {
    const int32_t unit = *pending_;
    pending_.reset();
    return unit;
  }
  const int32_t first = GetByte();
  if (first == kEnd)
    return kEnd;
  if (charCode_ != kCharCodeUtf16Le)
    return first;
  const int32_t second = GetByte();
  if (second == kEnd)
    return 0xFFFD;  // a dangling byte at the end
  // Low byte first: 42 30 gives 0x3042.
  return first | (second << 8);
}

// Returns the line's full length although units takes at most kLineCapacity bytes, which lets Next
// detect an overlong line. Zero is an empty line, nullopt the end of the file with nothing read; a
// last line without a line end still counts.
std::optional<size_t> TransferReader::ReadByteLine(std::string& units) {
  size_t count = 0;
  for (;;) {
    if (at_ == chunk_.size() && !Refill())
      return count == 0 ? std::nullopt : std::optional<size_t>(count);
    // The bytes up to the line's end are taken together.
    const char* begin = chunk_.data() + at_;
    const char* end = chunk_.data() + chunk_.size();
    const char* stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
    const auto size = static_cast<size_t>(stop - begin);
    if (count < kLineCapacity)
      units.append(begin, std::min(size, kLineCapacity - count));
    count += size;
    at_ += size;
    if (stop == end)
      continue;
    ++at_;
    // The CR is tested before GetByte, because a refill overwrites the block that stop points
    // into. If the CR closed a block, the next byte is at 0 and at_ goes from 1 back to 0. At the
    // end of the file at_ is already 0 and must not be lowered.
    if (*stop == '\r' && GetByte() != kLf && at_ > 0)
      --at_;  // a lone CR: what follows it starts the next line
    return count;
  }
}

// Looks one unit ahead; the unit, which may be kEnd, stays in pending_ until GetUnit hands it out.
int32_t TransferReader::PeekUnit() {
  if (!pending_)
    pending_ = GetUnit();
  return *pending_;
}

std::optional<RawLine> TransferReader::Next() {
  if (!file_.is_open())
    return std::nullopt;
  for (;;) {
    std::string units;
    RawLine line;
    size_t count = 0;
    if (charCode_ != kCharCodeUtf16Le) {
      const std::optional<size_t> read = ReadByteLine(units);
      if (!read)
        return std::nullopt;
      if (*read == 0)
        continue;  // an empty line, however it ended
      line.overlong = *read > kLineCapacity;
      if (charCode_ == kCharCodeUtf8)
        line.invalidAt = FirstInvalidUtf8(units);
      line.text = Convert(units);
      return line;
    }
    int32_t unit = GetUnit();
    if (unit == kEnd)
      return std::nullopt;
    for (; unit != kEnd && unit != kLf; unit = GetUnit()) {
      if (unit == kCr) {
        // An LF is used up with its CR; any other unit stays pending and starts the next line.
        if (PeekUnit() == kLf)
          GetUnit();
        break;
      }
      // Units past the capacity are still read and counted, so the rest of a long line is not
      // taken for a new one. Exactly kLineCapacity units are not overlong; one more is.
      if (count < kLineCapacity) {
        if (charCode_ == kCharCodeUtf16Le) {
          units += static_cast<char>(unit & 0xFF);
          units += static_cast<char>(unit >> 8);
        } else {
          units += static_cast<char>(unit);
        }
      } else {
        line.overlong = true;
      }
      ++count;
    }
    if (count == 0)
      continue;  // an empty line, however it ended
    if (charCode_ == kCharCodeUtf8)
      line.invalidAt = FirstInvalidUtf8(units);
    line.text = Convert(units);
    return line;
  }
}

std::string TransferReader::Convert(const std::string& units) const {
  switch (charCode_) {
    case kCharCodeUtf16Le:
      return FromUtf16LeLenient(units);
    case kCharCodeUtf8:
      return ValidUtf8(units);
    default:
      return FromCp932Lenient(units);
  }
}

}  // namespace transfer
