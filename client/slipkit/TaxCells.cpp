#include "client/slipkit/TaxCells.h"

#include <cstdio>

#include "client/common/NuvTbl2.h"
#include "platform/ui/UserProfile.h"

namespace slipkit {
namespace {

constexpr int32_t kAttrBackEven = 10;
constexpr int32_t kAttrBackOdd = 13;

}  // namespace

std::string TaxCellColour(int32_t row, bool highlighted) {
  const int32_t index = highlighted ? 36 : (row % 2 == 0 ? 7 : 8);
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(ui::UserProfile::Color(index)));
  return text;
}

void ColourTaxCells(nuvclient::CNuvTbl2& grid, int32_t row, bool highlighted) {
  const com::Variant colour(TaxCellColour(row, highlighted));
  const int32_t attr = row % 2 == 0 ? kAttrBackEven : kAttrBackOdd;
  for (const char* key : {"ZEIKUBUN", "ZEI", "ZEIDUMMY", "ZEIDUMMY2"})
    grid.SetCellAttr(0, key, attr, row, colour);
}

}  // namespace slipkit
