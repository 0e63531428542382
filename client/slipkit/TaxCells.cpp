/*
 * Gives a row's tax cells their background and a tax method its label; the row's parity picks both
 * the profile colour and the attribute it goes into, so the two choices must stay in step.
 */
#include "client/slipkit/TaxCells.h"

#include "client/common/NuvTbl2.h"
#include "platform/ui/UserProfile.h"

namespace slipkit {
namespace {

constexpr int32_t kAttrBackEven = 10;
constexpr int32_t kAttrBackOdd = 13;

}  // namespace

int32_t TaxCellColourNumber(int32_t row, bool highlighted) {
  return highlighted ? 36 : (row % 2 == 0 ? 7 : 8);
}

void ColourTaxCells(nuvclient::CNuvTbl2& grid, int32_t row, bool highlighted) {
  const com::Variant colour(
      static_cast<int32_t>(ui::UserProfile::Color(TaxCellColourNumber(row, highlighted))));
  // Row 5 without highlight puts colour 8 into attribute 13; highlighted, it puts 36 there.
  const int32_t attr = row % 2 == 0 ? kAttrBackEven : kAttrBackOdd;
  for (const char* key : {"ZEIKUBUN", "ZEI", "ZEIDUMMY", "ZEIDUMMY2"})
    grid.SetCellAttr(0, key, attr, row, colour);
}

const char* TaxMethodText(int32_t method) {
  switch (method) {
    case 0:
      return "免税";
    case 1:
      return "請求書一括";
    case 2:
      return "納品書毎";
    case 3:
      return "明細単位";
    default:
      return "";
  }
}

}  // namespace slipkit
