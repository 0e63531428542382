/*
 * Turns cell values into text and typed text back into values, guided only by the cell's format;
 * nothing is kept between calls. Display and edit text start from the same value but differ for
 * numbers and dates, where the editor gets a plain form. Typed text is first narrowed, then tested
 * for what may stand in the editor, and only then parsed, rounded and stored by type. That order
 * matters, because the character tests know the half-width forms only.
 */
#include "platform/ui/controls/GridCellText.h"

#include "platform/com/Text.h"
#include "platform/tools/DateText.h"
#include "platform/ui/controls/DateInput.h"
#include "platform/ui/controls/GridStyles.h"
#include "platform/ui/controls/InputRules.h"

namespace ui {
namespace {

constexpr char16_t kKomejirushi = u'※';

bool IsNumeric(GridCellType type) {
  return type == GridCellType::kMoney || type == GridCellType::kNumber;
}

std::optional<com::Currency> NumberOf(const com::Variant& value) {
  // Empty and null are no number here, rather than 0, so such a cell shows nothing.
  if (value.IsEmpty() || value.IsNull())
    return std::nullopt;
  com::Variant cy;
  if (com::FAILED(value.ChangeType(com::VT_CY, cy)))
    return std::nullopt;
  return cy.cy();
}

std::string TextOf(const com::Variant& value) {
  com::Variant text;
  return com::FAILED(value.ChangeType(com::VT_BSTR, text)) ? std::string() : text.bstr();
}

std::string DateText(const GridCellFormat& format, const com::Variant& value) {
  com::Variant date;
  if (value.IsEmpty() || com::FAILED(value.ChangeType(com::VT_I4, date)) || date.i4() == 0)
    return {};
  const std::string& pattern = format.cellData;
  // Cell data without a "%" is not taken as a pattern, and the date field's own format is used.
  if (pattern.find('%') != std::string::npos)
    return nuvtools::FormatDate(pattern, date.i4());
  return FormatDateField(date.i4(), false);
}

int32_t CountedLength(const GridCellFormat& format, std::u16string_view text) {
  // Signs and points are free here: "-12.50" counts 4. A plain string counts code page bytes, so
  // "あ1" counts 3, but 2 with CSEX_LIMITCOUNT_YOMIGANA.
  if (IsNumeric(format.type) && (format.exStyle & CSEX_LIMITCOUNT_ABS)) {
    int32_t digits = 0;
    for (const char16_t c : text)
      digits += input::IsDigit(c) ? 1 : 0;
    return digits;
  }
  if (format.type == GridCellType::kString && (format.exStyle & CSEX_LIMITCOUNT_YOMIGANA) == 0) {
    try {
      return static_cast<int32_t>(com::text::Cp932Length(com::text::FromUtf16(text)));
    } catch (const com::text::TextError&) {
      return INT32_MAX;  // a character the code page cannot hold never fits
    }
  }
  return static_cast<int32_t>(text.size());
}

}  // namespace

std::string CellDisplayText(const GridCellFormat& format, const com::Variant& value) {
  switch (format.type) {
    case GridCellType::kString:
      if (value.IsEmpty() || value.IsNull())
        return {};
      if (value.vt() == com::VT_BSTR)
        return value.bstr();
      return TextOf(value);
    case GridCellType::kMoney:
    case GridCellType::kNumber: {
      const auto number = NumberOf(value);
      // Text that is no number is shown as it stands instead of vanishing.
      if (!number)
        return value.vt() == com::VT_BSTR ? value.bstr() : std::string();
      // Tested before rounding to the cell's decimals: 0.0001 has raw value 1 and does not count
      // as zero.
      if (number->raw() == 0 && (format.style & CS_NODRAWZERO))
        return {};
      return input::FormatNumber(*number, DecimalsOf(format.exStyle),
                                 format.type == GridCellType::kMoney,
                                 (format.exStyle & CSEX_ADJUSTDIGIT_ZERO) != 0);
    }
    case GridCellType::kDate:
      return DateText(format, value);
    case GridCellType::kIcon:
      return {};
  }
  return {};
}

std::string CellEditText(const GridCellFormat& format, const com::Variant& value) {
  if (IsNumeric(format.type)) {
    const auto number = NumberOf(value);
    if (!number)
      return {};
    // CS_NODRAWZERO is not looked at, so a zero the cell leaves blank does appear in the editor.
    // Trailing zeros are left out whatever the style.
    return input::FormatNumber(*number, DecimalsOf(format.exStyle), false, true);
  }
  if (format.type == GridCellType::kDate) {
    com::Variant date;
    if (value.IsEmpty() || com::FAILED(value.ChangeType(com::VT_I4, date)) || date.i4() == 0)
      return {};
    // The cell data's pattern serves display only; the editor starts with the date field's form.
    return FormatDateField(date.i4(), false);
  }
  return CellDisplayText(format, value);
}

bool NarrowCellInput(const GridCellFormat& format, std::u16string& text) {
  const bool halfWidthOnly = format.type != GridCellType::kString ||
                             (format.exStyle & (CSEX_MODE_NUMBER | CSEX_MODE_HANKAKU_ALL)) != 0;
  bool changed = halfWidthOnly && input::NarrowFullWidthAscii(text);
  // Comes after the narrowing, so a full-width comma that became "," goes too.
  if (IsNumeric(format.type) && text.find(u',') != std::u16string::npos) {
    // Numbers are typed without thousands separators; the ones an input method sends go.
    std::erase(text, u',');
    changed = true;
  }
  return changed;
}

bool CellAcceptsPartial(const GridCellFormat& format, std::u16string_view text) {
  // A limit of 0 or less means no limit, and then the code page check inside the count is skipped
  // as well.
  if (format.limit > 0 && CountedLength(format, text) > format.limit)
    return false;
  switch (format.type) {
    case GridCellType::kString:
      for (const char16_t c : text) {
        // Must come before the two tests below, which would refuse the mark.
        if ((format.exStyle & CSEX_MODE_KOMEJIRUSHI) && c == kKomejirushi)
          continue;
        if ((format.exStyle & CSEX_MODE_NUMBER) && !input::IsDigit(c))
          return false;
        if ((format.exStyle & CSEX_MODE_HANKAKU_ALL) && !input::IsHalfWidth(c))
          return false;
      }
      return true;
    case GridCellType::kMoney:
    case GridCellType::kNumber:
      // A sum is checked by its characters only, so "3-5" or an open bracket may stand while
      // typing. CSEX_GEZERO is applied to the result in CellValueOfInput, not here.
      if (format.exStyle & CSEX_CALC) {
        for (const char16_t c : text) {
          if (!input::IsDigit(c) &&
              std::u16string_view(u"+-*/()., ").find(c) == std::u16string_view::npos)
            return false;
        }
        return true;
      }
      if ((format.exStyle & CSEX_GEZERO) && !text.empty() && text.front() == u'-')
        return false;
      return input::IsPartialNumber(text, DecimalsOf(format.exStyle), 0);
    case GridCellType::kDate:
      // Only the characters are checked; whether they form a date is decided when the input is
      // finished.
      for (const char16_t c : text) {
        if (!input::IsDigit(c) && c != u'/' && c != u'-' && c != u'.')
          return false;
      }
      return true;
    case GridCellType::kIcon:
      return text.empty();
  }
  return false;
}

std::optional<com::Variant> CellValueOfInput(const GridCellFormat& format, std::string_view text,
                                             std::string* why) {
  const auto refuse = [why](const char* reason) -> std::optional<com::Variant> {
    if (why != nullptr)
      *why = reason;
    return std::nullopt;
  };
  std::u16string wide = com::text::ToUtf16(text);
  // Declared out here because `text` is a view and may point into it until the function returns.
  std::string narrowed;
  if (NarrowCellInput(format, wide)) {
    narrowed = com::text::FromUtf16(wide);
    text = narrowed;
  }
  // The typing rules are applied again to the whole text, so input that never passed through an
  // editor meets them too.
  if (!CellAcceptsPartial(format, wide))
    return refuse("the input does not fit the cell");
  switch (format.type) {
    case GridCellType::kString: {
      std::string value(text);
      const int32_t limit = format.limit;
      // With limit 6, "42" becomes "000042". An empty input stays empty, and since only ASCII
      // digits pass, bytes and characters are the same count.
      if ((format.exStyle & CSEX_FILLZERO) && limit > 0 && !value.empty() &&
          value.find_first_not_of("0123456789") == std::string::npos &&
          static_cast<int32_t>(value.size()) < limit)
        value.insert(0, static_cast<size_t>(limit) - value.size(), '0');
      return com::Variant(std::move(value));
    }
    case GridCellType::kMoney:
    case GridCellType::kNumber: {
      // A lone "-" is treated like an empty input.
      if (text.empty() || text == "-") {
        if (format.exStyle & CSEX_ALLOWEMPTY)
          return com::Variant();
        text = "0";
      }
      const auto number =
          (format.exStyle & CSEX_CALC) ? input::EvaluateSum(text) : input::ParseNumber(text);
      if (!number)
        return refuse("the input is no number");
      // Judged before rounding, so a sum of -0.004 is refused in a cell of two decimals, whatever
      // it would round to.
      if ((format.exStyle & CSEX_GEZERO) && number->raw() < 0)
        return refuse("the number may not be negative");
      com::Currency rounded;
      if (com::FAILED(com::Currency::Round(*number, DecimalsOf(format.exStyle), rounded)))
        return refuse("the number is out of range");
      // Whole numbers must fit 32 bits: 3000000000 is refused here, while a money cell goes on to
      // store it as currency.
      if (format.type == GridCellType::kNumber && DecimalsOf(format.exStyle) == 0) {
        int32_t whole = 0;
        if (com::FAILED(rounded.ToInt32(whole)))
          return refuse("the number is out of range");
        return com::Variant(whole);
      }
      return com::Variant(rounded);
    }
    case GridCellType::kDate: {
      const auto date = ParseDateInput(text, false, 0);
      if (!date)
        return refuse("the input is no date");
      // Date 0 is stored as an empty value, matching the display, which shows nothing for either.
      return *date == 0 ? com::Variant() : com::Variant(*date);
    }
    case GridCellType::kIcon:
      return refuse("an icon cell is not typed");
  }
  return refuse("unknown cell type");
}

}  // namespace ui
