/*
 * Turns recordset values into the texts and numbers a header shows, and resets the one-row grids
 * that show them. The column readers work on the recordset's current row and never move it, so the
 * caller positions it first. A missing value gives an empty text or 0 instead of an error.
 */
#include "client/slipkit/HeaderValues.h"

#include <span>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/tools/TextNormalizer.h"

namespace slipkit {

std::string ColumnText(const ado::Recordset& rows, std::string_view name) {
  // The column and the position are tested before the value is read; before the first or past the
  // last row there is no current row to read.
  if (rows.FieldIndex(name) < 0 || rows.IsEOF() || rows.IsBOF())
    return {};
  std::string result = nuvclient::ValueText(rows.GetValue(name));
  nuvtools::NormalizeInPlace(result, nuvtools::kNormalizeTrim);
  return result;
}

int32_t ColumnInt(const ado::Recordset& rows, std::string_view name) {
  if (rows.FieldIndex(name) < 0 || rows.IsEOF() || rows.IsBOF())
    return 0;
  const com::Variant value = rows.GetValue(name);
  com::Variant number;
  if (value.IsEmpty() || value.IsNull() || com::FAILED(value.ChangeType(com::VT_I4, number)))
    return 0;
  return number.ToI4();
}

std::string FitText(std::string_view text, size_t bytes) {
  std::string fitted;
  try {
    fitted = com::text::LeftCp932Bytes(text, bytes);
  } catch (const com::text::TextError&) {
    // A text the code page cannot hold is cut by characters.
    fitted = com::text::Left(text, bytes / 2);
  }
  return fitted == "0" ? std::string() : fitted;
}

void EmptyHeaderGrid(nuvclient::CNuvTbl2& grid) {
  // Going through zero rows drops the old row with its contents; KeepHeaderGridRow avoids this
  // step to preserve them.
  grid.put_RowCount(0);
  grid.put_RowCount(1);
}

void EmptyPartnerGrid(nuvclient::CNuvTbl2& grid, bool taxAndBilling) {
  EmptyHeaderGrid(grid);
  static constexpr const char* kCaptions[] = {"TEL", "FAX", "ZEIH", "SEIKYUH"};
  const std::span<const char* const> captions =
      taxAndBilling ? std::span(kCaptions) : std::span(kCaptions).first(2);
  // The layout's own captions would show in the empty cells: the partner brings its own.
  for (const char* caption : captions)
    grid.SetCellAttr(0, caption, ui::kAttrFixedText, -1, com::Variant(std::string()));
}

void KeepHeaderGridRow(nuvclient::CNuvTbl2& grid) {
  if (grid.get_RowCount() < 1)
    grid.put_RowCount(1);
}

bool NoRow(const ado::Recordset& rows) {
  // ADO may report a count of -1 when a cursor cannot count its rows, so standing at both ends at
  // once is also taken as empty.
  return rows.RecordCount() == 0 || (rows.IsBOF() && rows.IsEOF());
}

}  // namespace slipkit
