/*
 * Refuses a shipment slip whose header or line figures exceed their limits. The two tables pair
 * each column with the kind of figure it holds, and the shared search in the framework does the
 * comparing. A figure column missing from these tables is not checked here.
 */
#include "server/shipment/regist/NSykRegistFigureChecks.h"

#include "platform/ado/Recordset.h"
#include "server/framework/SlipFigureLimits.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {
namespace {

using framework::FigureKind;
using framework::SlipFigure;

// The kind chosen for a column decides which limit applies to it, so a new total column needs its
// own entry.
constexpr SlipFigure kHeaderFigures[] = {
    {"NSykhKingaku1", FigureKind::kTotal},
    {"NSykhKingaku2", FigureKind::kTotal},
    {"NSykhKingaku3", FigureKind::kTotal},
    {"NSykhKingaku4", FigureKind::kTotal},
};

// The quantities a line carries: shipped, and what sales slips took of it.
constexpr SlipFigure kLineFigures[] = {
    {"NSykdSuryo", FigureKind::kQuantity},   {"NSykdRuikei", FigureKind::kQuantity},
    {"NSykdRuikei2", FigureKind::kQuantity}, {"NSykdTanka", FigureKind::kUnitPrice},
    {"NSykdGentan", FigureKind::kCostPrice}, {"NSykdBaitan", FigureKind::kRetailPrice},
    {"NSykdKingaku", FigureKind::kAmount},   {"NSykdGenka", FigureKind::kCost},
    {"NSykdBaika", FigureKind::kRetail},     {"NSykdArari", FigureKind::kAmount},
    {"NSykdSotozei", FigureKind::kAmount},   {"NSykdUchizei", FigureKind::kAmount},
    {"NSykdHasu", FigureKind::kFraction},    {"NSykdSekisouGaku", FigureKind::kAmount},
    {"NSykdHyo", FigureKind::kUnitPrice},    {"NSykdHyo2", FigureKind::kUnitPrice},
    {"NSykdTaxRate", FigureKind::kTaxRate},  {"NSykdTaxRateShi", FigureKind::kTaxRate},
};

}  // namespace

// Returns quietly when no figure is beyond its limit; otherwise the refusal leaves by exception,
// so callers need no result to test.
void RequireFiguresWithinLimits(const ShipmentCall& call, const ado::Recordset& header,
                                ado::Recordset& lines) {
  const auto beyond = framework::FindFigureBeyond(
      header, {kHeaderFigures}, lines, {kLineFigures, "NSykdMkbn", "NSykdSketa", "NSykdTketa"});
  // One finding is reported per call, and its place, header or line, selects the error code.
  if (beyond)
    call.Refuse(beyond->onHeader ? NSYKREG_E_HEAD_INFO : NSYKREG_E_DITL_INFO, beyond->text);
}

}  // namespace nuvnsykregist::regist
