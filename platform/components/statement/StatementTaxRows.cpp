/*
 * Builds the tax rows by reading slip headers and lines with separate queries and grouping the
 * lines in memory. The condition row gives the side, the period and the choice of parties; from
 * these come the parties whose slips count. For each table half the matching headers are read into
 * a map by id, then the lines of those headers, and each line is added to one ordered map of sums
 * that both halves share. The order of that map becomes the order of the answer's rows.
 */
#include "platform/components/statement/StatementTaxRows.h"

#include <compare>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/components/company/CompanyTaxCodes.h"
#include "platform/components/statement/StatementParties.h"
#include "platform/database/ConditionQuery.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/TaxCodes.h"

namespace components::statement {
namespace {

using com::Currency;
using com::Variant;
using database::ColumnType;
using ConditionOp = database::ConditionQuery::Op;

// One row of the answer: the grouping key in the answer's order, the half (0 current, 1 archived)
// last. A NULL key value groups apart and sorts first, as the database sorts it.
struct TaxKey {
  int16_t dkbn = 0;
  // For a trade line this is the tax rate; for a money line it is the NDfKu number turned into a
  // currency value, so the two share one answer column.
  std::optional<Currency> type;
  std::optional<int16_t> kamoku;
  std::optional<std::string> codeKind;
  int half = 0;
  // Compares the members in the order they are declared, so moving a member changes the order of
  // the answer. An empty optional compares less than one with a value, which puts NULL groups
  // first.
  auto operator<=>(const TaxKey&) const = default;
};

struct TaxSums {
  Currency kingaku, hasu, uchizei, uchizeiHasu, zeinuki;
};

// What a line needs of its slip header.
struct Header {
  int16_t dkbn = 0;
  std::optional<int16_t> kamoku;
  std::optional<int16_t> tax;
};

// Takes only a 16-bit value; NULL and every other variant type come back as no value, which the
// conditions in AddLine then treat like SQL NULL.
std::optional<int16_t> Short(const Variant& value) {
  if (value.vt() == com::VT_I2)
    return value.i2();
  return std::nullopt;
}

// A line's tax code kind is the rate class of its code in the company's terms (its tax code
// master): the company names its codes as it likes (the sample company's reduced 8 % is "18"),
// so the code's last character alone would put the reduced and the old 8 % in one group.

struct Period {
  int32_t start = 0;
  int32_t end = 0;
};

// The headers of one kind in one table that the period and the parties choose: id to header.
void ReadHeaders(const database::TableDefinition& table, int16_t kind, bool trade,
                 const Period& period, const std::map<int32_t, int32_t>& parties,
                 std::map<int32_t, Header>& headers) {
  // The two calls per half fill the same map, and the kind stored with a header is the parameter,
  // not a column read back.
  database::ConditionQuery query(table);
  ChooseSlipHeaders(query, table, kind, trade, period.start, period.end);
  // The map's keys are the parties the slips were written for; the billing party is not used here.
  // An empty map would add no party condition at all, so callers must pass at least one party.
  for (const auto& [party, billing] : parties)
    query.OneOf(ColumnOf(table, "NDfhLink1OldID"), false, Variant(party));
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  // The positions come from the table definition, so this relies on the query returning the
  // columns in the table's own order.
  const int idAt = table.ColumnIndex("NDfhID");
  const int kamokuAt = table.ColumnIndex("NDfhKamoku");
  const int taxAt = table.ColumnIndex("NDfhTax");
  while (rows.Step())
    headers[rows.Get(idAt).ToI4()] = {kind, Short(rows.Get(kamokuAt)), Short(rows.Get(taxAt))};
}

// One line added to its group, by the CASE expressions of the line-sums text.
void AddLine(const database::Statement& line, const database::TableDefinition& table,
             const Header& header, bool trade, int half,
             std::span<const nuvtools::TaxCodeRecord> taxCodes, std::map<TaxKey, TaxSums>& sums) {
  auto value = [&](const char* column) { return line.Get(table.ColumnIndex(column)); };
  // Rate and code kind start empty and stay so when the line has no usable value, which sends the
  // line to a NULL group instead of dropping it.
  TaxKey key{header.dkbn, std::nullopt, header.kamoku, std::nullopt, half};
  if (trade) {
    // Only a currency value counts as a rate; a NULL rate leaves the type empty.
    const Variant rate = value("NDfTaxRate");
    if (rate.vt() == com::VT_CY)
      key.type = rate.cy();
    const Variant code = value("NDfTaxCode");
    if (code.vt() == com::VT_BSTR)
      key.codeKind = nuvtools::TaxRateClass(taxCodes, code.bstr());
  } else {
    if (const std::optional<int16_t> ku = Short(value("NDfKu")))
      key.type = Currency::Int(*ku);
    key.codeKind = "0";
  }
  // Creates the group on first use, before the line's amounts are looked at. A trade line with
  // NDfMkbn 4 therefore still yields an answer row, even if nothing is ever added to it.
  TaxSums& sum = sums[key];
  if (!trade) {
    sum.kingaku += Amount(value("NDfKingaku"));
    return;
  }
  const std::optional<int16_t> mkbn = Short(value("NDfMkbn"));
  const std::optional<int16_t> komi = Short(value("NDfKomi"));
  // A missing header tax value counts as false here, as a NULL compared in SQL would.
  const bool fractionsCount = header.tax.has_value() && *header.tax != 3;
  // Example for NDfMkbn 7 with NDfKomi 0: NDfSotozei 100, NDfArari 5, NDfHasu 1 and NDfBaitan 20
  // add 105 to kingaku, add 1 to hasu if fractions count, and take 20 from zeinuki. NDfKomi 1
  // fills the two uchizei sums instead.
  if (mkbn == 7) {
    if (komi == 0) {
      sum.kingaku += Amount(value("NDfSotozei")) + Amount(value("NDfArari"));
      if (fractionsCount)
        sum.hasu += Amount(value("NDfHasu"));
    } else if (komi == 1) {
      sum.uchizei += Amount(value("NDfUchizei"));
      if (fractionsCount)
        sum.uchizeiHasu += Amount(value("NDfHasu"));
    }
    // Applies to each line with NDfMkbn 7, whatever its NDfKomi, even when neither branch above
    // was taken.
    sum.zeinuki -= Amount(value("NDfBaitan"));
  } else if (mkbn.has_value() && *mkbn != 4) {
    // The amount less the tax inside it: NDfKingaku 1080 with NDfUchizei 80 adds 1000.
    sum.zeinuki += Amount(value("NDfKingaku")) - Amount(value("NDfUchizei"));
  }
}

// One half of the answer: the lines of one table pair (NDf with NDfh, or the archived twins).
void AddHalf(int half, const StatementSide& side, const Period& period,
             const std::map<int32_t, int32_t>& parties,
             std::span<const nuvtools::TaxCodeRecord> taxCodes, std::map<TaxKey, TaxSums>& sums) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  const auto& headerTable = catalogue.Table(half == 0 ? "NDfh" : "OldNDfh");
  const auto& lineTable = catalogue.Table(half == 0 ? "NDf" : "OldNDf");
  std::map<int32_t, Header> headers;
  // Trade and money headers go into one map so that a single line query covers both; the stored
  // kind tells them apart again afterwards.
  ReadHeaders(headerTable, side.tradeKind, true, period, parties, headers);
  ReadHeaders(headerTable, side.moneyKind, false, period, parties, headers);
  if (headers.empty())
    return;
  database::ConditionQuery query(lineTable);
  ChooseSlipLines(query, lineTable, headers);
  auto session = database::Database::ThreadSession();
  database::Statement lines = query.Prepare(*session);
  const int slipAt = lineTable.ColumnIndex("NDfNHedID");
  while (lines.Step()) {
    // Throws if a line names a header that is not in the map, so ChooseSlipLines must select only
    // lines of these headers.
    const Header& header = headers.at(lines.Get(slipAt).ToI4());
    AddLine(lines, lineTable, header, header.dkbn == side.tradeKind, half, taxCodes, sums);
  }
}

// The field names and types are the shape callers read. The half is part of the grouping key but
// has no field here.
ado::RecordsetPtr EmptyTaxRows() {
  using database::SchemaCatalogue;
  std::vector<ado::FieldInfo> fields = {
      SchemaCatalogue::Field("NDfhDkbn", ColumnType::SmallInt()),
      SchemaCatalogue::Field("Type", ColumnType::Money()),
      SchemaCatalogue::Field("TaxCodeKbn", ColumnType::NVarChar(2)),
      SchemaCatalogue::Field("NDfhKamoku", ColumnType::SmallInt()),
  };
  for (const char* name : {"NDfKingaku", "NDfHasu", "NDfUchizei", "NDfUchizeiHasu", "NDfZeinuki"})
    fields.push_back(SchemaCatalogue::Field(name, ColumnType::Money()));
  return ado::MakeRecordset(fields);
}

// Turns an empty key value back into a database NULL for the answer.
template <class T>
Variant OrNull(const std::optional<T>& value) {
  return value ? Variant(*value) : Variant::Null();
}

}  // namespace

ado::RecordsetPtr ReadStatementTaxRows(const ado::Recordset& row) {
  const StatementCondition condition(row);
  const StatementSide& side = SideOf(static_cast<int16_t>(condition.Number("sh_dkbn")));
  const int32_t stdDate = condition.Number("sh_stddate");
  const auto requestDay = static_cast<int16_t>(condition.Number("sh_requestday"));
  Period period;
  period.start = condition.Number("sh_startdate");
  period.end = condition.Number("sh_enddate");
  const PartyChoice choice = PartyChoice::Read(condition, side, requestDay);

  ado::RecordsetPtr billingParties = ChosenBillingParties(side, choice, stdDate, false);
  // Widens the choice from the billing parties to the parties billed to them as of the condition's
  // sh_stddate; the slips are looked up by the latter.
  const std::map<int32_t, int32_t> parties =
      PartiesBilledTo(side, OldIdsOf(side, *billingParties), stdDate);

  std::map<TaxKey, TaxSums> sums;
  // Without parties the header queries would lose their party condition, so both halves are
  // skipped and the answer has its fields but no rows.
  if (!parties.empty()) {
    const std::vector<nuvtools::TaxCodeRecord> taxCodes = CompanyTaxCodes();
    // Both calls add to the same map, yet the half in the key keeps them apart: a rate found in
    // current and archived slips gives two rows, current first.
    AddHalf(0, side, period, parties, taxCodes, sums);
    AddHalf(1, side, period, parties, taxCodes, sums);
  }
  ado::RecordsetPtr rows = EmptyTaxRows();
  // Walks the map in key order, so no separate sort is needed.
  for (const auto& [key, sum] : sums) {
    rows->AddNew();
    rows->SetValue("NDfhDkbn", Variant(key.dkbn));
    rows->SetValue("Type", OrNull(key.type));
    rows->SetValue("TaxCodeKbn", OrNull(key.codeKind));
    rows->SetValue("NDfhKamoku", OrNull(key.kamoku));
    rows->SetValue("NDfKingaku", Variant(sum.kingaku));
    rows->SetValue("NDfHasu", Variant(sum.hasu));
    rows->SetValue("NDfUchizei", Variant(sum.uchizei));
    rows->SetValue("NDfUchizeiHasu", Variant(sum.uchizeiHasu));
    rows->SetValue("NDfZeinuki", Variant(sum.zeinuki));
    rows->Update();
  }
  rows->MoveFirst();
  return rows;
}

}  // namespace components::statement
