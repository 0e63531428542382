/*
 * Refuses an order slip when one of its header totals or line figures lies beyond the limit for
 * its kind of figure. Two tables pair column names with a figure kind, a shared search compares
 * the slip against them, and CheckClientFigures turns a finding into a raised step.
 */
#include "server/order/regist/NJucRegistFigureChecks.h"

#include "platform/ado/Recordset.h"
#include "server/framework/SlipFigureLimits.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

using framework::FigureKind;
using framework::SlipFigure;

// Only columns listed in these two tables are handed to the search, so a newly added amount or
// quantity goes unchecked until it has an entry with its kind.
constexpr SlipFigure kHeaderFigures[] = {
    {"NJuchKingaku1", FigureKind::kTotal},
    {"NJuchKingaku2", FigureKind::kTotal},
    {"NJuchKingaku3", FigureKind::kTotal},
    {"NJuchKingaku4", FigureKind::kTotal},
};

// The quantities a line carries (ordered, the bulk order's, what later slips took of it), its
// prices and amounts; the remainder NJucdZan is the open quantity valued at the price, an amount.
constexpr SlipFigure kLineFigures[] = {
    {"NJucdSuryo", FigureKind::kQuantity},     {"NJucdSuryo2", FigureKind::kQuantity},
    {"NJucdSuryo3", FigureKind::kQuantity},    {"NJucdZan", FigureKind::kAmount},
    {"NJucdRuikei", FigureKind::kQuantity},    {"NJucdHaraiRuikei", FigureKind::kQuantity},
    {"NJucdTanka", FigureKind::kUnitPrice},    {"NJucdGentan", FigureKind::kCostPrice},
    {"NJucdBaitan", FigureKind::kRetailPrice}, {"NJucdKingaku", FigureKind::kAmount},
    {"NJucdGenka", FigureKind::kCost},         {"NJucdBaika", FigureKind::kRetail},
    {"NJucdArari", FigureKind::kAmount},       {"NJucdSotozei", FigureKind::kAmount},
    {"NJucdUchizei", FigureKind::kAmount},     {"NJucdHasu", FigureKind::kFraction},
    {"NJucdHyo", FigureKind::kUnitPrice},      {"NJucdHyo2", FigureKind::kUnitPrice},
    {"NJucdTaxRate", FigureKind::kTaxRate},    {"NJucdTaxRateShi", FigureKind::kTaxRate},
};

}  // namespace

void CheckClientFigures(const OrderCall& call, const ado::Recordset& header,
                        ado::Recordset& lines) {
  const auto beyond = framework::FindFigureBeyond(
      header, {kHeaderFigures}, lines, {kLineFigures, "NJucdMkbn", "NJucdSketa", "NJucdTketa"});
  // An empty result lets the slip through. Otherwise the text comes ready from the search, and
  // only the error code is chosen here, by whether the figure sat on the header.
  if (beyond) {
    framework::RaiseStep(
        call.errorText, beyond->onHeader ? NJUCREG_E_HEAD_INFO : NJUCREG_E_DITL_INFO, beyond->text);
  }
}

}  // namespace nuvnjucregist::regist
