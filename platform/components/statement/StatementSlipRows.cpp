/*
 * Builds the slip rows of a statement: a row for each live line of the chosen slips, joined with
 * its header, party, billing party and product code. ReadStatementSlipRows loads the billing
 * parties and the parties billed to them into maps keyed by OldID, then AddHalf collects rows from
 * the current tables and again from the archived ones. Headers, lines and product codes come from
 * separate queries, each narrowed by the one before, and are joined in memory. Every row carries a
 * sort key beside its values, so both halves are sorted together before they are copied into the
 * answer.
 */
#include "platform/components/statement/StatementSlipRows.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/statement/StatementParties.h"
#include "platform/database/ConditionQuery.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"

namespace components::statement {
namespace {

using com::Variant;
using database::ColumnType;
using ConditionOp = database::ConditionQuery::Op;

// The columns of the answer after the parties and the keys, in order: a header column (NDfh…),
// a line column (NDf…) or the product's code.
constexpr std::string_view kSlipColumns[] = {
    "NDfhID",        "NDfhYmd1",        "NDfhYmd2",     "NDfhDenno",    "NDfhCykOldID",
    "NDfhTekmei",    "NDfhKingaku1",    "NDfhKingaku2", "NDfhKingaku3", "NDfhOldID",
    "NDfhCheckDate", "NDfhCheckUserID", "NDfID",        "NDfDkbn",      "NDfNHedID",
    "NDfEda",        "NDfNSmsmOldID",   "NDfNSmsmCode", "NDfMkbn",      "NDfTaxRate",
    "NDfKomi",       "NDfTketa",        "NDfSketa",     "NDfMei",       "NDfKu",
    "NDfSuryo",      "NDfTani",         "NDfTanka",     "NDfKingaku",   "NDfArari",
    "NDfSotozei",    "NDfNJucdID",      "NDfUchizei",   "NDfTax",       "NDfTaxCode",
    "NDfKikaku",     "NDfColor",        "NDfSize",      "NDfBiko",      "NDfSItem1",
    "NDfSItem2",     "NDfSItem3",       "NDfUItem1",    "NDfUItem2",    "NDfUItem3",
    "NDfPj1ID",      "NDfPj2ID",        "NDfPj3ID",     "NDfhInt1",     "NDfhInt2",
    "NDfhInt3",      "NDfhInt4",        "NDfhInt5",     "NDfhMoney1",   "NDfhMoney2",
    "NDfhMoney3",    "NDfhMoney4",      "NDfhMoney5",   "NDfhChar1",    "NDfhChar2",
    "NDfhChar3",     "NDfInt1",         "NDfInt2",      "NDfInt3",      "NDfInt4",
    "NDfInt5",       "NDfMoney1",       "NDfMoney2",    "NDfMoney3",    "NDfMoney4",
    "NDfMoney5",     "NDfChar1",        "NDfChar2",     "NDfChar3",     "NDfBaitan"};
// The name starts like a line column but is filled from the product table. Loops over kSlipColumns
// must test for it before they look at the prefix.
constexpr std::string_view kProductCode = "NDfNSmsmCode";
constexpr size_t kLeadingColumns = 11;  // the six party columns and the five keys

// A party and the billing party it is billed to, valid at the reference date.
struct PartyOfSlip {
  // id is the master's ID, while billing is an OldID: the key of the payer in the map of billing
  // parties.
  int32_t id = 0;
  std::string code;
  int32_t billing = 0;
};

struct BillingParty {
  int32_t id = 0;
  std::string code;
};

// What the condition asks for.
struct SlipChoice {
  // Points to one of the constant side records, so it stays valid; it must be set before any of
  // the functions below is called.
  const StatementSide* side = nullptr;
  int32_t stdDate = 0;
  int32_t start = 0;
  int32_t end = 0;
  bool money = false;  // sh_nkn 1: the money slips too
  bool partyFirst = true;
};

// One row of the answer with its sort key: the billing party's code, then for the party-first
// order the party's code, the date, kind and number, and for the date-first order the date, kind
// and number, then the party's code; the sale date, the header's OldID, the line key, the table
// half and the line's id last.
struct SlipRow {
  // Tuples compare from left to right, so the order of the members is the sort order. The half and
  // the line's id close the key to separate lines equal in all else, since std::sort does not keep
  // the order of equal elements.
  std::tuple<std::string, std::string, int32_t, int32_t, int32_t, std::string, int32_t, int32_t,
             int32_t, int, int32_t>
      key;
  std::vector<Variant> values;
};

std::string TextOf(const Variant& value) {
  return value.vt() == com::VT_BSTR ? value.bstr() : std::string();
}

// The chosen billing parties: OldID to its ID and code.
std::map<int32_t, BillingParty> BillingParties(const SlipChoice& c, const PartyChoice& choice) {
  const StatementSide& side = *c.side;
  // The false lets in a chosen party that is itself billed to another, which the party list would
  // leave out.
  ado::RecordsetPtr rows = ChosenBillingParties(side, choice, c.stdDate, false);
  const std::string prefix(side.table);
  std::map<int32_t, BillingParty> parties;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    // Keyed by OldID because billing links hold OldIDs; the ID is kept only to be shown in the
    // answer.
    parties[rows->GetValue(prefix + "OldID").ToI4()] = {Number(rows->GetValue(side.idColumn)),
                                                        TextOf(rows->GetValue(side.codeColumn))};
  }
  return parties;
}

// The parties billed to the billing parties, by OldID.
std::map<int32_t, PartyOfSlip> PartiesOf(const SlipChoice& c,
                                         const std::map<int32_t, BillingParty>& billing) {
  std::map<int32_t, PartyOfSlip> parties;
  // An empty map would add no billing condition, and the query would return every party valid at
  // the date.
  if (billing.empty())
    return parties;
  const StatementSide& side = *c.side;
  const auto& table = MasterTable(side);
  database::ConditionQuery query(table);
  for (const auto& [oldId, party] : billing)
    query.OneOf(MasterColumn(side, "OcdOldID"), false, Variant(oldId));
  query.ValidAt(MasterColumn(side, "StartDate"), MasterColumn(side, "EndDate"), c.stdDate);
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  const std::string prefix(side.table);
  const int oldIdAt = table.ColumnIndex(prefix + "OldID");
  const int idAt = table.ColumnIndex(side.idColumn);
  const int codeAt = table.ColumnIndex(side.codeColumn);
  const int billingAt = table.ColumnIndex(prefix + "OcdOldID");
  while (rows.Step()) {
    // The billing value comes from a row selected by the keys of the billing map, so MakeRow can
    // look it up there without a check.
    parties[Number(rows.Get(oldIdAt))] = {Number(rows.Get(idAt)), TextOf(rows.Get(codeAt)),
                                          Number(rows.Get(billingAt))};
  }
  return parties;
}

// The headers of one kind of one table half that the period and the parties choose: id to row.
void ReadSlipHeaders(const database::TableDefinition& table, int16_t kind, bool trade,
                     const SlipChoice& c, const std::map<int32_t, PartyOfSlip>& parties,
                     std::map<int32_t, std::vector<Variant>>& headers) {
  database::ConditionQuery query(table);
  ChooseSlipHeaders(query, table, kind, trade, c.start, c.end);
  // The caller makes sure there are parties; with none, the headers of all parties in the period
  // would be read.
  for (const auto& [oldId, party] : parties)
    query.OneOf(ColumnOf(table, "NDfhLink1OldID"), false, Variant(oldId));
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  const int idAt = table.ColumnIndex("NDfhID");
  while (rows.Step()) {
    std::vector<Variant> values;
    // The whole row is read, and its values are addressed by the table's column indexes from here
    // on.
    rows.ReadRow(values);
    // The id has to be taken before the next line moves the values away. Trade and money headers
    // share this map, keyed by id within one table half.
    const int32_t id = Number(values[static_cast<size_t>(idAt)]);
    headers[id] = std::move(values);
  }
}

// The products' codes at the reference date: OldID to NSmsmScd.
std::map<int32_t, Variant> ProductCodes(const std::vector<int32_t>& products, int32_t date) {
  std::map<int32_t, Variant> codes;
  if (products.empty())
    return codes;
  const auto& table = database::SchemaCatalogue::Instance().Table("NSmsm");
  database::ConditionQuery query(table);
  // The list may repeat a product and may hold 0 for lines without one; the result still has one
  // entry for a product found.
  for (const int32_t product : products)
    query.OneOf(ColumnOf(table, "NSmsmOldID"), false, Variant(product));
  query.ValidAt(ColumnOf(table, "NSmsmStartDate"), ColumnOf(table, "NSmsmEndDate"), date);
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  const int oldIdAt = table.ColumnIndex("NSmsmOldID");
  const int codeAt = table.ColumnIndex("NSmsmScd");
  // A NULL code is stored as it is, and MakeRow turns it into the blank.
  while (rows.Step())
    codes[Number(rows.Get(oldIdAt))] = rows.Get(codeAt);
  return codes;
}

// Where each answer column after the leading ones comes from: the header's column, the line's,
// or (-1, -1) for the product's code.
struct ColumnSource {
  // At most one index is set, and -1 marks the side that does not supply the column.
  int header = -1;
  int line = -1;
};

std::vector<ColumnSource> SourcesOf(const database::TableDefinition& headerTable,
                                    const database::TableDefinition& lineTable) {
  // The indexes are looked up once for each table half, as the current and the archived tables are
  // separate definitions, and not again for every line.
  std::vector<ColumnSource> sources;
  for (const std::string_view name : kSlipColumns) {
    // This test comes first because the prefix tests would otherwise send the product code to the
    // line table, under a name taken as a line column.
    if (name == kProductCode)
      sources.push_back({});
    else if (name.starts_with("NDfh"))
      sources.push_back({headerTable.ColumnIndex(name), -1});
    else
      sources.push_back({-1, lineTable.ColumnIndex(name)});
  }
  return sources;
}

// The line key of a money line: its kind, the fees last and the further transfers and others
// beside their own kinds.
int32_t MoneyLineKey(int32_t ku) {
  // Kinds 8 and 9 sort with kind 2, kinds 10 and 11 become 7 and 8, and kind 7 moves behind them
  // to 9. A slip with lines of kinds 7, 10, 2 and 8 gets the keys 9, 7, 2 and 2, so the order is 2
  // and 8 (by line id), then 10, then 7.
  switch (ku) {
    case 7:
      return 9;
    case 8:
    case 9:
      return 2;
    case 10:
      return 7;
    case 11:
      return 8;
    default:
      return ku;
  }
}

// Holds references only, to keep the parameter list of MakeRow short. It must not outlive the
// locals of AddHalf it is built from.
struct Sources {
  const database::TableDefinition& headerTable;
  const database::TableDefinition& lineTable;
  const std::vector<ColumnSource>& columns;
  const std::map<int32_t, PartyOfSlip>& parties;
  const std::map<int32_t, BillingParty>& billing;
  const std::map<int32_t, Variant>& products;
};

// One answer row of a line and its header.
SlipRow MakeRow(const SlipChoice& c, const Sources& s, int half, const std::vector<Variant>& header,
                const std::vector<Variant>& line) {
  // Both helpers find a value by column name in the table half at hand, and return a copy.
  const auto h = [&](std::string_view name) {
    return header[static_cast<size_t>(s.headerTable.ColumnIndex(name))];
  };
  const auto l = [&](std::string_view name) {
    return line[static_cast<size_t>(s.lineTable.ColumnIndex(name))];
  };
  const int32_t partyOldId = Number(h("NDfhLink1OldID"));
  // The headers were selected by the keys of this map, so at() finds the party, and through it the
  // payer.
  const PartyOfSlip& party = s.parties.at(partyOldId);
  const BillingParty& payer = s.billing.at(party.billing);
  const int32_t kind = Number(h("NDfhDkbn"));
  const bool trade = kind == c.side->tradeKind;
  // A trade slip is placed by its billing date and a money slip by its own date, the same dates
  // the period filter used.
  const int32_t key1 = trade ? Number(h("NDfhYmd2")) : Number(h("NDfhYmd1"));
  // Trade lines keep their line number within the slip, while money lines are ordered by their
  // kind.
  const int32_t key5 = trade ? Number(l("NDfEda")) : MoneyLineKey(Number(l("NDfKu")));
  const int32_t denno = Number(h("NDfhDenno"));
  const int32_t sold = Number(h("NDfhYmd1"));

  SlipRow row;
  // The party's code takes the second or the sixth place and the other place stays empty, which
  // makes it equal in all rows and without effect. For payer A and party B on date 20, party-first
  // gives (A, B, 20, ...) and date-first gives (A, "", 20, ..., B, ...).
  row.key = {payer.code,
             c.partyFirst ? party.code : std::string(),
             key1,
             kind,
             denno,
             c.partyFirst ? std::string() : party.code,
             sold,
             Number(h("NDfhOldID")),
             key5,
             half,
             Number(l("NDfID"))};
  // These eleven values are matched to the fields by position, so they must stay in the order in
  // which EmptySlipRows declares its first eleven fields.
  row.values = {Variant(party.id),
                Variant(partyOldId),
                Variant(party.code),
                Variant(payer.id),
                Variant(party.billing),
                Variant(payer.code),
                Variant(key1),
                Variant(static_cast<int16_t>(kind)),
                Variant(denno),
                Variant(sold),
                Variant(static_cast<int16_t>(key5))};
  // The remaining values follow kSlipColumns, the list the remaining fields are made from.
  for (const ColumnSource& source : s.columns) {
    if (source.header >= 0) {
      row.values.push_back(header[static_cast<size_t>(source.header)]);
    } else if (source.line >= 0) {
      row.values.push_back(line[static_cast<size_t>(source.line)]);
    } else {
      // A line without a product valid at the date shows a blank code.
      const auto found = s.products.find(Number(l("NDfNSmsmOldID")));
      row.values.push_back(found == s.products.end() || found->second.IsNull() ? Variant(" ")
                                                                               : found->second);
    }
  }
  return row;
}

// The answer rows of one table half.
void AddHalf(int half, const SlipChoice& c, const std::map<int32_t, PartyOfSlip>& parties,
             const std::map<int32_t, BillingParty>& billing, std::vector<SlipRow>& rows) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  // Half 0 is the current pair of tables and any other value the archived pair; headers and lines
  // must come from the same half for their ids to match.
  const auto& headerTable = catalogue.Table(half == 0 ? "NDfh" : "OldNDfh");
  const auto& lineTable = catalogue.Table(half == 0 ? "NDf" : "OldNDf");
  std::map<int32_t, std::vector<Variant>> headers;
  // Trade slips are read in every run, money slips only when the condition asks for them.
  ReadSlipHeaders(headerTable, c.side->tradeKind, true, c, parties, headers);
  if (c.money)
    ReadSlipHeaders(headerTable, c.side->moneyKind, false, c, parties, headers);
  // Without headers ChooseSlipLines would add no slip condition, and the query would read every
  // live line of the table.
  if (headers.empty())
    return;

  database::ConditionQuery query(lineTable);
  ChooseSlipLines(query, lineTable, headers);
  auto session = database::Database::ThreadSession();
  database::Statement statement = query.Prepare(*session);
  std::vector<std::vector<Variant>> lines;
  std::vector<int32_t> products;
  const size_t productAt = static_cast<size_t>(lineTable.ColumnIndex("NDfNSmsmOldID"));
  // The lines are held back in memory because their product codes can only be fetched once all
  // product ids are known.
  while (statement.Step()) {
    std::vector<Variant> values;
    statement.ReadRow(values);
    products.push_back(Number(values[productAt]));
    lines.push_back(std::move(values));
  }
  const std::vector<ColumnSource> columns = SourcesOf(headerTable, lineTable);
  const std::map<int32_t, Variant> codes = ProductCodes(products, c.stdDate);
  const Sources sources{headerTable, lineTable, columns, parties, billing, codes};
  const size_t slipAt = static_cast<size_t>(lineTable.ColumnIndex("NDfNHedID"));
  // The lines were selected by the header ids, so at() finds the header. A header without live
  // lines gives no row.
  for (const std::vector<Variant>& line : lines)
    rows.push_back(MakeRow(c, sources, half, headers.at(Number(line[slipAt])), line));
}

// The answer's empty recordset: the party columns, the keys, then the slip columns with the
// types of their tables.
ado::RecordsetPtr EmptySlipRows() {
  using database::SchemaCatalogue;
  const auto& catalogue = SchemaCatalogue::Instance();
  // The types come from the current tables, and the archived rows are put into the same fields.
  const auto& headerTable = catalogue.Table("NDfh");
  const auto& lineTable = catalogue.Table("NDf");
  std::vector<ado::FieldInfo> fields = {
      SchemaCatalogue::Field("MasterID", ColumnType::Int()),
      SchemaCatalogue::Field("MasterOldID", ColumnType::Int()),
      SchemaCatalogue::Field("MasterCode", ColumnType::NVarChar(13)),
      SchemaCatalogue::Field("MasterOcdID", ColumnType::Int()),
      SchemaCatalogue::Field("MasterOcdOldID", ColumnType::Int()),
      SchemaCatalogue::Field("MasterOcdCode", ColumnType::NVarChar(13)),
      SchemaCatalogue::Field("NDfKey1", ColumnType::Int()),
      SchemaCatalogue::Field("NDfKey2", ColumnType::SmallInt()),
      SchemaCatalogue::Field("NDfKey3", ColumnType::Int()),
      SchemaCatalogue::Field("NDfKey4", ColumnType::Int()),
      SchemaCatalogue::Field("NDfKey5", ColumnType::SmallInt()),
  };
  // Walks the same list in the same order as SourcesOf, which keeps each field lined up with its
  // value.
  for (const std::string_view name : kSlipColumns) {
    if (name == kProductCode) {
      fields.push_back(SchemaCatalogue::Field(std::string(name), ColumnType::NVarChar(13)));
    } else {
      const auto& table = name.starts_with("NDfh") ? headerTable : lineTable;
      fields.push_back(SchemaCatalogue::Field(std::string(name), ColumnOf(table, name).type));
    }
  }
  return ado::MakeRecordset(fields);
}

}  // namespace

ado::RecordsetPtr ReadStatementSlipRows(const ado::Recordset& row) {
  const StatementCondition condition(row);
  SlipChoice c;
  // The address may be kept because SideOf returns a constant and not a temporary.
  c.side = &SideOf(static_cast<int16_t>(condition.Number("sh_dkbn")));
  c.stdDate = condition.Number("sh_stddate");
  // Read here although it is first used further down, because a missing field is reported at the
  // point where it is read.
  const auto requestDay = static_cast<int16_t>(condition.Number("sh_requestday"));
  c.start = condition.Number("sh_startdate");
  c.end = condition.Number("sh_enddate");
  c.money = condition.Number("sh_nkn") == 1;
  const PartyChoice choice = PartyChoice::Read(condition, *c.side, requestDay);
  // A NULL order reads as 0 and so gives the party-first order; any other number gives the
  // date-first one.
  c.partyFirst = condition.Number("sh_order") == 0;

  const std::map<int32_t, BillingParty> billing = BillingParties(c, choice);
  const std::map<int32_t, PartyOfSlip> parties = PartiesOf(c, billing);
  std::vector<SlipRow> rows;
  // With no parties the header queries would lose their party condition. The answer is then an
  // empty recordset that still has all its fields.
  if (!parties.empty()) {
    AddHalf(0, c, parties, billing, rows);
    AddHalf(1, c, parties, billing, rows);
  }
  // Sorting once, after both halves are in, lets archived and current slips of a party mix by
  // date; sorting each half alone would put all archived rows behind.
  std::sort(rows.begin(), rows.end(),
            [](const SlipRow& a, const SlipRow& b) { return a.key < b.key; });
  ado::RecordsetPtr answer = EmptySlipRows();
  for (SlipRow& r : rows)
    answer->AppendRow(r.values);
  // Puts the cursor back on the first row, so the caller can read from the start.
  answer->MoveFirst();
  return answer;
}

}  // namespace components::statement
