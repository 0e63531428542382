/*
 * Loads the stored rows the book check works from into one BookLedger, without comparing or
 * correcting any of them. Each reader pairs a SELECT with a small function that picks the columns
 * by position and builds one ledger entry, so a SELECT and its indices have to change together.
 * ReadBookLedger runs the readers one after another inside a single read transaction and hands the
 * filled ledger back by value. Conditions, kinds and dates mostly travel along as fields, and the
 * checks decide from them what counts.
 */
#include "host/BookLedger.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/LedgerRows.h"
#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/SqliteDialect.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"

namespace host {
namespace {

// The data kinds as a list of the SQL's IN.
std::string DataKindList() {
  // Gives the kinds joined by a comma and a blank: kinds 1 and 2 would come out as "1, 2".
  std::string list;
  // The parentheses round the conditional matter: without them the number would belong to the
  // second branch alone, the list would stay empty on the first kind, and so on every later one.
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

// Turns a row of kSlipColumns into a slip, for the live table and the archive alike. The indices
// are positions in that SELECT, so a new column belongs at its end; one put in the middle would
// shift every index after it without a compile error.
LedgerSlip SlipOf(const database::Statement& r) {
  // The initialisers follow the order of the struct's members, as C++ demands, and not that of the
  // columns: the billing date is column 19 though it stands between columns 9 and 10 here.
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
  // The table name goes into the SQL as it is, so it must be a fixed name from the code, of a
  // table that has all the NDfh columns listed above.
  std::string sql(kSlipColumns);
  // Condition 0 is read along with 1, though Reflected() accepts 1 alone: links and numbers
  // concern every live slip, quantities and totals only the reflected ones. A check that sums has
  // to filter for itself.
  sql.append(table).append(" WHERE NDfhConditionClass IN (0, 1) ORDER BY NDfhID");
  return sql;
}

void ReadSlips(database::Session& session, BookLedger& ledger) {
  ReadRows(session, LiveHeadersOf("NDfh"), ledger.slips, SlipOf);
  // Slips with request flag 3 that are no longer live go to a list of their own, so that no check
  // takes them for live slips in ledger.slips.
  ReadRows(session,
           "SELECT NDfhDkbn, NDfhLink1OldID, NDfhYmd2, NDfhYmd1, NDfhDenku FROM NDfh "
           "WHERE NDfhRequestFlg = 3 AND NDfhConditionClass NOT IN (0, 1) ORDER BY NDfhID",
           ledger.billedTakenBack, [](const database::Statement& r) {
             // Only these five fields are filled. The id, condition and amounts keep their
             // defaults, so an entry can't be traced back to its row or put to Reflected().
             return LedgerSlip{.kind = Short(r, 0),
                               .slipClass = Short(r, 4),
                               .partner = Long(r, 1),
                               .date = Long(r, 3),
                               .billingDate = Long(r, 2)};
           });
  // The subquery repeats the condition of LiveHeadersOf, so each line read here has its header in
  // ledger.slips; change one and the other must follow. The order is by line id, which doesn't
  // promise that the lines of one slip stand together.
  ReadRows(session,
           "SELECT NDfID, NDfNHedID, NDfDkbn, NDfMkbn, NDfKu, NDfKomi, NDfNSmsmOldID, "
           "NDfNEmsSoOldID, NDfSketa, NDfNJucdID, NDfNSykdID, NDfSuryo, NDfKingaku, NDfSotozei, "
           "NDfUchizei, NDfArari, NDfBaitan FROM NDf "
           "WHERE NDfNHedID IN (SELECT NDfhID FROM NDfh WHERE NDfhConditionClass IN (0, 1)) "
           "ORDER BY NDfID",
           ledger.slipLines, [](const database::Statement& r) {
             // Filled by position, without member names: the values must stand in the order
             // LedgerSlipLine declares them. Two neighbours of the same type, such as the amount
             // and the outer tax, could be swapped and still compile.
             return LedgerSlipLine{
                 Long(r, 0),   Long(r, 1),   Short(r, 2),  Short(r, 3),  Short(r, 4), Short(r, 5),
                 Long(r, 6),   Long(r, 7),   Short(r, 8),  Long(r, 9),   Long(r, 10), Money(r, 11),
                 Money(r, 12), Money(r, 13), Money(r, 14), Money(r, 15), Money(r, 16)};
           });
}

// Orders are read whatever their condition or close date, since both are carried as fields: the
// backlog asks whether an order is closed, while links need to find any order that is stored.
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
  // No join to NJuch: every stored order line comes in, so a check has to look up the line's order
  // for its condition and kind.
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
  // Only shipment headers of kind 25 are kept, while the line query below has no such limit.
  // Looking up a line's shipment in ledger.shipments may therefore find nothing, and a check must
  // allow for that.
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
  // NSykdSuryo is used twice. With 10 shipped and 3 cancelled in transit, `shipped` holds 10 and
  // `quantity` 7. What is still open is `quantity` less `invoiced`; starting from `shipped` would
  // count the cancelled 3 as in transit.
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
  // ORDER BY 1, 2 means the first two selected columns, product and warehouse. Putting another
  // column in front would change the order of the rows as well as the indices.
  ReadRows(session,
           "SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai, NZmsHzan, NZmsJzan, NZmsShip, "
           "NZmsZai2, NZmsHzan2, NZmsKzan FROM NZms ORDER BY 1, 2",
           ledger.balances, [](const database::Statement& r) {
             return LedgerBalance{Long(r, 0),  Long(r, 1),  Money(r, 2), Money(r, 3), Money(r, 4),
                                  Money(r, 5), Money(r, 6), Money(r, 7), Money(r, 8)};
           });
  // Limited to the kinds in kDataKinds: a total row of any other kind doesn't reach the ledger and
  // so can't show up as a difference.
  ReadRows(session,
           "SELECT NMonKkbn, NMonDkbn, NMonOldID, NMonYm, NMonXuris, NMonXurig, NMonXuria, "
           "NMonXurij, NMonXuriz FROM NMon WHERE NMonDkbn IN (" +
               DataKindList() + ") ORDER BY 1, 2, 3, 4",
           ledger.totals, [](const database::Statement& r) {
             return LedgerTotal{Short(r, 0), Short(r, 1), Long(r, 2),  Long(r, 3), Money(r, 4),
                                Money(r, 5), Money(r, 6), Money(r, 7), Money(r, 8)};
           });
  // Journal slips of every condition are read, so whether one is live has to be asked of its
  // condition field.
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
  // Adds up the rate rows of each statement as Currency: rows of 0.25 and 0.5 for one statement
  // give 0.75. A statement's first row starts from a default Currency that operator[] puts in.
  while (rates.Step())
    fractions[Long(rates, 0)] += Money(rates, 1);
  // Needs ledger.statements filled above. A statement without rate rows gets the default Currency
  // through operator[], and a sum whose statement isn't stored is dropped.
  for (LedgerStatement& s : ledger.statements)
    s.fractions = fractions[s.id];
  database::Statement closing = session.Prepare("SELECT CompLastShimekiriDate FROM CompLast");
  // Only the first row is used. When the table is empty, closingDay keeps the value BookLedger
  // gives it.
  if (closing.Step())
    ledger.closingDay = Short(closing, 0);
}

// What a party's first statement starts from: the balances carried over and the archived slips.
void ReadCarryOver(database::Session& session, BookLedger& ledger) {
  // Sorted by kind, party and date, so the balances of one party stand together, the earliest
  // first.
  ReadRows(
      session,
      "SELECT NZanDkbn, NZanMstOldID, NZanDate, NZanZan1, NZanZan2 FROM NZan "
      "ORDER BY 1, 2, 3",
      ledger.carriedBalances, [](const database::Statement& r) {
        return LedgerCarriedBalance{Short(r, 0), Long(r, 1), Long(r, 2), Money(r, 3), Money(r, 4)};
      });
  // Same columns and same mapping as the live slips, but kept in a separate list: statements may
  // count archived slips, while the other figures are recomputed from the live ones alone.
  ReadRows(session, LiveHeadersOf("OldNDfh"), ledger.archivedSlips, SlipOf);
}

// The id is the OldID that the versions of a master share, not the key of the row. The rows are
// sorted by that key, so the versions of one master need not be adjacent or in date order; a
// lookup has to match the id and then the dates.
void ReadMasters(database::Session& session, BookLedger& ledger) {
  // Serves customers and suppliers, whose two SELECTs must therefore list their columns in the
  // same order.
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
  // A product version has neither billing partner nor employee; those fields keep their defaults.
  ReadRows(session,
           "SELECT NSmsmOldID, NSmsmRealStartDate, NSmsmRealEndDate, NSmsmNEmsS1OldID, "
           "NSmsmNEmsS2OldID, NSmsmNEmsS3OldID FROM NSmsm ORDER BY NSmsmID",
           ledger.products, [](const database::Statement& r) {
             return LedgerMasterVersion{.id = Long(r, 0),
                                        .from = Long(r, 1),
                                        .to = Long(r, 2),
                                        .classes = {Long(r, 3), Long(r, 4), Long(r, 5)}};
           });
  // Here the id is the employee's and the department is the one the employee belongs to between
  // the two dates. This is how a slip's employee leads to a department at the slip date.
  ReadRows(session,
           "SELECT SEEntryEmployeeOldID, SEEntryRealStartDate, SEEntryRealEndDate, "
           "SEEntrySoshikiOldID FROM SEEntry ORDER BY SEEntryID",
           ledger.entries, [](const database::Statement& r) {
             return LedgerMasterVersion{
                 .id = Long(r, 0), .from = Long(r, 1), .to = Long(r, 2), .department = Long(r, 3)};
           });
}

void ReadOwnOrders(database::Session& session, BookLedger& ledger) {
  ReadRows(
      session,
      "SELECT NJucdImageID, NJucdID, NJucdNHedID, NJucdSuryo FROM NJucdImage "
      "WHERE NJucdImageState = 4 ORDER BY NJucdImageID",
      ledger.ownOrders, [](const database::Statement& r) {
        return LedgerOwnOrder{
            .image = Long(r, 0), .line = Long(r, 1), .order = Long(r, 2), .quantity = Money(r, 3)};
      });
}

void ReadOffsetLines(database::Session& session, BookLedger& ledger) {
  std::vector<LedgerOffsetLine> lines;
  // The sort by slip and then by NDfEda is what the loop below relies on: it brings the lines of a
  // slip together, with its first offset line in front.
  ReadRows(session,
           "SELECT NDfNHedID, NDfKingaku, NDfLink1OldID FROM NDf WHERE NDfKu = 4 AND NDfNHedID IN "
           "(SELECT NDfhID FROM NDfh WHERE NDfhConditionClass IN (0, 1) AND NDfhDkbn IN (20, 60)) "
           "ORDER BY NDfNHedID, NDfEda",
           lines, [](const database::Statement& r) {
             return LedgerOffsetLine{
                 .slip = Long(r, 0), .amount = Money(r, 1), .partner = Long(r, 2)};
           });
  // The counter slip follows the first offset line.
  for (const LedgerOffsetLine& line : lines) {
    // Comparing with the last kept line is enough because of that sort. Lines of slips 5, 5 and 8
    // leave the first line of 5 and the line of 8.
    if (ledger.offsetLines.empty() || ledger.offsetLines.back().slip != line.slip)
      ledger.offsetLines.push_back(line);
  }
}

void ReadArrangements(database::Session& session, BookLedger& ledger) {
  // Receipts count from the archive too, so both header tables are read into the same list, live
  // slips first. The slip ids rise within each half, not over the whole list.
  for (const std::string_view table : {"NDfh", "OldNDfh"}) {
    // The line table must be the partner of the header table, or the subquery would look for
    // archived slips' lines among the live ones.
    const std::string lines = table == "NDfh" ? "NDf" : "OldNDf";
    // Only the first line by NDfEda gives the received quantity, and a slip without lines still
    // comes back, with NULL for it. NDfhNMithID is read as the arrangement here, while SlipOf
    // reads the same column as the counter slip: its meaning depends on the slip.
    ReadRows(session,
             "SELECT h.NDfhID, h.NDfhNMithID, (SELECT d.NDfSuryo FROM " + lines +
                 " d WHERE d.NDfNHedID = h.NDfhID ORDER BY d.NDfEda LIMIT 1) FROM " +
                 std::string(table) +
                 " h WHERE h.NDfhDkbn = 10 AND h.NDfhConditionClass = 1 AND h.NDfhHoho = 1 AND "
                 "h.NDfhNMithID <> 0 ORDER BY h.NDfhID",
             ledger.arrangedReceipts, [](const database::Statement& r) {
               return LedgerArrangedReceipt{
                   .slip = Long(r, 0), .arrangement = Long(r, 1), .received = Money(r, 2)};
             });
  }
  ReadRows(session, "SELECT HanTehaiID, HanTehaiSuryo FROM HanTehai ORDER BY HanTehaiID",
           ledger.arrangements, [](const database::Statement& r) {
             return LedgerArrangement{.id = Long(r, 0), .quantity = Money(r, 1)};
           });
  // Limited to goods lines (kind 0) of orders that name an estimate, the only ones whose
  // NJucdSuryo3 is taken as a quantity per piece.
  ReadRows(session,
           "SELECT NJucdID, NJucdSuryo3 FROM NJucd WHERE NJucdMkbn = 0 AND NJucdNHedID IN "
           "(SELECT NJuchID FROM NJuch WHERE NJuchNMithID <> 0) ORDER BY NJucdID",
           ledger.materials, [](const database::Statement& r) {
             return LedgerMaterial{.line = Long(r, 0), .perPiece = Money(r, 1)};
           });
}

// The numbers as the unique keys of the slip tables hold them: a sales-side slip's of a class of
// a series of its own alone, of any other class with its party, date and account item; an order
// received's and a purchase order's placed by the order screen, and a shipment's, by kind.
void ReadNumbers(database::Session& session, BookLedger& ledger) {
  // Class 7, the tax adjustments, is left out because they keep a number given to them, and slips
  // without a number can't clash.
  ReadRows(session,
           "SELECT NDfhID, NDfhOldID, NDfhDkbn, NDfhDenku, NDfhDenno, NDfhLink1OldID, NDfhYmd1, "
           "NDfhKamoku FROM NDfh WHERE NDfhConditionClass IN (0, 1) AND NDfhDenno > 0 AND "
           "NDfhDkbn IN (10, 20, 30, 50, 60) AND NDfhDenku <> 7 ORDER BY NDfhID",
           ledger.numbers, [](const database::Statement& r) {
             const int16_t kind = Short(r, 2);
             const int16_t slipClass = Short(r, 3);
             // These classes are numbered by themselves, so the number alone must be unique within
             // kind and class.
             const bool ownSeries =
                 (slipClass == 6 && (kind == 10 || kind == 50)) || (slipClass == 5 && kind == 50);
             std::string series = "sales-side slips of kind " + std::to_string(kind) + " class " +
                                  std::to_string(slipClass);
             // Partner, date and account become part of the series name, so number 12 given to
             // partner 3 and again to partner 4 falls into two series and is no repeat.
             if (!ownSeries)
               series += " partner " + std::to_string(Long(r, 5)) + " date " +
                         std::to_string(Long(r, 6)) + " account " + std::to_string(Short(r, 7));
             // The history is NDfhOldID, which several rows can share; orders and shipments below
             // put their own id there, so each of their rows stands alone.
             return LedgerNumber{.series = std::move(series),
                                 .number = Long(r, 4),
                                 .slip = Long(r, 0),
                                 .history = Long(r, 1)};
           });
  // Purchase orders (85) made from an estimate are left out, since they aren't placed by the order
  // screen. Unlike the slips above, orders are read in any condition, so a cancelled one still
  // holds its number.
  ReadRows(session,
           "SELECT NJuchID, NJuchDkbn, NJuchDenno FROM NJuch WHERE NJuchDenno > 0 AND (NJuchDkbn = "
           "80 OR (NJuchDkbn = 85 AND NJuchNMithID = 0)) ORDER BY NJuchID",
           ledger.numbers, [](const database::Statement& r) {
             return LedgerNumber{.series = "order slips of kind " + std::to_string(Short(r, 1)),
                                 .number = Long(r, 2),
                                 .slip = Long(r, 0),
                                 .history = Long(r, 0)};
           });
  // Every kind of shipment slip is read here, not just kind 25 as in ReadShipments, and each kind
  // forms its own series.
  ReadRows(session,
           "SELECT NSykhID, NSykhDkbn, NSykhDenno FROM NSykh WHERE NSykhDenno > 0 ORDER BY NSykhID",
           ledger.numbers, [](const database::Statement& r) {
             return LedgerNumber{.series = "shipment slips of kind " + std::to_string(Short(r, 1)),
                                 .number = Long(r, 2),
                                 .slip = Long(r, 0),
                                 .history = Long(r, 0)};
           });
}

// SQLite keeps a number as a real where one was written as one: a money cell off by less than
// its ten-thousandth would read back rounded and pass every sum. A PostgreSQL money column holds
// whole ten-thousandths only. One statement a table: its key and each money column's value where
// it holds a fraction of a ten-thousandth.
void ReadMoneyCells(database::Session& session, BookLedger& ledger) {
  // The cast gives null for any dialect but SQLite's; moneyCells then stays empty.
  if (dynamic_cast<const database::SqliteDialect*>(&session.dialect()) == nullptr)
    return;
  const database::Dialect& dialect = session.dialect();
  for (const database::TableDefinition& table :
       database::SchemaCatalogue::Instance().definitions()) {
    // The test for columns also protects columns[0] below, which stands in where a table has no
    // key.
    if (!table.stored || table.columns.empty())
      continue;
    // Of a key of several columns only the first names the row in the result.
    const std::string key =
        dialect.QuoteIdentifier(table.keys.empty() ? table.columns[0].name : table.keys[0]);
    // quote() answers text, so key and value arrive as SQLite holds them and not through a money
    // type that would round away the very fraction looked for.
    std::string select = "quote(" + key + ")";
    std::string any;
    std::vector<std::string> columns;
    for (const database::Column& column : table.columns) {
      if (column.type.type != database::SqlType::Money)
        continue;
      const std::string name = dialect.QuoteIdentifier(column.name);
      // Cells count ten-thousandths, so 1.2345 is kept as 12345. A cell of 12345.5 is caught;
      // 12345.0 is a real too but equals its integer and passes, as does anything stored as an
      // integer.
      const std::string fraction =
          "typeof(" + name + ") = 'real' AND " + name + " <> CAST(" + name + " AS INTEGER)";
      // Without an ELSE the CASE gives NULL for a column in order, which is how the loop below
      // tells the columns of a row apart.
      select += ", CASE WHEN " + fraction + " THEN quote(" + name + ") END";
      any += (any.empty() ? "(" : " OR (") + fraction + ")";
      columns.push_back(column.name);
    }
    // Without a money column the WHERE would have no condition and the statement wouldn't parse.
    if (columns.empty())
      continue;
    database::Statement rows = session.Prepare(
        "SELECT " + select + " FROM " + dialect.QuoteIdentifier(table.name) + " WHERE " + any);
    while (rows.Step()) {
      for (size_t c = 0; c < columns.size(); ++c) {
        // Column 0 is the key, so money column c is result column c + 1; `columns` and the select
        // list grow together to keep this true. A row with two such cells gives two entries, each
        // like "42: 12345.5".
        const com::Variant value = rows.Get(static_cast<int>(c) + 1);
        if (!value.IsNull() && !value.IsEmpty())
          ledger.moneyCells.push_back(
              {table.name, columns[c], rows.Get(0).ToText() + ": " + value.ToText()});
      }
    }
  }
}

}  // namespace

BookLedger ReadBookLedger(database::Session& session) {
  BookLedger ledger;
  // One snapshot for every table: a slip saved meanwhile is either wholly in it or not at all.
  database::Transaction snapshot(session, database::TransactionMode::Read);
  // The readers down to ReadMoneyCells fill lists of their own and don't look at one another's,
  // but all must run before the Commit, or their rows could come from a later state of the books.
  ReadSlips(session, ledger);
  ReadOrders(session, ledger);
  ReadShipments(session, ledger);
  ReadStoredFigures(session, ledger);
  ReadCarryOver(session, ledger);
  ReadMasters(session, ledger);
  ReadOwnOrders(session, ledger);
  ReadOffsetLines(session, ledger);
  ReadArrangements(session, ledger);
  ReadNumbers(session, ledger);
  ReadMoneyCells(session, ledger);
  ReadLineFigures(session, ledger);
  // Nothing was written; the commit just ends the read transaction once the last table is in
  // memory.
  snapshot.Commit();
  return ledger;
}

}  // namespace host
