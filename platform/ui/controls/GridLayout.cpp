/*
 * Turns a CP932 layout text into a GridTableDef and checks single attribute values. A Parser walks
 * the text line by line, wants the table line first and then appends columns and cells to their
 * areas. Hit partners are collected on the way and looked up after the last line. Each cell
 * attribute passes through NormalizeCellAttr, which is public as well, so a value set later can be
 * held to the same rules. Errors in the parser end in Fail, which throws with the current line_.
 */
#include "platform/ui/controls/GridLayout.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "platform/com/Text.h"
#include "platform/ui/controls/GridStyles.h"

namespace ui {
namespace {

// Kind, id and type come before the attributes, so 3 + 9 fields reach attribute 8 (HEIGHT), and
// all 23 attributes make 26 fields. The error texts spell these numbers out and must change with
// them.
constexpr size_t kCellFieldsRequired = 12;  // up to HEIGHT
constexpr size_t kCellFields = 3 + kCellAttrCount;
constexpr size_t kTableFields = 7;
constexpr size_t kColumnFieldsRequired = 4;
constexpr size_t kColumnFields = 5;
// Exempt from the duplicate check and never entered in ids_, so it cannot serve as a hit partner.
constexpr std::string_view kFiller = "DUMMY";

// Carriage returns go too, which takes the CR of a CR LF ending off the last field. The result
// views the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The whole text must be the number: "12" gives 12, while "12a", "+12" and an empty text give
// nullopt, since from_chars takes no plus sign and the end check refuses a rest.
std::optional<int64_t> ParseInt(std::string_view text) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Fields of one line, trailing empty fields dropped.
std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  while (true) {
    const size_t tab = line.find('\t');
    fields.emplace_back(Trim(line.substr(0, tab)));
    if (tab == std::string_view::npos)
      break;
    line.remove_prefix(tab + 1);
  }
  // Empty fields between others keep their place: with | for TAB, "a||b|" gives "a", "" and "b".
  while (!fields.empty() && fields.back().empty())
    fields.pop_back();
  return fields;
}

class Parser {
 public:
  explicit Parser(std::string_view name) : name_(name) {}

  GridTableDef Parse(std::string_view text) {
    bool tableSeen = false;
    int32_t number = 0;
    // An empty text still takes one round, so line_ is 1 when the missing table line is reported.
    while (!text.empty() || number == 0) {
      ++number;
      // The raw bytes can be split before decoding because no CP932 trail byte is a line feed.
      // Decoding by line lets an error name its line.
      const size_t lf = text.find('\n');
      const std::string_view raw = text.substr(0, lf);
      text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
      line_ = number;
      std::string utf8;
      try {
        utf8 = com::text::FromCp932(raw);
      } catch (const com::text::TextError&) {
        Fail("the text is not in the Japanese code page");
      }
      const std::vector<std::string> fields = SplitFields(utf8);
      if (fields.empty() || fields.front().starts_with("//"))
        continue;
      if (!tableSeen) {
        TableLine(fields);
        tableSeen = true;
      } else {
        RowLine(fields);
      }
    }
    if (!tableSeen)
      Fail("there is no table line");
    // All ids are known only now; a cell may name a partner that stands further down.
    CheckPartners();
    return std::move(table_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw GridLayoutError(name_ + " line " + std::to_string(line_) + ": " + what);
  }

  // The bounds are inclusive and must lie within int32_t, because the value is narrowed after the
  // check.
  int32_t Int(const std::string& field, const char* what, int64_t low, int64_t high) const {
    const auto value = ParseInt(field);
    if (!value || *value < low || *value > high)
      Fail(std::string(what) + " \"" + field + "\" is not a number from " + std::to_string(low) +
           " to " + std::to_string(high));
    return static_cast<int32_t>(*value);
  }

  SizeExpr Size(const std::string& field, const char* what, bool allowColumn) const {
    const auto size = SizeExpr::Parse(field, allowColumn);
    if (!size)
      Fail(std::string(what) + " \"" + field + "\" is not a size");
    return *size;
  }

  uint32_t Style(StyleKind kind, const std::string& field, const char* what) const {
    std::string unknown;
    const auto bits = ParseStyleKeywords(kind, field, &unknown);
    if (!bits)
      Fail(std::string("unknown ") + what + " keyword \"" + unknown + "\"");
    return *bits;
  }

  // Trailing empty fields are already dropped, so a line with an empty footer height has at most 6
  // fields and is refused; a height of nothing is written "0".
  void TableLine(const std::vector<std::string>& f) {
    if (f.size() != kTableFields)
      Fail("the table line needs 7 fields, it has " + std::to_string(f.size()));
    table_.style = Style(StyleKind::kTable, f[0], "table style");
    table_.rowsShown = Int(f[1], "rows shown", 0, 10000);
    table_.lockedColumns = Int(f[2], "locked columns", 0, 100);
    table_.verticalScrollBar = Int(f[3], "scroll bar", 0, 1) == 1;
    table_.headerHeight = Size(f[4], "header height", false);
    table_.bodyHeight = Size(f[5], "body height", false);
    table_.footerHeight = Size(f[6], "footer height", false);
  }

  void RowLine(const std::vector<std::string>& f) {
    static const std::map<std::string_view, std::pair<GridArea, bool>> kKinds = {
        {"HEAD_COL", {kAreaHeader, true}}, {"BODY_COL", {kAreaBody, true}},
        {"FOOT_COL", {kAreaFooter, true}}, {"HEAD_CELL", {kAreaHeader, false}},
        {"BODY_CELL", {kAreaBody, false}}, {"FOOT_CELL", {kAreaFooter, false}},
    };
    const auto kind = kKinds.find(f[0]);
    if (kind == kKinds.end())
      Fail("unknown row kind \"" + f[0] + "\"");
    const auto [area, isColumn] = kind->second;
    if (isColumn) {
      ColumnLine(area, f);
    } else {
      CellLine(area, f);
    }
  }

  // A column or cell of this line with the id its second field gives; `what` names it when the
  // id is missing.
  template <class Def>
  Def Started(const std::vector<std::string>& f, std::string_view what) const {
    Def def;
    def.line = line_;
    // Both callers check the field count first, so the second field exists.
    def.id = f[1];
    if (def.id.empty())
      Fail("the " + std::string(what) + " has no id");
    return def;
  }

  // From here on cell lines of this area go to this column, even when lines of other areas come
  // between.
  void ColumnLine(GridArea area, const std::vector<std::string>& f) {
    if (f.size() < kColumnFieldsRequired || f.size() > kColumnFields)
      Fail("a column line needs 4 or 5 fields, it has " + std::to_string(f.size()));
    GridColumnDef column = Started<GridColumnDef>(f, "column");
    column.style = Int(f[2], "column style", 0, INT32_MAX);
    column.variable = Int(f[3], "variable column", 0, 1) == 1;
    if (f.size() > 4 && !f[4].empty()) {
      const SizeExpr width = Size(f[4], "column width", false);
      // A zero in any unit, such as "0W", leaves the width at nullopt, just like a missing field.
      if (width.numerator != 0)
        column.width = width;
    }
    table_.areas[area].push_back(std::move(column));
  }

  void CellLine(GridArea area, const std::vector<std::string>& f) {
    auto& columns = table_.areas[area];
    if (columns.empty())
      Fail("a cell line before any column line of its area");
    // An empty HEIGHT passes when a later field follows it and is stored as "0"; with nothing
    // after it at most 11 fields remain and the line is refused.
    if (f.size() < kCellFieldsRequired)
      Fail("a cell line needs at least 12 fields (up to HEIGHT), it has " +
           std::to_string(f.size()));
    if (f.size() > kCellFields)
      Fail("a cell line has at most 26 fields, it has " + std::to_string(f.size()));
    GridCellDef cell = Started<GridCellDef>(f, "cell");
    static const std::map<std::string_view, GridCellType> kTypes = {
        {"string", GridCellType::kString}, {"money", GridCellType::kMoney},
        {"number", GridCellType::kNumber}, {"date", GridCellType::kDate},
        {"icon", GridCellType::kIcon},
    };
    const auto type = kTypes.find(f[2]);
    if (type == kTypes.end())
      Fail("unknown cell type \"" + f[2] + "\"");
    cell.type = type->second;
    // Runs over all attributes, not just the fields present: a missing one is normalised as an
    // empty text, so a tab order becomes 0 and a colour "". GridModel reads attributes by stored
    // type and needs them all set.
    for (int32_t attr = 0; attr < kCellAttrCount; ++attr) {
      const size_t index = 3 + static_cast<size_t>(attr);
      const std::string field = index < f.size() ? f[index] : std::string();
      std::string why;
      const auto value = NormalizeCellAttr(attr, com::Variant(field), &why);
      if (!value)
        Fail("cell " + cell.id + ": " + why);
      cell.attrs[static_cast<size_t>(attr)] = *value;
    }
    auto& ids = ids_[area];
    // Each area has its own set, so a header cell and a body cell may share an id.
    if (cell.id != kFiller && !ids.insert(cell.id).second)
      Fail("the cell id " + cell.id + " is used twice in its area");
    if (const std::string& partner = cell.attrs[kAttrHitPartner].bstr(); !partner.empty())
      partners_.push_back({area, line_, partner});
    columns.back().cells.push_back(std::move(cell));
  }

  // Puts line_ back to the line of the cell, so that Fail names it and not the last line of the
  // text.
  void CheckPartners() {
    for (const Partner& p : partners_) {
      if (ids_[p.area].count(p.id) == 0) {
        line_ = p.line;
        Fail("the hit partner " + p.id + " is no cell of the area");
      }
    }
  }

  struct Partner {
    GridArea area;
    int32_t line;
    std::string id;
  };

  std::string name_;
  int32_t line_ = 0;
  GridTableDef table_;
  std::array<std::set<std::string>, kAreaCount> ids_;
  std::vector<Partner> partners_;
};

bool IsBorderWord(std::string_view s) {
  return s.empty() || s == "0" || s == "BS_NON";
}

}  // namespace

// Consumes the text from the front and accepts it only when nothing is left. Numerator and
// denominator are kept apart so that no precision is lost before Eval: "61*2/6W" gives 122, 6 and
// kCharWidth.
std::optional<SizeExpr> SizeExpr::Parse(std::string_view text, bool allowColumn) {
  text = Trim(text);
  SizeExpr size;
  // Only the bare letter counts: in "2C" the C is left over after the number, and the text is
  // refused.
  if (text == "C") {
    if (!allowColumn)
      return std::nullopt;
    size.unit = Unit::kColumn;
    size.numerator = 1;
    return size;
  }
  // number ('*' number)* ('/' number)?  then an optional unit, then an optional '/' number.
  const auto readNumber = [&text]() -> std::optional<int64_t> {
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
      ++n;
    if (n == 0 || n > 9)
      return std::nullopt;
    const auto value = ParseInt(text.substr(0, n));
    text.remove_prefix(n);
    return value;
  };
  // Starts at 1 so that a unit without a number counts once: "L" is one line height, "W/2" half a
  // character width.
  int64_t numerator = 1;
  int64_t denominator = 1;
  bool hasNumber = false;
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    hasNumber = true;
    numerator = *readNumber();
    while (!text.empty() && text.front() == '*') {
      text.remove_prefix(1);
      const auto factor = readNumber();
      if (!factor)
        return std::nullopt;
      numerator *= *factor;
    }
    if (!text.empty() && text.front() == '/') {
      text.remove_prefix(1);
      const auto divisor = readNumber();
      // Zero divisors are refused here and after the unit, so Eval does not divide by zero on a
      // parsed size.
      if (!divisor || *divisor == 0)
        return std::nullopt;
      denominator = *divisor;
    }
  }
  if (!text.empty() && (text.front() == 'W' || text.front() == 'L')) {
    size.unit = text.front() == 'W' ? Unit::kCharWidth : Unit::kLineHeight;
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '/') {
      text.remove_prefix(1);
      const auto divisor = readNumber();
      if (!divisor || *divisor == 0)
        return std::nullopt;
      // Both divisors count: "6/4W/2" is 6 over 8, which is 9 pixels at a character width of 12.
      denominator *= *divisor;
    }
  } else if (!hasNumber) {
    return std::nullopt;
  }
  if (!text.empty())
    return std::nullopt;
  size.numerator = numerator;
  size.denominator = denominator;
  return size;
}

// Multiplies before dividing, so only the end result is rounded, halves away from zero: "11W/2" at
// a character width of 13 is 143 / 2 = 71.5, which gives 72 pixels.
int32_t SizeExpr::Eval(int32_t charWidth, int32_t lineHeight, int32_t columnWidth) const {
  int64_t unit = 1;
  switch (this->unit) {
    case Unit::kPixels:
      unit = 1;
      break;
    case Unit::kCharWidth:
      unit = charWidth;
      break;
    case Unit::kLineHeight:
      unit = lineHeight;
      break;
    case Unit::kColumn:
      return columnWidth;
  }
  return static_cast<int32_t>(
      std::llround(static_cast<double>(numerator * unit) / static_cast<double>(denominator)));
}

namespace {

using Normalized = std::optional<com::Variant>;

// No value: `text` says why, when the caller asks.
Normalized Refuse(std::string* why, std::string text) {
  if (why != nullptr)
    *why = std::move(text);
  return std::nullopt;
}

// A limit or a tab order: a number of 0 or more; an empty text is 0.
Normalized NormalizeCount(int32_t attr, const com::Variant& value, const std::string* text,
                          std::string* why) {
  const char* name = attr == kAttrLimit ? "limit" : "tab order";
  if (text != nullptr) {
    if (text->empty())
      return com::Variant(int32_t{0});
    const auto n = ParseInt(*text);
    // ParseInt yields 64 bits, so 3000000000 parses and has to be stopped before the cast.
    if (!n || *n < 0 || *n > INT32_MAX)
      return Refuse(why, std::string(name) + " \"" + *text + "\" is not a number of 0 or more");
    return com::Variant(static_cast<int32_t>(*n));
  }
  com::Variant number;
  if (com::FAILED(value.ChangeType(com::VT_I4, number)) || number.i4() < 0)
    return Refuse(why, std::string(name) + " is not a number of 0 or more");
  return number;
}

// A style or an extended style: keywords, or the number of their bits.
Normalized NormalizeStyle(int32_t attr, const com::Variant& value, const std::string* text,
                          std::string* why) {
  if (text != nullptr) {
    std::string unknown;
    const auto bits = ParseStyleKeywords(attr == kAttrStyle ? StyleKind::kCell : StyleKind::kCellEx,
                                         *text, &unknown);
    if (!bits)
      return Refuse(why, std::string("unknown ") +
                             (attr == kAttrStyle ? "cell style" : "extended cell style") +
                             " keyword \"" + unknown + "\"");
    // The bits are stored signed; GridModel casts them back to uint32_t, so the top bit survives.
    return com::Variant(static_cast<int32_t>(*bits));
  }
  com::Variant number;
  if (com::FAILED(value.ChangeType(com::VT_I4, number)))
    return Refuse(why, "a style is keywords or a number");
  return number;
}

// A position or a size: an expression, or a number of pixels kept as its text.
Normalized NormalizeSize(int32_t attr, const com::Variant& value, const std::string* text,
                         std::string* why) {
  if (text == nullptr) {
    com::Variant number;
    if (com::FAILED(value.ChangeType(com::VT_I4, number)) || number.i4() < 0)
      return Refuse(why, "a size is an expression or a number of pixels");
    // Kept as text so that readers need only SizeExpr::Parse: 120 becomes "120", which reads back
    // as 120 pixels.
    return com::Variant(std::to_string(number.i4()));
  }
  if (text->empty())
    return com::Variant(std::string("0"));
  // The parsed result is only a check. The text is stored, and GridModel::Size parses it again
  // with the same rule for "C".
  if (!SizeExpr::Parse(*text, attr == kAttrWidth))
    return Refuse(why, "\"" + *text + "\" is not a size");
  return com::Variant(*text);
}

// A colour: a keyword, or an RGB value written by a screen.
Normalized NormalizeColor(const com::Variant& value, const std::string* text, std::string* why) {
  // A number stays a number, so a stored colour is either text or VT_I4 and a reader has to look
  // at the type.
  if (text == nullptr) {
    com::Variant number;
    if (com::FAILED(value.ChangeType(com::VT_I4, number)))
      return Refuse(why, "a colour is a keyword or an RGB value");
    return number;
  }
  if (!text->empty() && *text != "0" && !IsColorKeyword(*text))
    return Refuse(why, "unknown colour keyword \"" + *text + "\"");
  return com::Variant(*text);
}

// A text attribute; only the hit partner loses its blanks.
Normalized NormalizeText(int32_t attr, const com::Variant& value, const std::string* text,
                         std::string* why) {
  // The partner is compared as an id, where a blank would spoil the match. For the others
  // value.bstr() is the untrimmed text; fields from a layout were trimmed earlier.
  if (text != nullptr)
    return com::Variant(attr == kAttrHitPartner ? *text : value.bstr());
  com::Variant converted;
  if (com::FAILED(value.ChangeType(com::VT_BSTR, converted)))
    return Refuse(why, "the attribute is a text");
  return converted;
}

}  // namespace

std::optional<com::Variant> NormalizeCellAttr(int32_t attr, const com::Variant& value,
                                              std::string* why) {
  // The trimmed text of a text value; none for any other value.
  const std::optional<std::string> trimmed =
      value.vt() == com::VT_BSTR ? std::optional(std::string(Trim(value.bstr()))) : std::nullopt;
  // Points into trimmed, which outlives the calls below; null tells them the value is no text.
  const std::string* text = trimmed ? &*trimmed : nullptr;
  switch (attr) {
    case kAttrLimit:
    case kAttrTabOrder:
      return NormalizeCount(attr, value, text, why);
    case kAttrStyle:
    case kAttrExStyle:
      return NormalizeStyle(attr, value, text, why);
    case kAttrX:
    case kAttrY:
    case kAttrWidth:
    case kAttrHeight:
      return NormalizeSize(attr, value, text, why);
    case kAttrTextColor1:
    case kAttrBackColor1:
    case kAttrLineColor1:
    case kAttrTextColor2:
    case kAttrBackColor2:
    case kAttrLineColor2:
      return NormalizeColor(value, text, why);
    case kAttrLeftBorder:
    case kAttrTopBorder:
    case kAttrRightBorder:
    case kAttrBottomBorder:
      if (text == nullptr || !IsBorderWord(*text))
        return Refuse(why, "a border is BS_NON, 0 or empty");
      return com::Variant(*text);
    case kAttrHitPartner:
    case kAttrFixedText:
    case kAttrLockText:
    case kAttrCellData:
    case kAttrSampleText:
      return NormalizeText(attr, value, text, why);
    default:
      // Numbers outside the enumeration end here, so a returned value also shows that attr is a
      // valid index into GridCellAttrs.
      return Refuse(why, "there is no cell attribute " + std::to_string(attr));
  }
}

GridTableDef ParseGridLayout(std::string_view cp932Text, std::string_view resourceName) {
  return Parser(resourceName).Parse(cp932Text);
}

}  // namespace ui
