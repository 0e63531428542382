#include "platform/com/Text.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

namespace com::text {
namespace {

// Messages are built from fixed formats; the arguments are numbers only.
template <typename... Args>
[[noreturn]] void Fail(const char* format, Args... args) {
  char message[128];
  std::snprintf(message, sizeof message, format, args...);
  throw TextError(message);
}

// UTF-8 and UTF-16 are coded here rather than through iconv: slicing and the width conversions
// walk code points anyway, and the walk can say where the input goes wrong.

// Decodes the code point at `pos` and moves past it. False, `pos` unchanged, when the bytes there
// are not well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
bool Decode(std::string_view s, size_t& pos, char32_t& c) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  size_t trail;
  char32_t least;
  if (lead < 0x80) {
    c = lead;
    ++pos;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    trail = 2, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3, c = lead & 0x07, least = 0x10000;
  } else {
    return false;
  }
  if (s.size() - pos <= trail) {
    return false;
  }
  for (size_t i = 1; i <= trail; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      return false;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return false;
  }
  pos += trail + 1;
  return true;
}

char32_t Next(std::string_view utf8, size_t& pos) {
  char32_t c;
  if (!Decode(utf8, pos, c)) {
    Fail("invalid UTF-8 at byte %zu", pos);
  }
  return c;
}

void RequireUtf8(std::string_view utf8) {
  for (size_t pos = 0; pos < utf8.size();) {
    Next(utf8, pos);
  }
}

void AppendUtf8(std::string& out, char32_t c) {
  auto put = [&](unsigned value) { out += static_cast<char>(value); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | c >> 6), put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | c >> 12), put(0x80 | (c >> 6 & 0x3F)), put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | c >> 18), put(0x80 | (c >> 12 & 0x3F)), put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

size_t Units(char32_t c) {
  return c >= 0x10000 ? 2 : 1;
}

// The characters whose UTF-16 units lie wholly inside [from, to).
std::string Slice(std::string_view utf8, size_t from, size_t to) {
  std::string out;
  size_t unit = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t begin = pos;
    const size_t width = Units(Next(utf8, pos));
    if (unit >= from && unit + width <= to) {
      out.append(utf8.substr(begin, pos - begin));
    }
    unit += width;
  }
  return out;
}

// One iconv conversion descriptor. A descriptor carries state and must not be shared between
// threads: each thread keeps one per direction (Of), put back to its initial state before each
// conversion, since opening one costs more than most conversions of a field's text.
class Iconv {
 public:
  struct Result {
    std::string out;
    size_t consumed = 0;  // input bytes converted
    int error = 0;        // 0 when all input was converted, else EILSEQ, EINVAL or E2BIG
  };

  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      Fail("iconv cannot convert between these encodings (errno %d)", errno);
    }
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // This thread's descriptor from UTF-8 to CP932, or (`toCp932` false) back.
  static Iconv& Of(bool toCp932) {
    if (toCp932) {
      thread_local Iconv to("CP932", "UTF-8");
      return to;
    }
    thread_local Iconv from("UTF-8", "CP932");
    return from;
  }

  // Converts `in` up to the first error. With a `limit` the output stops at the last whole
  // character that fits (E2BIG) instead of growing.
  Result Convert(std::string_view in, size_t limit = std::string::npos) {
    Result r;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // the initial state, whatever came before
    const bool grow = limit == std::string::npos;
    r.out.resize(grow ? in.size() * 2 + 8 : limit);
    char* inPtr = const_cast<char*>(in.data());  // iconv does not write through it
    size_t inLeft = in.size();
    size_t written = 0;
    while (inLeft > 0) {
      char* outPtr = r.out.data() + written;
      size_t outLeft = r.out.size() - written;
      const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      written = outPtr - r.out.data();
      if (rc != static_cast<size_t>(-1)) {
        break;
      }
      if (error == E2BIG && grow) {
        r.out.resize(r.out.size() * 2);
        continue;
      }
      r.error = error;
      break;
    }
    r.out.resize(written);
    r.consumed = in.size() - inLeft;
    return r;
  }

 private:
  iconv_t cd_;
};

Iconv::Result ConvertToCp932(std::string_view utf8, size_t limit = std::string::npos) {
  RequireUtf8(utf8);  // so that EILSEQ below can only mean a character CP932 lacks
  Iconv::Result r = Iconv::Of(true).Convert(utf8, limit);
  if (r.error == EILSEQ) {
    size_t pos = r.consumed;
    const char32_t c = Next(utf8, pos);
    Fail("U+%04X at byte %zu has no CP932 form", static_cast<unsigned>(c), r.consumed);
  }
  return r;
}

// Half-width katakana U+FF61..U+FF9F: each one's full-width form and the marks it joins. ﾜﾞ and
// ｦﾞ stay two characters: ヷ and ヺ have no CP932 form, ワ゛ and ヲ゛ do.
enum : uint8_t { kPlain = 0, kVoiced = 1, kSemiVoiced = 2, kBothMarks = 3 };
struct KanaForm {
  char16_t full;
  uint8_t marks;
};
constexpr char32_t kFirstHalfKana = 0xFF61, kLastHalfKana = 0xFF9F;
constexpr char32_t kVoicedMark = 0xFF9E, kSemiVoicedMark = 0xFF9F;
constexpr KanaForm kHalfKana[] = {
    {u'。', kPlain},     {u'「', kPlain},     {u'」', kPlain},     {u'、', kPlain},
    {u'・', kPlain},     {u'ヲ', kPlain},     {u'ァ', kPlain},     {u'ィ', kPlain},
    {u'ゥ', kPlain},     {u'ェ', kPlain},     {u'ォ', kPlain},     {u'ャ', kPlain},
    {u'ュ', kPlain},     {u'ョ', kPlain},     {u'ッ', kPlain},     {u'ー', kPlain},
    {u'ア', kPlain},     {u'イ', kPlain},     {u'ウ', kVoiced},    {u'エ', kPlain},
    {u'オ', kPlain},     {u'カ', kVoiced},    {u'キ', kVoiced},    {u'ク', kVoiced},
    {u'ケ', kVoiced},    {u'コ', kVoiced},    {u'サ', kVoiced},    {u'シ', kVoiced},
    {u'ス', kVoiced},    {u'セ', kVoiced},    {u'ソ', kVoiced},    {u'タ', kVoiced},
    {u'チ', kVoiced},    {u'ツ', kVoiced},    {u'テ', kVoiced},    {u'ト', kVoiced},
    {u'ナ', kPlain},     {u'ニ', kPlain},     {u'ヌ', kPlain},     {u'ネ', kPlain},
    {u'ノ', kPlain},     {u'ハ', kBothMarks}, {u'ヒ', kBothMarks}, {u'フ', kBothMarks},
    {u'ヘ', kBothMarks}, {u'ホ', kBothMarks}, {u'マ', kPlain},     {u'ミ', kPlain},
    {u'ム', kPlain},     {u'メ', kPlain},     {u'モ', kPlain},     {u'ヤ', kPlain},
    {u'ユ', kPlain},     {u'ヨ', kPlain},     {u'ラ', kPlain},     {u'リ', kPlain},
    {u'ル', kPlain},     {u'レ', kPlain},     {u'ロ', kPlain},     {u'ワ', kPlain},
    {u'ン', kPlain},     {u'゛', kPlain},     {u'゜', kPlain},
};
static_assert(std::size(kHalfKana) == kLastHalfKana - kFirstHalfKana + 1);

// ガ is カ + 1 and パ is ハ + 2 throughout; ヴ stands apart.
constexpr char16_t VoicedForm(char16_t full) {
  return full == u'ウ' ? u'ヴ' : full + 1;
}
constexpr char16_t SemiVoicedForm(char16_t full) {
  return full + 2;
}

// The reverse of kHalfKana over U+3000..U+30FF: a half-width character and the mark to follow it
// (0 for none); base 0 where there is no half-width form (ヮ, ヰ, ヵ, hiragana ...).
struct HalfForm {
  char16_t base = 0;
  char16_t mark = 0;
};
constexpr char32_t kFirstFullKana = 0x3000;
constexpr auto kFullKana = [] {
  std::array<HalfForm, 0x100> table{};
  for (size_t i = 0; i < std::size(kHalfKana); ++i) {
    const auto half = static_cast<char16_t>(kFirstHalfKana + i);
    const KanaForm form = kHalfKana[i];
    table[form.full - kFirstFullKana] = {half, 0};
    if (form.marks & kVoiced) {
      table[VoicedForm(form.full) - kFirstFullKana] = {half, kVoicedMark};
    }
    if (form.marks & kSemiVoiced) {
      table[SemiVoicedForm(form.full) - kFirstFullKana] = {half, kSemiVoicedMark};
    }
  }
  return table;
}();

constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kFirstAscii = 0x21, kLastAscii = 0x7E, kFullWidthOffset = 0xFF01 - 0x21;

std::string Widen(std::string_view utf8, bool kana, bool alnum) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = Next(utf8, pos);
    if (alnum && c == U' ') {
      c = kIdeographicSpace;
    } else if (alnum && c >= kFirstAscii && c <= kLastAscii) {
      c += kFullWidthOffset;
    } else if (kana && c >= kFirstHalfKana && c <= kLastHalfKana) {
      const KanaForm form = kHalfKana[c - kFirstHalfKana];
      size_t after = pos;
      const char32_t mark = pos < utf8.size() ? Next(utf8, after) : 0;
      c = form.full;
      if (mark == kVoicedMark && (form.marks & kVoiced)) {
        c = VoicedForm(form.full), pos = after;
      } else if (mark == kSemiVoicedMark && (form.marks & kSemiVoiced)) {
        c = SemiVoicedForm(form.full), pos = after;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string Narrow(std::string_view utf8, bool kana, bool alnum) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = Next(utf8, pos);
    if (alnum && c == kIdeographicSpace) {
      c = U' ';
    } else if (alnum && c >= kFirstAscii + kFullWidthOffset && c <= kLastAscii + kFullWidthOffset) {
      c -= kFullWidthOffset;
    } else if (kana && c >= kFirstFullKana && c < kFirstFullKana + kFullKana.size() &&
               kFullKana[c - kFirstFullKana].base != 0) {
      const HalfForm form = kFullKana[c - kFirstFullKana];
      c = form.base;
      if (form.mark != 0) {
        AppendUtf8(out, c);
        c = form.mark;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

bool IsValidUtf8(std::string_view utf8) {
  char32_t c;
  for (size_t pos = 0; pos < utf8.size();) {
    if (!Decode(utf8, pos, c)) {
      return false;
    }
  }
  return true;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = Next(utf8, pos);
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string out;
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      Fail("unpaired surrogate U+%04X at UTF-16 unit %zu", static_cast<unsigned>(c), i);
    }
    AppendUtf8(out, c);
  }
  return out;
}

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    units += Units(Next(utf8, pos));
  }
  return units;
}

std::string Left(std::string_view utf8, size_t units) {
  return Slice(utf8, 0, units);
}

std::string Mid(std::string_view utf8, size_t start, size_t units) {
  const size_t end = units > std::string::npos - start ? std::string::npos : start + units;
  return Slice(utf8, start, end);
}

std::string Right(std::string_view utf8, size_t units) {
  const size_t length = Utf16Length(utf8);
  return Slice(utf8, units >= length ? 0 : length - units, length);
}

std::string ToCp932(std::string_view utf8) {
  return ConvertToCp932(utf8).out;
}

std::string FromCp932(std::string_view cp932) {
  Iconv::Result r = Iconv::Of(false).Convert(cp932);
  if (r.error == EILSEQ) {
    Fail("invalid CP932 byte 0x%02X at byte %zu",
         static_cast<unsigned>(static_cast<unsigned char>(cp932[r.consumed])), r.consumed);
  }
  if (r.error == EINVAL) {
    Fail("incomplete CP932 character at byte %zu", r.consumed);
  }
  return std::move(r.out);
}

size_t Cp932Length(std::string_view utf8) {
  return ConvertToCp932(utf8).out.size();
}

std::string LeftCp932Bytes(std::string_view utf8, size_t bytes) {
  // The whole text must convert, so that whether a character past the cut is reported does not
  // depend on where the cut falls.
  if (Cp932Length(utf8) <= bytes) {
    return std::string(utf8);
  }
  // iconv stops short of a character whose bytes do not all fit.
  return std::string(utf8.substr(0, ConvertToCp932(utf8, bytes).consumed));
}

std::string ToUtf16Le(std::string_view utf8, bool withBom) {
  std::u16string units = ToUtf16(utf8);
  if (withBom) {
    units.insert(units.begin(), u'\uFEFF');
  }
  std::string out;
  out.reserve(units.size() * 2);
  for (char16_t unit : units) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  }
  return out;
}

std::string FromUtf16Le(std::string_view bytes) {
  if (bytes.size() % 2 != 0) {
    Fail("UTF-16LE text of odd length %zu bytes", bytes.size());
  }
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  std::u16string_view text = units;
  if (!text.empty() && text.front() == u'\uFEFF') {
    text.remove_prefix(1);
  }
  return FromUtf16(text);
}

std::string ToFullWidth(std::string_view utf8) {
  return Widen(utf8, true, true);
}
std::string ToHalfWidth(std::string_view utf8) {
  return Narrow(utf8, true, true);
}
std::string KanaToFullWidth(std::string_view utf8) {
  return Widen(utf8, true, false);
}
std::string KanaToHalfWidth(std::string_view utf8) {
  return Narrow(utf8, true, false);
}
std::string AlnumToFullWidth(std::string_view utf8) {
  return Widen(utf8, false, true);
}
std::string AlnumToHalfWidth(std::string_view utf8) {
  return Narrow(utf8, false, true);
}

std::string TrimRightBlanks(std::string_view utf8) {
  const size_t end = utf8.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : utf8.substr(0, end + 1));
}

}  // namespace com::text
