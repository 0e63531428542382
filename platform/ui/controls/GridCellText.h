// What a grid cell shows and what a clerk may type into it, by the cell's type and styles.
//
//   string  the value as text; typing is limited to the cell's limit in bytes of the Japanese
//           code page (in characters with CSEX_LIMITCOUNT_YOMIGANA); CSEX_MODE_NUMBER takes
//           digits only, CSEX_MODE_HANKAKU_ALL half-width characters only (and "※" with
//           CSEX_MODE_KOMEJIRUSHI); CSEX_FILLZERO fills a typed code of digits with leading
//           zeros to the limit.
//   money   a currency value with "," between thousands; number: the same without; both show
//           the decimals CSEX_DIGIT_n gives (CSEX_ADJUSTDIGIT_ZERO leaves trailing zeros out),
//           nothing for 0 with CS_NODRAWZERO; the limit counts the characters typed (digits
//           only with CSEX_LIMITCOUNT_ABS); CSEX_GEZERO refuses negative values; CSEX_CALC takes
//           a sum ("12*3+4"); an empty input is empty with CSEX_ALLOWEMPTY and 0 otherwise.
//           Money is stored as VT_CY, a number as VT_I4 without decimals and VT_CY with them.
//   date    yyyymmdd as VT_I4, shown by the cell data's pattern when it holds one ("%Y/%m/%d"
//           otherwise); typed as the date field takes it (DateControl.h, Western form).
//   icon    an icon handle (VT_I4); not typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/ui/controls/GridLayout.h"

namespace ui {

struct GridCellFormat {
  GridCellType type = GridCellType::kString;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int32_t limit = 0;
  std::string cellData;
};

// The text a cell shows for `value`.
std::string CellDisplayText(const GridCellFormat& format, const com::Variant& value);
// The text the cell's editor starts with (numbers without separators).
std::string CellEditText(const GridCellFormat& format, const com::Variant& value);
// Full-width letters, digits and signs (what an input method sends) become their half-width
// forms in a cell that takes half-width input only (numbers, dates, codes of digits or
// half-width characters). True when `text` changed.
bool NarrowCellInput(const GridCellFormat& format, std::u16string& text);
// Whether `text` may stand in the editor while it is typed.
bool CellAcceptsPartial(const GridCellFormat& format, std::u16string_view text);
// The value a finished input stands for; nullopt (with the reason) when it is refused.
std::optional<com::Variant> CellValueOfInput(const GridCellFormat& format, std::string_view text,
                                             std::string* why);

}  // namespace ui
