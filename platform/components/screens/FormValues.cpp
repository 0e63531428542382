/*
 * Turns the parts of a form's text into printable pieces for the current header and body row.
 * PartsValue drops the parts whose tests fail, and AddPart fetches the value of the others through
 * FieldValue, then takes the form's name for it or formats it by kind in NumberText. TestsHold
 * reads its fields through the same FieldValue, so tests and print see the same record and row.
 * PartsText joins the pieces, while PartsSource names the fields without reading a value. No state
 * is kept here; whatever depends on the row comes in with FormRows.
 */
#include "platform/components/screens/FormValues.h"

#include <algorithm>
#include <cstdlib>

#include "platform/tools/DateText.h"
#include "platform/ui/controls/InputRules.h"

namespace components {
namespace {

bool Missing(const com::Variant& v) {
  return v.IsNull() || v.IsEmpty();
}

// The value as plain text, as the tests compare it: "1", "-1", "1000", "()".
std::string PlainText(const com::Variant& v) {
  if (Missing(v))
    return {};
  com::Variant text;
  // A value that has no text form yields "", so the tests treat it like a missing one.
  if (com::FAILED(v.ChangeType(com::VT_BSTR, text)))
    return {};
  std::string s = text.bstr();
  const auto first = s.find_first_not_of(' ');
  const auto last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// A text as the record holds it, without the blanks a fixed-width field pads it with (full-width
// ones too); the blanks in front are kept, they indent.
std::string Unpadded(std::string s) {
  static const std::string kWide = "\u3000";
  // Takes one blank off the end per round, because the two widths can be mixed. The full-width
  // blank is several bytes long and is compared and cut as a whole, so no other character is
  // split.
  while (true) {
    if (!s.empty() && s.back() == ' ') {
      s.pop_back();
    } else if (s.ends_with(kWide)) {
      s.resize(s.size() - kWide.size());
    } else {
      return s;
    }
  }
}

// The value as Currency, or nullopt when it does not convert; NumberText then prints the value
// through PrintedText instead of dropping it.
std::optional<com::Currency> Money(const com::Variant& v) {
  com::Variant cy;
  if (com::FAILED(v.ChangeType(com::VT_CY, cy)))
    return std::nullopt;
  return cy.cy();
}

// `decimals` decimals at least, more where the value has them.
std::string WithDecimals(com::Currency value, int32_t decimals) {
  std::string text = ui::input::FormatNumber(value, 4, true, false);
  const auto point = text.find('.');
  if (point == std::string::npos)
    return text;
  size_t keep = text.size();
  // Strips zeros from the end down to the wanted decimals. From "12.5000" with 2 decimals "12.50"
  // stays; "12.1250" keeps "12.125", since the 5 stops the loop. With 0 decimals "12.0000" shrinks
  // to "12." and the point goes too.
  while (keep > point + 1 + static_cast<size_t>(decimals) && text[keep - 1] == '0')
    --keep;
  if (keep == point + 1)
    --keep;  // no decimals: no point
  return text.substr(0, keep);
}

std::string NumberText(const TextPart& part, const com::Variant& v, const FormRows& rows) {
  switch (part.kind) {
    case ValueKind::kText:
      return v.vt() == com::VT_BSTR ? Unpadded(v.bstr()) : PrintedText(v);
    case ValueKind::kMoney:
    case ValueKind::kCount:
      if (const auto cy = Money(v))
        return ui::input::FormatNumber(*cy, 4, true, true);
      return PrintedText(v);
    case ValueKind::kQuantity: {
      int32_t decimals = part.decimals;
      if (part.decimalsField) {
        // The row's own count of decimals wins over the form's; a missing field leaves the form's
        // in force. The clamp keeps to the four decimals WithDecimals starts from: "7" counts as
        // 4, and a text that is no number as 0.
        if (const auto d = FieldValue(*part.decimalsField, rows); d && !Missing(*d))
          decimals = std::clamp(std::atoi(PlainText(*d).c_str()), 0, 4);
      }
      if (const auto cy = Money(v))
        return WithDecimals(*cy, decimals);
      return PrintedText(v);
    }
    case ValueKind::kPercent:
      // The field holds a fraction: 0.15 is multiplied to 15 before the sign is added.
      if (const auto cy = Money(v))
        return ui::input::FormatNumber(*cy * com::Currency::Int(100), 4, false, true) + "%";
      return PrintedText(v);
    case ValueKind::kNumber: {
      std::string text = PlainText(v);
      const bool negative = text.starts_with('-');
      std::string digits = negative ? text.substr(1) : text;
      // Pads whole numbers only, and behind the sign: with 6 digits 42 becomes "000042", with 3
      // digits -7 becomes "-007". A longer number is not cut, and a text such as "1.5" stays as it
      // is.
      if (part.digits > 0 && digits.find_first_not_of("0123456789") == std::string::npos &&
          digits.size() < static_cast<size_t>(part.digits)) {
        digits.insert(0, static_cast<size_t>(part.digits) - digits.size(), '0');
      }
      return (negative ? "-" : "") + digits;
    }
    case ValueKind::kDate: {
      const std::string digits = PlainText(v);
      // Zero stands for no date. The empty text makes AddPart leave out the prefix and suffix as
      // well.
      if (digits == "0")
        return {};
      com::Variant day;
      if (com::SUCCEEDED(v.ChangeType(com::VT_I4, day))) {
        if (std::string shown = nuvtools::FormatDate(part.format, day.i4()); !shown.empty())
          return shown;
      }
      return digits;  // no calendar day: the value as it is, never nothing
    }
  }
  return PrintedText(v);
}

// The pieces of one part: its prefix, its value (a number unless a text), its suffix.
void AddPart(const TextPart& part, const FormRows& rows, std::vector<TextSegment>& pieces) {
  if (!part.field) {
    pieces.push_back(TextSegment{part.text, false});
    return;
  }
  const std::optional<com::Variant> v = FieldValue(*part.field, rows);
  // Without a value the prefix and suffix go too, so a value set in brackets leaves no empty "()"
  // behind.
  if (!v || Missing(*v))
    return;
  std::string text;
  bool named = false;
  // Looked up by the trimmed text, so a padded "1 " finds the name for "1". A code named "" prints
  // nothing, which is how a form hides a value such as 0.
  if (const auto name = part.names.find(PlainText(*v)); name != part.names.end()) {
    text = name->second;  // a code the form names, also by nothing
    named = true;
  } else {
    text = NumberText(part, *v, rows);
  }
  if (text.empty())
    return;
  pieces.push_back(TextSegment{part.prefix, false});
  // The flag marks the piece as a number. A name from the form is words even when the field's kind
  // is numeric, so it does not count as one.
  pieces.push_back(TextSegment{text, !named && part.kind != ValueKind::kText});
  pieces.push_back(TextSegment{part.suffix, false});
}

}  // namespace

// nullopt means there is no such row or field, while an empty Variant means the field is there
// without a value; AddPart and TestsHold treat both as nothing.
std::optional<com::Variant> FieldValue(const FieldRef& field, const FormRows& rows) {
  using Record = FieldRef::Record;
  // Falls back to the page's number in the run as long as documentPage is not set.
  if (field.record == Record::kPage)
    return com::Variant(rows.page.documentPage > 0 ? rows.page.documentPage : rows.page.number);
  // An uncounted document gives an empty value instead of 0, so a part showing the page total is
  // left out.
  if (field.record == Record::kPages)
    return rows.page.documentPages > 0 ? com::Variant(rows.page.documentPages) : com::Variant();
  if (field.record == Record::kTitle)
    return com::Variant(rows.title);
  // kOwn follows the place being drawn: the body record inside the body, the header record
  // elsewhere.
  const bool body = field.record == Record::kBody || (field.record == Record::kOwn && rows.inBody);
  const PrintedRecord& record = body ? rows.page.bodyRecord : rows.page.headerRecord;
  const int32_t row = body ? rows.bodyRow : rows.headerRow;
  const int32_t index = record.Find(field.name);
  // The sign is tested before the cast, since a row of -1 would turn into a huge size_t.
  if (row < 0 || static_cast<size_t>(row) >= record.rows.size() || index < 0)
    return std::nullopt;
  return record.rows[static_cast<size_t>(row)][static_cast<size_t>(index)];
}

// All tests must hold, so an empty list holds. A missing value is compared as "": it passes kNotIn
// for "1" and "2", and passes kIn only when "" is among the values.
bool TestsHold(const FormTests& tests, const FormRows& rows) {
  for (const FormTest& test : tests) {
    const std::optional<com::Variant> v = FieldValue(test.field, rows);
    const std::string text = v ? PlainText(*v) : std::string();
    bool holds = false;
    switch (test.kind) {
      case FormTest::Kind::kPresent:
        holds = !text.empty();
        break;
      case FormTest::Kind::kAbsent:
        holds = text.empty();
        break;
      case FormTest::Kind::kIn:
      case FormTest::Kind::kNotIn: {
        const bool found =
            std::find(test.values.begin(), test.values.end(), text) != test.values.end();
        holds = found == (test.kind == FormTest::Kind::kIn);
        break;
      }
    }
    if (!holds)
      return false;
  }
  return true;
}

std::vector<TextSegment> PartsValue(const std::vector<TextPart>& parts, const FormRows& rows) {
  std::vector<TextSegment> pieces;
  for (const TextPart& part : parts) {
    if (TestsHold(part.when, rows))
      AddPart(part, rows, pieces);
  }
  // AddPart adds prefix and suffix even when they are empty; they are cleared here, so callers get
  // pieces with text only.
  std::erase_if(pieces, [](const TextSegment& s) { return s.text.empty(); });
  return pieces;
}

std::string PartsText(const std::vector<TextPart>& parts, const FormRows& rows) {
  std::string text;
  for (const TextSegment& s : PartsValue(parts, rows))
    text += s.text;
  return text;
}

// Lists the fields whatever the tests of their parts say, as no row is at hand. Fixed texts are
// skipped and a field used twice appears twice, as in "body.QTY, @page, body.QTY".
std::string PartsSource(const std::vector<TextPart>& parts) {
  std::string source;
  for (const TextPart& part : parts) {
    if (!part.field)
      continue;
    if (!source.empty())
      source += ", ";
    switch (part.field->record) {
      case FieldRef::Record::kPage:
        source += "@page";
        break;
      case FieldRef::Record::kPages:
        source += "@pages";
        break;
      case FieldRef::Record::kTitle:
        source += "@title";
        break;
      case FieldRef::Record::kBody:
        source += "body." + part.field->name;
        break;
      case FieldRef::Record::kHeader:
        source += "header." + part.field->name;
        break;
      case FieldRef::Record::kOwn:
        // Written without a record, because whether it is the header's or the body's is settled
        // only when FieldValue gets a row.
        source += part.field->name;
        break;
    }
  }
  return source;
}

}  // namespace components
