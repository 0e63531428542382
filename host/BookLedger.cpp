#include "host/BookLedger.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "host/LedgerRows.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"

namespace host {
namespace {

// The data kinds as a list of the SQL's IN.
std::string DataKindList() {
  std::string list;
  for (const int16_t kind : kDataKinds)
    list += (list.empty() ? "" : ", ") + std::to_string(kind);
  return list;
}

// The slip header columns the ledger reads, of the live slips and of the archived alike.
constexpr std::string_view kSlipColumns =
    "SELECT NDfhID, NDfhDenno, NDfhDkbn, NDfhDenku, NDfhConditionClass, NDfhKamoku, "
    "NDfhLink1OldID, NDfhBmnOldID, NDfhTax, NDfhYmd1, NDfhDfhID, NDfhDfhID2, NDfhNMithID, "
    "NDfhNJuchID, NDfhNSykhID, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, NDfhTanOldID, "
    "NDfhYmd2, NDfhRequestFlg FROM ";

LedgerSlip SlipOf(const database::Statement& r) {
  return LedgerSlip{.id = Long(r, 0),
                    .number = Long(r, 1),
                    .kind = Short(r, 2),
                    .slipClass = Short(r, 3),
                    .condition = Short(r, 4),
                    .accountSubject = Short(r, 5),
                    .partner = Long(r, 6),
                    .department = Long(r, 7),
                    .taxMethod = Short(r, 8),
                    .date = Long(r, 9),
                    .billingDate = Long(r, 19),
                    .journal = Long(r, 10),
                    .journal2 = Long(r, 11),
                    .counterSlip = Long(r, 12),
                    .order = Long(r, 13),
                    .shipment = Long(r, 14),
                    .amount = Money(r, 15),
                    .outerTax = Money(r, 16),
                    .innerTax = Money(r, 17),
                    .employee = Long(r, 18),
                    .requestFlag = Short(r, 20)};
}

// The live (0, 1) slip headers of `table` (NDfh or its archive), by id.
std::string LiveHeadersOf(std::string_view table) {
  std::string sql(kSlipColumns);
  sql.append(table).append(" WHERE NDfhConditionClass IN (0, 1) ORDER BY NDfhID");
  return sql;
}

void ReadSlips(database::Session& session, BookLedger& ledger) {
  ReadRows(session, LiveHeadersOf("NDfh"), ledger.slips, SlipOf);
  ReadRows(session,
           "SELECT NDfhDkbn, NDfhLink1OldID, NDfhYmd2 FROM NDfh "
           "WHERE NDfhRequestFlg = 3 AND NDfhConditionClass NOT IN (0, 1) ORDER BY NDfhID",
           ledger.billedTakenBack, [](const database::Statement& r) {
             return LedgerSlip{
                 .kind = Short(r, 0), .partner = Long(r, 1), .billingDate = Long(r, 2)};
           });
  ReadRows(session,
           "SELECT NDfID, NDfNHedID, NDfDkbn, NDfMkbn, NDfKu, NDfKomi, NDfNSmsmOldID, "
           "NDfNEmsSoOldID, NDfSketa, NDfNJucdID, NDfNSykdID, NDfSuryo, NDfKingaku, NDfSotozei, "
           "NDfUchizei, NDfArari, NDfBaitan FROM NDf "
           "WHERE NDfNHedID IN (SELECT NDfhID FROM NDfh WHERE NDfhConditionClass IN (0, 1)) "
           "ORDER BY NDfID",
           ledger.slipLines, [](const database::Statement& r) {
             return LedgerSlipLine{
                 Long(r, 0),   Long(r, 1),   Short(r, 2),  Short(r, 3),  Short(r, 4), Short(r, 5),
                 Long(r, 6),   Long(r, 7),   Short(r, 8),  Long(r, 9),   Long(r, 10), Money(r, 11),
                 Money(r, 12), Money(r, 13), Money(r, 14), Money(r, 15), Money(r, 16)};
           });
}

void ReadOrders(database::Session& session, BookLedger& ledger) {
  ReadRows(session,
           "SELECT NJuchID, NJuchDkbn, NJuchConditionClass, NJuchCloseDate, NJuchDenno, "
           "NJuchLink1OldID, NJuchNMithID, NJuchTax, NJuchKingaku1, NJuchKingaku2, NJuchKingaku3 "
           "FROM NJuch ORDER BY NJuchID",
           ledger.orders, [](const database::Statement& r) {
             return LedgerOrder{.id = Long(r, 0),
                                .kind = Short(r, 1),
                                .condition = Short(r, 2),
                                .closeDate = Long(r, 3),
                                .number = Long(r, 4),
                                .partner = Long(r, 5),
                                .estimate = Long(r, 6),
                                .taxMethod = Short(r, 7),
                                .amount = Money(r, 8),
                                .outerTax = Money(r, 9),
                                .innerTax = Money(r, 10)};
           });
  ReadRows(session,
           "SELECT NJucdID, NJucdNHedID, NJucdMkbn, NJucdNSmsmOldID, NJucdNEmsSoOldID, "
           "NJucdSketa, NJucdSumiFlg, NJucdSuryo, NJucdRuikei, NJucdHaraiRuikei, NJucdSuryo2, "
           "NJucdKingaku, NJucdSotozei, NJucdUchizei FROM NJucd ORDER BY NJucdID",
           ledger.orderLines, [](const database::Statement& r) {
             return LedgerOrderLine{.id = Long(r, 0),
                                    .order = Long(r, 1),
                                    .lineKind = Short(r, 2),
                                    .product = Long(r, 3),
                                    .warehouse = Long(r, 4),
                                    .decimals = Short(r, 5),
                                    .done = Short(r, 6),
                                    .quantity = Money(r, 7),
                                    .sold = Money(r, 8),
                                    .shipped = Money(r, 9),
                                    .needed = Money(r, 10),
                                    .amount = Money(r, 11),
                                    .outerTax = Money(r, 12),
                                    .innerTax = Money(r, 13)};
           });
}

void ReadShipments(database::Session& session, BookLedger& ledger) {
  ReadRows(session,
           "SELECT NSykhID, NSykhConditionClass, NSykhNJuchID, NSykhDenno, NSykhDenpEndDateFlg, "
           "NSykhTax, NSykhKingaku1, NSykhKingaku2, NSykhKingaku3, NSykhKingaku4 "
           "FROM NSykh WHERE NSykhDkbn = 25 ORDER BY NSykhID",
           ledger.shipments, [](const database::Statement& r) {
             return LedgerShipment{.id = Long(r, 0),
                                   .condition = Short(r, 1),
                                   .order = Long(r, 2),
                                   .number = Long(r, 3),
                                   .ended = Long(r, 4),
                                   .taxMethod = Short(r, 5),
                                   .amount = Money(r, 6),
                                   .outerTax = Money(r, 7),
                                   .innerTax = Money(r, 8),
                                   .inTransit = Money(r, 9)};
           });
  ReadRows(session,
           "SELECT NSykdID, NSykdNHedID, NSykdMkbn, NSykdNSmsmOldID, NSykdNEmsSoOldID, "
           "NSykdNJucdID, NSykdSuryo, NSykdRuikei2, NSykdRuikei, NSykdSumiFlg, NSykdSketa, "
           "NSykdKomi, NSykdKingaku, NSykdSotozei, NSykdUchizei, NSykdSekisouGaku "
           "FROM NSykd ORDER BY NSykdID",
           ledger.shipmentLines, [](const database::Statement& r) {
             // A remainder cancelled in transit went back to the stock and the order.
             return LedgerShipmentLine{.id = Long(r, 0),
                                       .shipment = Long(r, 1),
                                       .lineKind = Short(r, 2),
                                       .product = Long(r, 3),
                                       .warehouse = Long(r, 4),
                                       .orderLine = Long(r, 5),
                                       .quantity = Money(r, 6) - Money(r, 7),
                                       .invoiced = Money(r, 8),
                                       .shipped = Money(r, 6),
                                       .done = Short(r, 9),
                                       .decimals = Short(r, 10),
                                       .taxIncluded = Short(r, 11),
                                       .amount = Money(r, 12),
                                       .outerTax = Money(r, 13),
                                       .innerTax = Money(r, 14),
                                       .inTransitAmount = Money(r, 15)};
           });
}

void ReadStoredFigures(database::Session& session, BookLedger& ledger) {
  ReadRows(session,
           "SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai, NZmsHzan, NZmsJzan, NZmsShip, "
           "NZmsZai2, NZmsHzan2, NZmsKzan FROM NZms ORDER BY 1, 2",
           ledger.balances, [](const database::Statement& r) {
             return LedgerBalance{Long(r, 0),  Long(r, 1),  Money(r, 2), Money(r, 3), Money(r, 4),
                                  Money(r, 5), Money(r, 6), Money(r, 7), Money(r, 8)};
           });
  ReadRows(session,
           "SELECT NMonKkbn, NMonDkbn, NMonOldID, NMonYm, NMonXuris, NMonXurig, NMonXuria, "
           "NMonXurij, NMonXuriz FROM NMon WHERE NMonDkbn IN (" +
               DataKindList() + ") ORDER BY 1, 2, 3, 4",
           ledger.totals, [](const database::Statement& r) {
             return LedgerTotal{Short(r, 0), Short(r, 1), Long(r, 2),  Long(r, 3), Money(r, 4),
                                Money(r, 5), Money(r, 6), Money(r, 7), Money(r, 8)};
           });
  ReadRows(session,
           "SELECT DfhID, DfhNDfhDkbn, DfhConditionClass, DfhKingaku FROM Dfh ORDER BY DfhID",
           ledger.journals, [](const database::Statement& r) {
             return LedgerJournal{Long(r, 0), Short(r, 1), Short(r, 2), Money(r, 3)};
           });
  ReadRows(session,
           "SELECT NSstID, NSstDkbn, NSstMstOldID, NSstFrom, NSstTo, NSstSei, NSstNyu, NSstNebiki, "
           "NSstKuri, NSstUri, NSstZei, NSstKomi, NSstZan FROM NSst ORDER BY NSstID",
           ledger.statements, [](const database::Statement& r) {
             return LedgerStatement{.id = Long(r, 0),
                                    .kind = Short(r, 1),
                                    .party = Long(r, 2),
                                    .from = Long(r, 3),
                                    .to = Long(r, 4),
                                    .carriedIn = Money(r, 5),
                                    .received = Money(r, 6),
                                    .discounts = Money(r, 7),
                                    .carried = Money(r, 8),
                                    .sales = Money(r, 9),
                                    .tax = Money(r, 10),
                                    .withTax = Money(r, 11),
                                    .newBalance = Money(r, 12)};
           });
  // The rate rows one by one: a sum of money in SQL comes back as no money type.
  std::unordered_map<int32_t, com::Currency> fractions;
  database::Statement rates =
      session.Prepare("SELECT NSstRateNSstID, NSstRateHasu FROM NSstRate ORDER BY 1, 2");
  while (rates.Step())
    fractions[Long(rates, 0)] += Money(rates, 1);
  for (LedgerStatement& s : ledger.statements)
    s.fractions = fractions[s.id];
  database::Statement closing = session.Prepare("SELECT CompLastShimekiriDate FROM CompLast");
  if (closing.Step())
    ledger.closingDay = Short(closing, 0);
}

// What a party's first statement starts from: the balances carried over and the archived slips.
void ReadCarryOver(database::Session& session, BookLedger& ledger) {
  ReadRows(
      session,
      "SELECT NZanDkbn, NZanMstOldID, NZanDate, NZanZan1, NZanZan2 FROM NZan "
      "ORDER BY 1, 2, 3",
      ledger.carriedBalances, [](const database::Statement& r) {
        return LedgerCarriedBalance{Short(r, 0), Long(r, 1), Long(r, 2), Money(r, 3), Money(r, 4)};
      });
  ReadRows(session, LiveHeadersOf("OldNDfh"), ledger.archivedSlips, SlipOf);
}

void ReadMasters(database::Session& session, BookLedger& ledger) {
  const auto partner = [](const database::Statement& r) {
    return LedgerMasterVersion{.id = Long(r, 0),
                               .from = Long(r, 1),
                               .to = Long(r, 2),
                               .billing = Long(r, 3),
                               .employee = Long(r, 4),
                               .classes = {Long(r, 5), Long(r, 6), Long(r, 7)}};
  };
  ReadRows(session,
           "SELECT NTmsmOldID, NTmsmRealStartDate, NTmsmRealEndDate, NTmsmOcdOldID, "
           "NTmsmEmployeeOldID, NTmsmNEmsT1OldID, NTmsmNEmsT2OldID, NTmsmNEmsT3OldID FROM NTmsm "
           "ORDER BY NTmsmID",
           ledger.customers, partner);
  ReadRows(session,
           "SELECT NRmsmOldID, NRmsmRealStartDate, NRmsmRealEndDate, NRmsmOcdOldID, "
           "NRmsmEmployeeOldID, NRmsmNEmsR1OldID, NRmsmNEmsR2OldID, NRmsmNEmsR3OldID FROM NRmsm "
           "ORDER BY NRmsmID",
           ledger.suppliers, partner);
  ReadRows(session,
           "SELECT NSmsmOldID, NSmsmRealStartDate, NSmsmRealEndDate, NSmsmNEmsS1OldID, "
           "NSmsmNEmsS2OldID, NSmsmNEmsS3OldID FROM NSmsm ORDER BY NSmsmID",
           ledger.products, [](const database::Statement& r) {
             return LedgerMasterVersion{.id = Long(r, 0),
                                        .from = Long(r, 1),
                                        .to = Long(r, 2),
                                        .classes = {Long(r, 3), Long(r, 4), Long(r, 5)}};
           });
  ReadRows(session,
           "SELECT SEEntryEmployeeOldID, SEEntryRealStartDate, SEEntryRealEndDate, "
           "SEEntrySoshikiOldID FROM SEEntry ORDER BY SEEntryID",
           ledger.entries, [](const database::Statement& r) {
             return LedgerMasterVersion{
                 .id = Long(r, 0), .from = Long(r, 1), .to = Long(r, 2), .department = Long(r, 3)};
           });
}

}  // namespace

BookLedger ReadBookLedger(database::Session& session) {
  BookLedger ledger;
  // One snapshot for every table: a slip saved meanwhile is either wholly in it or not at all.
  database::Transaction snapshot(session, database::TransactionMode::Read);
  ReadSlips(session, ledger);
  ReadOrders(session, ledger);
  ReadShipments(session, ledger);
  ReadStoredFigures(session, ledger);
  ReadCarryOver(session, ledger);
  ReadMasters(session, ledger);
  ReadLineFigures(session, ledger);
  snapshot.Commit();
  return ledger;
}

}  // namespace host
