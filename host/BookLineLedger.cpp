// The ledger's line figures: every line of the live slips, the shipments and the orders with the
// figures of its tax and gross profit and its slip's kind, class, tax method and date; and what
// gives a line its tax: the rate periods, the company's tax codes and the products' tax settings.
#include <string>
#include <string_view>

#include "host/BookLedger.h"
#include "host/LedgerRows.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace host {
namespace {

using Table = LedgerLineFigures::Table;

// The columns every table's query gives, in this order: id, slip, slip kind, slip class, tax
// method, date, line's slip kind, line kind, line class, tax included, taxed, product, tax code,
// rate, purchase rate, amount, outer tax, inner tax, fraction, cost, gross profit, the slip's
// program class.
LedgerLineFigures FiguresOf(Table table, const database::Statement& r) {
  return LedgerLineFigures{.table = table,
                           .id = Long(r, 0),
                           .slip = Long(r, 1),
                           .slipKind = Short(r, 2),
                           .slipClass = Short(r, 3),
                           .taxMethod = Short(r, 4),
                           .date = Long(r, 5),
                           .kind = Short(r, 6),
                           .lineKind = Short(r, 7),
                           .lineClass = Short(r, 8),
                           .taxIncluded = Short(r, 9),
                           .taxed = Short(r, 10),
                           .product = Long(r, 11),
                           .taxCode = Code(r, 12),
                           .rate = Money(r, 13),
                           .purchaseRate = Money(r, 14),
                           .amount = Money(r, 15),
                           .outerTax = Money(r, 16),
                           .innerTax = Money(r, 17),
                           .fraction = Money(r, 18),
                           .cost = Money(r, 19),
                           .grossProfit = Money(r, 20)};
}

LedgerLineFigures ImportedOrNot(LedgerLineFigures figures, const database::Statement& r) {
  const std::string program = Code(r, 21);
  figures.imported = program == "JX500" || program == "PX500";
  return figures;
}

constexpr std::string_view kSlipLines =
    "SELECT d.NDfID, d.NDfNHedID, h.NDfhDkbn, h.NDfhDenku, h.NDfhTax, h.NDfhYmd1, d.NDfDkbn, "
    "d.NDfMkbn, d.NDfKu, d.NDfKomi, d.NDfTax, d.NDfNSmsmOldID, d.NDfTaxCode, d.NDfTaxRate, "
    "d.NDfTaxRateShi, d.NDfKingaku, d.NDfSotozei, d.NDfUchizei, d.NDfHasu, d.NDfGenka, d.NDfArari, "
    "h.NDfhProgramClass FROM NDf d JOIN NDfh h ON h.NDfhID = d.NDfNHedID WHERE "
    "h.NDfhConditionClass IN (0, 1) "
    "ORDER BY d.NDfID";
constexpr std::string_view kShipmentLines =
    "SELECT d.NSykdID, d.NSykdNHedID, h.NSykhDkbn, 0, h.NSykhTax, h.NSykhYmd1, d.NSykdDkbn, "
    "d.NSykdMkbn, 0, d.NSykdKomi, d.NSykdTax, d.NSykdNSmsmOldID, d.NSykdTaxCode, d.NSykdTaxRate, "
    "d.NSykdTaxRateShi, d.NSykdKingaku, d.NSykdSotozei, d.NSykdUchizei, d.NSykdHasu, d.NSykdGenka, "
    "d.NSykdArari, h.NSykhProgramClass FROM NSykd d JOIN NSykh h ON h.NSykhID = d.NSykdNHedID "
    "WHERE h.NSykhDkbn = 25 "
    "ORDER BY d.NSykdID";
constexpr std::string_view kOrderLines =
    "SELECT d.NJucdID, d.NJucdNHedID, h.NJuchDkbn, h.NJuchDenku, h.NJuchTax, h.NJuchYmd1, "
    "d.NJucdDkbn, d.NJucdMkbn, 0, d.NJucdKomi, d.NJucdTax, d.NJucdNSmsmOldID, d.NJucdTaxCode, "
    "d.NJucdTaxRate, d.NJucdTaxRateShi, d.NJucdKingaku, d.NJucdSotozei, d.NJucdUchizei, "
    "d.NJucdHasu, d.NJucdGenka, d.NJucdArari, h.NJuchProgramClass FROM NJucd d JOIN NJuch h ON "
    "h.NJuchID = "
    "d.NJucdNHedID ORDER BY d.NJucdID";

}  // namespace

void ReadLineFigures(database::Session& session, BookLedger& ledger) {
  for (const auto& [table, sql] :
       {std::pair{Table::kSlip, kSlipLines}, std::pair{Table::kShipment, kShipmentLines},
        std::pair{Table::kOrder, kOrderLines}})
    ReadRows(session, sql, ledger.lineFigures, [table](const database::Statement& r) {
      return ImportedOrNot(FiguresOf(table, r), r);
    });
  ReadRows(session,
           "SELECT NTaxRateKbn, NTaxRateStartDate, NTaxRateEndDate, NTaxRateRate, "
           "NTaxRateReducedTaxFlg, NTaxRateReducedTaxRate FROM NTaxRate ORDER BY 1, 2",
           ledger.taxPeriods, [](const database::Statement& r) {
             return LedgerTaxPeriod{Short(r, 0), Long(r, 1),  Long(r, 2),
                                    Money(r, 3), Short(r, 4), Money(r, 5)};
           });
  ReadRows(session,
           "SELECT TaxRateCode, TaxRateName, TaxRateRate, TaxRateCodeKbn, TaxRateReducedFlg, "
           "TaxRateStartDate, TaxRateEndDate FROM TaxRate ORDER BY TaxRateID",
           ledger.taxCodes, [](const database::Statement& r) {
             return nuvtools::TaxCodeRecord{Code(r, 0),  Code(r, 1), Money(r, 2), Short(r, 3),
                                            Short(r, 4), Long(r, 5), Long(r, 6)};
           });
  ReadRows(session,
           "SELECT NSmsmOldID, NSmsmRealStartDate, NSmsmRealEndDate, NSmsmTax, "
           "NSmsmReducedTaxHan, NSmsmReducedTaxShi FROM NSmsm ORDER BY NSmsmID",
           ledger.productTaxes, [](const database::Statement& r) {
             return LedgerProductTax{Long(r, 0),  Long(r, 1),  Long(r, 2),
                                     Short(r, 3), Short(r, 4), Short(r, 5)};
           });
}

}  // namespace host
