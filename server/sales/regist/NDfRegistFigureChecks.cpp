#include "server/sales/regist/NDfRegistFigureChecks.h"

#include "platform/ado/Recordset.h"
#include "server/framework/SlipFigureLimits.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

using framework::FigureKind;
using framework::SlipFigure;

constexpr SlipFigure kHeaderFigures[] = {
    {"NDfhKingaku1", FigureKind::kTotal},
    {"NDfhKingaku2", FigureKind::kTotal},
    {"NDfhKingaku3", FigureKind::kTotal},
    {"NDfhKingaku4", FigureKind::kTotal},
};

constexpr SlipFigure kLineFigures[] = {
    {"NDfSuryo", FigureKind::kQuantity},   {"NDfTanka", FigureKind::kUnitPrice},
    {"NDfGentan", FigureKind::kCostPrice}, {"NDfBaitan", FigureKind::kRetailPrice},
    {"NDfKingaku", FigureKind::kAmount},   {"NDfGenka", FigureKind::kCost},
    {"NDfBaika", FigureKind::kRetail},     {"NDfArari", FigureKind::kAmount},
    {"NDfSotozei", FigureKind::kAmount},   {"NDfUchizei", FigureKind::kAmount},
    {"NDfHasu", FigureKind::kAmount},
};

}  // namespace

void CheckClientFigures(const RegistCall& call, const ado::Recordset& header,
                        ado::Recordset& lines) {
  const auto beyond = framework::FindFigureBeyond(
      header, {kHeaderFigures}, lines, {kLineFigures, "NDfMkbn", "NDfSketa", "NDfTketa"});
  if (beyond)
    RaiseStep(call.errorText, beyond->onHeader ? NDFREG_E_HEAD_INFO : NDFREG_E_DITL_INFO,
              beyond->text);
}

}  // namespace nuvndfregist::regist
