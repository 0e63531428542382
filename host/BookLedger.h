// What the book check reads of a site: the live slips (sales-side, order and shipment slips)
// and the figures stored from them (stock and backlog balances, monthly totals, journal slips),
// each as a plain row with the columns the checks compare. Read in one snapshot, so a check run
// beside clerks sees the books as of one moment.
//
//   rows                      which                                        of table
//   slips, slip lines         sales-side slips whose header is live (0, 1)  NDfh, NDf
//   orders, order lines       every stored order slip (a delete removes it) NJuch, NJucd
//   shipments, shipment lines every stored shipment slip                    NSykh, NSykd
//   balances                  every stock row                               NZms
//   totals                    the rows of every data kind: the company (0), NMon
//                             partners (10), products (20), partner
//                             classes (31-36), product classes (41-43),
//                             employees (51, 52, 60), departments (71, 72,
//                             80)
//   journals                  every journal slip                            Dfh
//   statements                every billing and payment statement, with     NSst, NSstRate
//                             its rate rows' tax fractions
//   carried balances          every balance carried over to a day           NZan
//   archived slips            archived slip headers live (0, 1): what a     OldNDfh
//                             statement's opening carry-in counts
//   customers, suppliers,     every version of the masters the totals       NTmsm, NRmsm,
//   products, entries         follow: partners, products, the departments   NSmsm, SEEntry
//                             of employees
//   own orders                the own order of every raised order line      NJucdImage
//   offset lines              each live settlement slip's first offset line NDf
//   arranged receipts,        purchase slips received by arrangement, the   NDfh, OldNDfh,
//   arrangements, materials   arrangement slips and their materials' per    HanTehai, NJucd
//                             piece quantities
//   numbers                   the numbers of live slips, orders, shipments  NDfh, NJuch, NSykh
//   money cells               money kept as no whole ten-thousandths        every table (SQLite)
//   line figures              the lines above with their tax and profit     NDf, NSykd, NJucd
//   tax periods, tax codes,   every rate period, tax code and product       NTaxRate, TaxRate,
//   product taxes             version's tax settings                        NSmsm
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"

namespace database {
class Session;
}

namespace host {

struct LedgerSlip {
  int32_t id = 0;
  int32_t number = 0;     // NDfhDenno
  int16_t kind = 0;       // NDfhDkbn
  int16_t slipClass = 0;  // NDfhDenku
  int16_t condition = 0;  // NDfhConditionClass
  int16_t accountSubject = 0;
  int32_t partner = 0;     // NDfhLink1OldID
  int32_t department = 0;  // NDfhBmnOldID
  int16_t taxMethod = 0;   // NDfhTax
  int32_t date = 0;
  int32_t billingDate = 0;  // NDfhYmd2: the day a sales or purchase slip is billed on
  int32_t journal = 0;      // NDfhDfhID, NDfhDfhID2
  int32_t journal2 = 0;
  int32_t counterSlip = 0;  // NDfhNMithID (payment and deposit slips)
  int32_t order = 0;        // NDfhNJuchID
  int32_t shipment = 0;     // NDfhNSykhID
  com::Currency amount;     // NDfhKingaku1
  com::Currency outerTax;   // NDfhKingaku2
  com::Currency innerTax;   // NDfhKingaku3
  int32_t employee = 0;     // NDfhTanOldID
  int16_t requestFlag = 0;  // NDfhRequestFlg: 0 not billed, 1 billed, 2 changed since, 3 taken back
};

struct LedgerSlipLine {
  int32_t id = 0;
  int32_t slip = 0;         // NDfNHedID
  int16_t kind = 0;         // NDfDkbn (71, 72 on a transfer slip)
  int16_t lineKind = 0;     // NDfMkbn
  int16_t lineClass = 0;    // NDfKu
  int16_t taxIncluded = 0;  // NDfKomi
  int32_t product = 0;
  int32_t warehouse = 0;
  int16_t decimals = 0;  // NDfSketa
  int32_t orderLine = 0;
  int32_t shipmentLine = 0;
  com::Currency quantity;
  com::Currency amount;
  com::Currency outerTax;  // NDfSotozei
  com::Currency innerTax;
  com::Currency grossProfit;
  // NDfBaitan: on the included-tax line the server makes, the slip's included tax less its lines'
  com::Currency taxRounding;
};

struct LedgerOrder {
  int32_t id = 0;
  int16_t kind = 0;
  int16_t condition = 0;
  int32_t closeDate = 0;
  int32_t number = 0;      // NJuchDenno
  int32_t partner = 0;     // NJuchLink1OldID: the customer or the supplier
  int32_t estimate = 0;    // NJuchNMithID: what a purchase order made from an estimate arranges
  int16_t taxMethod = 0;   // NJuchTax
  com::Currency amount;    // NJuchKingaku1
  com::Currency outerTax;  // NJuchKingaku2
  com::Currency innerTax;  // NJuchKingaku3
};

struct LedgerOrderLine {
  int32_t id = 0;
  int32_t order = 0;
  int16_t lineKind = 0;
  int32_t product = 0;
  int32_t warehouse = 0;
  int16_t decimals = 0;
  int16_t done = 0;  // NJucdSumiFlg
  com::Currency quantity;
  com::Currency sold;  // NJucdRuikei
  // NJucdHaraiRuikei: shipped, not yet invoiced; on a purchase order, what an arrangement consumed
  com::Currency shipped;
  com::Currency needed;    // NJucdSuryo2: what the estimate of an arranging purchase order needs
  com::Currency amount;    // NJucdKingaku
  com::Currency outerTax;  // NJucdSotozei
  com::Currency innerTax;  // NJucdUchizei
};

struct LedgerShipment {
  int32_t id = 0;
  int16_t condition = 0;
  int32_t order = 0;
  int32_t number = 0;  // NSykhDenno
  // NSykhDenpEndDateFlg: 0 open, 1 all invoiced, else the date its remainder was cancelled in
  // transit
  int32_t ended = 0;
  int16_t taxMethod = 0;    // NSykhTax
  com::Currency amount;     // NSykhKingaku1
  com::Currency outerTax;   // NSykhKingaku2
  com::Currency innerTax;   // NSykhKingaku3
  com::Currency inTransit;  // NSykhKingaku4: what is in transit, by its amount
};

struct LedgerShipmentLine {
  int32_t id = 0;
  int32_t shipment = 0;
  int16_t lineKind = 0;
  int32_t product = 0;
  int32_t warehouse = 0;
  int32_t orderLine = 0;
  com::Currency quantity;   // NSykdSuryo less the remainder cancelled in transit (NSykdRuikei2)
  com::Currency invoiced;   // NSykdRuikei: what sales slips invoiced of it
  com::Currency shipped;    // NSykdSuryo
  int16_t done = 0;         // NSykdSumiFlg
  int16_t decimals = 0;     // NSykdSketa: an order line counts the quantity in its own decimals
  int16_t taxIncluded = 0;  // NSykdKomi
  com::Currency amount;     // NSykdKingaku
  com::Currency outerTax;   // NSykdSotozei
  com::Currency innerTax;   // NSykdUchizei
  com::Currency inTransitAmount;  // NSykdSekisouGaku
};

struct LedgerBalance {
  int32_t product = 0;
  int32_t warehouse = 0;
  com::Currency stock;            // NZmsZai
  com::Currency orderedBacklog;   // NZmsHzan: purchase orders
  com::Currency receivedBacklog;  // NZmsJzan: orders received
  com::Currency inTransit;        // NZmsShip: shipped, neither invoiced nor cancelled
  com::Currency arrangedStock;    // NZmsZai2: what arrangements hold of the stock
  com::Currency arrangedBacklog;  // NZmsHzan2: what they ordered and have not received
  com::Currency lotBacklog;       // NZmsKzan: provisional shipments, which no slip books
};

// A line of a live slip, a shipment or an order with the figures of its tax and its gross
// profit, and what its slip gives them: its kind, class, tax method and date.
struct LedgerLineFigures {
  enum class Table : int8_t { kSlip, kShipment, kOrder };  // NDf, NSykd, NJucd
  Table table = Table::kSlip;
  int32_t id = 0;
  int32_t slip = 0;
  int16_t slipKind = 0;   // …hDkbn
  int16_t slipClass = 0;  // NDfhDenku, NJuchDenku (0 on a shipment)
  int16_t taxMethod = 0;  // …hTax
  int32_t date = 0;       // …hYmd1
  bool imported = false;  // …hProgramClass of the data import ("JX500", "PX500")
  int16_t kind = 0;       // NDfDkbn (71, 72 on a transfer slip)
  int16_t lineKind = 0;
  int16_t lineClass = 0;    // NDfKu (0 on a shipment and an order)
  int16_t taxIncluded = 0;  // …Komi
  int16_t taxed = 0;        // …Tax: 0 a line that takes no tax
  int32_t product = 0;
  std::string taxCode;         // trailing blanks trimmed
  com::Currency rate;          // …TaxRate
  com::Currency purchaseRate;  // …TaxRateShi
  com::Currency amount;
  com::Currency outerTax;  // …Sotozei
  com::Currency innerTax;  // …Uchizei
  com::Currency fraction;  // …Hasu
  com::Currency cost;      // …Genka
  com::Currency grossProfit;
};

// A rate period of a tax kind (NTaxRate), valid on a day d when from <= d < to.
struct LedgerTaxPeriod {
  int16_t taxKind = 0;
  int32_t from = 0;
  int32_t to = 0;
  com::Currency rate;
  int16_t reducedFlag = 0;
  com::Currency reducedRate;
};

// A product version's tax settings (NSmsmTax, NSmsmReducedTaxHan, NSmsmReducedTaxShi), valid on a
// day d when from <= d < to.
struct LedgerProductTax {
  int32_t id = 0;
  int32_t from = 0;
  int32_t to = 0;
  int16_t taxKind = 0;
  int16_t reducedSales = 0;
  int16_t reducedPurchase = 0;
};

// The data kinds of the monthly totals (NMonDkbn), the rows the ledger reads.
inline constexpr int16_t kCompanyRow = 0;
inline constexpr int16_t kPartnerRow = 10;
inline constexpr int16_t kProductRow = 20;
inline constexpr int16_t kPartnerClassRow = 31;  // 31-33
inline constexpr int16_t kBillingClassRow = 34;  // 34-36
inline constexpr int16_t kProductClassRow = 41;  // 41-43
inline constexpr int16_t kPartnerEmployeeRow = 51;
inline constexpr int16_t kBillingEmployeeRow = 52;
inline constexpr int16_t kEmployeeRow = 60;
inline constexpr int16_t kPartnerDepartmentRow = 71;
inline constexpr int16_t kBillingDepartmentRow = 72;
inline constexpr int16_t kDepartmentRow = 80;

// Every data kind, in the order their differences are told: partners first, as the totals are
// read.
inline constexpr int16_t kDataKinds[] = {
    kPartnerRow,          kProductRow,          kPartnerClassRow,      kPartnerClassRow + 1,
    kPartnerClassRow + 2, kBillingClassRow,     kBillingClassRow + 1,  kBillingClassRow + 2,
    kProductClassRow,     kProductClassRow + 1, kProductClassRow + 2,  kPartnerEmployeeRow,
    kBillingEmployeeRow,  kEmployeeRow,         kPartnerDepartmentRow, kBillingDepartmentRow,
    kDepartmentRow,       kCompanyRow};

struct LedgerTotal {
  int16_t accountKind = 0;
  int16_t dataKind = 0;  // NMonDkbn
  int32_t key = 0;       // NMonOldID: the partner, product or department (0 for the company)
  int32_t yearMonth = 0;
  com::Currency quantity;     // NMonXuris
  com::Currency amount;       // NMonXurig
  com::Currency grossProfit;  // NMonXuria
  com::Currency netAmount;    // NMonXurij
  com::Currency innerTax;     // NMonXuriz
};

struct LedgerJournal {
  int32_t id = 0;
  int16_t slipKind = 0;  // DfhNDfhDkbn
  int16_t condition = 0;
  com::Currency amount;
};

struct LedgerStatement {
  int32_t id = 0;
  int16_t kind = 0;          // NSstDkbn: 2 billing, 0 payment
  int32_t party = 0;         // NSstMstOldID
  int32_t from = 0;          // NSstFrom: the period's first day
  int32_t to = 0;            // NSstTo: the closing date
  com::Currency carriedIn;   // NSstSei: the balance brought in
  com::Currency received;    // NSstNyu
  com::Currency discounts;   // NSstNebiki
  com::Currency carried;     // NSstKuri: brought in less received
  com::Currency sales;       // NSstUri: without tax
  com::Currency tax;         // NSstZei
  com::Currency withTax;     // NSstKomi
  com::Currency newBalance;  // NSstZan
  com::Currency fractions;   // its rate rows' tax fractions (NSstRateHasu), in the sales with tax
};

// A party's balance carried over to a day, which a party's first statement starts from.
struct LedgerCarriedBalance {
  int16_t kind = 0;        // NZanDkbn: 2 customers, 0 suppliers
  int32_t party = 0;       // NZanMstOldID
  int32_t date = 0;        // NZanDate
  com::Currency balance;   // NZanZan1
  com::Currency balance2;  // NZanZan2: a supplier's balance of account subject 1
};

// One version of a history master, valid on a day d when from <= d < to (RealStartDate,
// RealEndDate), as the master queries read it at a reference date.
struct LedgerMasterVersion {
  int32_t id = 0;  // the master's OldID; of an entry, the employee's
  int32_t from = 0;
  int32_t to = 0;
  int32_t billing = 0;               // a partner's billing partner (…OcdOldID)
  int32_t employee = 0;              // a partner's employee (…EmployeeOldID)
  std::array<int32_t, 3> classes{};  // a partner's or product's classes 1-3 (…NEms…OldID)
  int32_t department = 0;            // an entry's department (SEEntrySoshikiOldID)
};

// A goods order line's own order while its slips have raised it (NJucdImage, state 4).
struct LedgerOwnOrder {
  int32_t image = 0;       // NJucdImageID
  int32_t line = 0;        // NJucdID
  int32_t order = 0;       // NJucdNHedID
  com::Currency quantity;  // NJucdSuryo: what the clerk ordered
};

// The first offset line (NDfKu 4) of a live payment or deposit slip: its amount and the partner
// its counter slip is made for (NDfLink1OldID).
struct LedgerOffsetLine {
  int32_t slip = 0;
  com::Currency amount;
  int32_t partner = 0;
};

// A live reflected or archived purchase slip received by arrangement (NDfhHoho 1): the
// arrangement it receives (NDfhNMithID) and its first line's quantity, which the arrangement's
// materials are consumed by.
struct LedgerArrangedReceipt {
  int32_t slip = 0;
  int32_t arrangement = 0;
  com::Currency received;
};

// An arrangement slip (HanTehai): what it makes, and a material line of its purchase orders with
// the quantity each piece takes of it (NJucdSuryo3).
struct LedgerArrangement {
  int32_t id = 0;
  com::Currency quantity;  // HanTehaiSuryo
};
struct LedgerMaterial {
  int32_t line = 0;  // NJucdID
  com::Currency perPiece;
};

// A live slip's number in its series: the series' key (table, kind and what the number is
// unique with), the number and the slip's history.
struct LedgerNumber {
  std::string series;
  int32_t number = 0;
  int32_t slip = 0;
  int32_t history = 0;
};

// A money cell stored as no whole count of ten-thousandths (a fraction SQLite kept as a real):
// its table and column, and "<its row's key>: <the value as stored>".
struct LedgerMoneyCell {
  std::string table;
  std::string column;
  std::string value;
};

struct BookLedger {
  int16_t closingDay = 0;  // the company's monthly closing day
  std::vector<LedgerSlip> slips;
  std::vector<LedgerSlipLine> slipLines;
  std::vector<LedgerOrder> orders;
  std::vector<LedgerOrderLine> orderLines;
  std::vector<LedgerShipment> shipments;
  std::vector<LedgerShipmentLine> shipmentLines;
  std::vector<LedgerBalance> balances;
  std::vector<LedgerTotal> totals;
  std::vector<LedgerJournal> journals;
  std::vector<LedgerStatement> statements;
  // Retired slips that a statement had billed (kind, partner and billing date).
  std::vector<LedgerSlip> billedTakenBack;
  std::vector<LedgerCarriedBalance> carriedBalances;
  // The archived slips' headers, live (0, 1), read as those of the live slips.
  std::vector<LedgerSlip> archivedSlips;
  // Each master's versions in the order of their rows (the first valid one counts).
  std::vector<LedgerMasterVersion> customers;
  std::vector<LedgerMasterVersion> suppliers;
  std::vector<LedgerMasterVersion> products;
  std::vector<LedgerMasterVersion> entries;
  // The own orders of raised order lines, by image id.
  std::vector<LedgerOwnOrder> ownOrders;
  std::vector<LedgerOffsetLine> offsetLines;  // by slip
  std::vector<LedgerArrangedReceipt> arrangedReceipts;
  std::vector<LedgerArrangement> arrangements;
  std::vector<LedgerMaterial> materials;
  std::vector<LedgerNumber> numbers;
  std::vector<LedgerMoneyCell> moneyCells;
  // The lines' tax and profit figures, and what gives a line its tax: the rate periods, the
  // company's tax codes and each product version's tax settings.
  std::vector<LedgerLineFigures> lineFigures;
  std::vector<LedgerTaxPeriod> taxPeriods;
  std::vector<nuvtools::TaxCodeRecord> taxCodes;
  std::vector<LedgerProductTax> productTaxes;
};

// Reads the ledger in one read transaction of `session`. Throws database::DatabaseError.
BookLedger ReadBookLedger(database::Session& session);
// BookLineLedger.cpp: the line figures, rate periods, tax codes and products' tax settings into
// `ledger`, inside the caller's read transaction.
void ReadLineFigures(database::Session& session, BookLedger& ledger);

}  // namespace host
