// What both statement queries share: the condition row as they read it, the side's tables and
// columns, and the choice of billing parties with the parties billed to them (see
// interfaces/StatementInterfaces.h for the rules).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/ConditionQuery.h"

namespace components::statement {

// One side of the statements: customers with sales and receipts, or suppliers with purchases
// and payments.
struct StatementSide {
  bool customers;
  int16_t balanceKind;  // NZanDkbn
  int16_t tradeKind;    // sales 50, purchases 10
  int16_t moneyKind;    // receipts 60, payments 20
  std::string_view table;
  std::string_view idColumn;    // NTmsmTcdID, the party's MasterID
  std::string_view codeColumn;  // NTmsmTcd
};

const StatementSide& SideOf(int32_t dkbn);

// The condition row, read in the order the query generator reads it (a missing field fails there
// with the recordset's error).
class StatementCondition {
 public:
  explicit StatementCondition(const ado::Recordset& row) : row_(row) {}

  int32_t Number(std::string_view field) const;    // a 2- or 4-byte integer, else 0
  std::string Text(std::string_view field) const;  // a text, else ""

 private:
  const ado::Recordset& row_;
};

// The billing parties a condition chooses (sh_ocdoldid, else the code range; sh_requestday;
// sh_paper_type and sh_paper_no for customers), read from the condition in that order.
struct PartyChoice {
  int32_t ocdOldId = 0;
  std::string codeFrom;  // trimmed; "" is an open end
  std::string codeTo;
  int16_t requestDay = 0;
  bool formChosen = false;
  int16_t form = 0;

  static PartyChoice Read(const StatementCondition& condition, const StatementSide& side,
                          int16_t requestDay);
};

// The master column of the side's table.
const database::Column& MasterColumn(const StatementSide& side, std::string_view suffix);
const database::TableDefinition& MasterTable(const StatementSide& side);

// The versions valid at `date` of the billing parties the choice names, in code order (every
// column of the master table). With `ownBillingOnly` only parties whose billing link names
// themselves count, as the statement head asks; the line sums take any party the choice names.
ado::RecordsetPtr ChosenBillingParties(const StatementSide& side, const PartyChoice& choice,
                                       int32_t date, bool ownBillingOnly);
// The OldIDs of `parties` (rows of the side's master table, as ChosenBillingParties answers
// them) in their order.
std::vector<int32_t> OldIdsOf(const StatementSide& side, ado::Recordset& parties);

// The column `name` of `table`; E_FAIL when the table has none.
const database::Column& ColumnOf(const database::TableDefinition& table, std::string_view name);

// A stored amount; NULL adds nothing, as SUM leaves it out.
com::Currency Amount(const com::Variant& value);
// A 2- or 4-byte integer, else 0.
int32_t Number(const com::Variant& value);

// Narrows `query` on a slip header table to the live headers of `kind` dated from `start` to
// `end` (a bound of 0 left open; a reversed range selects nothing): a trade slip (sales,
// purchases) by its billing date (NDfhYmd2) and of slip class 0, a money slip by its date.
void ChooseSlipHeaders(database::ConditionQuery& query, const database::TableDefinition& table,
                       int16_t kind, bool trade, int32_t start, int32_t end);
// Narrows `query` on a slip line table to the live lines of the slips keyed in `headers` (a map
// from the slip's id).
template <class Headers>
void ChooseSlipLines(database::ConditionQuery& query, const database::TableDefinition& lineTable,
                     const Headers& headers) {
  for (const auto& entry : headers)
    query.OneOf(ColumnOf(lineTable, "NDfNHedID"), false, com::Variant(entry.first));
  query.Compare(ColumnOf(lineTable, "NDfConditionClass"), false,
                database::ConditionQuery::Op::Equal, com::Variant(int16_t{1}));
}

// The parties whose version valid at `date` is billed to one of `billingParties`: party OldID to
// billing party OldID.
std::map<int32_t, int32_t> PartiesBilledTo(const StatementSide& side,
                                           const std::vector<int32_t>& billingParties,
                                           int32_t date);

}  // namespace components::statement
