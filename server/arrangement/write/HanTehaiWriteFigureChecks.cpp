#include "server/arrangement/write/HanTehaiWriteFigureChecks.h"

#include "server/arrangement/HanTehaiResults.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/framework/SlipFigureLimits.h"

namespace nuvhantehai::write {
namespace {

using framework::FigureKind;
using framework::SlipFigure;

// The product to make: how many, and how many the purchase orders made of it have received.
constexpr SlipFigure kHeaderFigures[] = {
    {"HanTehaiSuryo", FigureKind::kQuantity},
    {"HanTehaiRuikei", FigureKind::kQuantity},
};

// A material: ordered, required, taken from stock, received; its unit price and list price.
constexpr SlipFigure kLineFigures[] = {
    {"HanTehaidSuryo", FigureKind::kQuantity},  {"HanTehaidSuryo2", FigureKind::kQuantity},
    {"HanTehaidSuryo3", FigureKind::kQuantity}, {"HanTehaidRuikei", FigureKind::kQuantity},
    {"HanTehaidTanka", FigureKind::kUnitPrice}, {"HanTehaidHyo", FigureKind::kUnitPrice},
};

}  // namespace

void CheckFigures(const ArrangementCall& call, const ado::Recordset& header,
                  ado::Recordset& lines) {
  const auto beyond =
      framework::FindFigureBeyond(header, {kHeaderFigures, "", "HanTehaiSKeta"}, lines,
                                  {kLineFigures, "", "HanTehaidSketa", "HanTehaidTketa"});
  if (beyond)
    call.Refuse(beyond->onHeader ? HANTEHAI_E_HEAD_INFO : HANTEHAI_E_DITL_INFO, beyond->text);
}

}  // namespace nuvhantehai::write
