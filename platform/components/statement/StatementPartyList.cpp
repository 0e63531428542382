/*
 * Builds the party list of a statement run: a row for each billing party, with its carried
 * balances and its slip sums. ReadStatementPartyList reads the condition, selects the billing
 * parties and looks up who is billed to them, once for the balances and once for the slips. Slips
 * from the current and the archived header tables are sorted into date buckets in memory rather
 * than in the query. Balances and sums meet in maps keyed by the billing party's OldID, and a last
 * walk over the master rows joins them in code order.
 */
#include "platform/components/statement/StatementPartyList.h"

#include <map>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/components/statement/StatementParties.h"
#include "platform/database/ConditionQuery.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"

namespace components::statement {
namespace {

using com::Currency;
using com::Variant;
using database::ColumnType;
using ConditionOp = database::ConditionQuery::Op;

// std picks the master versions. carryOver is the date of the balances and the excluded lower
// bound of the slips; start and end enclose the period, both included; endEx is the included upper
// bound of the slips read.
struct HeadDates {
  int32_t std = 0;
  int32_t carryOver = 0;
  int32_t start = 0;
  int32_t end = 0;
  int32_t endEx = 0;
};

// The sums of one billing party's slips, named as the head text names them.
struct SlipSums {
  // Money slips feed seikin0, seikin1 and seikin3; trade slips feed the other sums, and den counts
  // the trade slips added to seikin2.
  Currency seikin00, seikin01, seikin0, seikin1, seikin2, seikin3, seikin4, uchi;
  int32_t den = 0;
};

struct Balances {
  Currency zan1, zan2;
};

// An integer column; NULL matches no comparison.
bool Integer(const Variant& value, int32_t& out) {
  if (value.vt() == com::VT_I2) {
    out = value.i2();
    return true;
  }
  if (value.vt() == com::VT_I4) {
    out = value.i4();
    return true;
  }
  // out is left untouched here, so the value the caller gave it beforehand stands for NULL.
  return false;
}

// One slip header of kind `kind` in `tableName`, added to its billing party's sums. A trade slip
// is dated by NDfhYmd2 and sold on NDfhYmd1; a money slip is dated by NDfhYmd1.
void AddSlip(const database::Statement& row, const database::TableDefinition& table, bool trade,
             const HeadDates& d, SlipSums& sums) {
  int32_t date = 0;
  int32_t sold = 0;
  Integer(row.Get(table.ColumnIndex(trade ? "NDfhYmd2" : "NDfhYmd1")), date);
  if (trade)
    Integer(row.Get(table.ColumnIndex("NDfhYmd1")), sold);
  const Currency amount = Amount(row.Get(table.ColumnIndex("NDfhKingaku1")));
  // With carryOver 10, start 15 and end 20, a money slip dated 12 goes to seikin0, those dated 15
  // and 20 to seikin1, and one dated 21 to seikin3. The ranges do not overlap as long as start is
  // not after end. If start follows carryOver directly, seikin0 stays zero.
  if (!trade) {
    if (d.carryOver < date && date < d.start)
      sums.seikin0 += amount;
    if (d.start <= date && date <= d.end)
      sums.seikin1 += amount;
    if (date > d.end)
      sums.seikin3 += amount;
    return;
  }
  // The -1 is only a filler: a slip whose class is NULL has known false and enters no sum.
  int32_t denku = -1;
  const bool known = Integer(row.Get(table.ColumnIndex("NDfhDenku")), denku);
  // Classes 0 and 7 both count before and after the period, but only class 0 counts within it, in
  // seikin2, uchi and den.
  const bool counted = known && (denku == 0 || denku == 7);
  const bool plain = known && denku == 0;
  const Currency withTax = amount + Amount(row.Get(table.ColumnIndex("NDfhKingaku2")));
  // These tests are independent, so one trade slip can enter two sums. With carryOver 10, start 15
  // and end 20, a slip billed on 16 but sold on 9 adds to seikin01 and to seikin2; one billed on
  // 12 and sold on 9 adds to seikin00 and seikin01.
  if (counted && date < d.start)
    sums.seikin00 += withTax;
  // The query only reads slips billed after carryOver, so this sum holds those sold by that date
  // but billed later.
  if (counted && sold <= d.carryOver)
    sums.seikin01 += withTax;
  if (plain && d.start <= date && date <= d.end) {
    sums.seikin2 += withTax;
    sums.uchi += Amount(row.Get(table.ColumnIndex("NDfhKingaku3")));
    ++sums.den;
  }
  if (counted && date > d.end)
    sums.seikin4 += withTax;
}

// The slips of one kind in one header table (current or archived) billed through `parties`,
// dated after the carry-over date up to the extended end.
void AddSlips(std::string_view tableName, const StatementSide& side, bool trade, const HeadDates& d,
              const std::map<int32_t, int32_t>& parties, std::map<int32_t, SlipSums>& sums) {
  const auto& table = database::SchemaCatalogue::Instance().Table(tableName);
  const database::Column& dated = ColumnOf(table, trade ? "NDfhYmd2" : "NDfhYmd1");
  database::ConditionQuery query(table);
  query.Compare(ColumnOf(table, "NDfhDkbn"), false, ConditionOp::Equal,
                Variant(trade ? side.tradeKind : side.moneyKind));
  query.Compare(ColumnOf(table, "NDfhConditionClass"), false, ConditionOp::Equal,
                Variant(int16_t{1}));
  // Strictly greater: a slip dated on the carry-over date itself is left out of all the sums.
  query.Compare(dated, false, ConditionOp::Greater, Variant(d.carryOver));
  // The bound is endEx and not end, otherwise seikin3 and seikin4 could never fill. Unlike in
  // AddRange, a 0 is a real bound here and not an open one.
  query.Compare(dated, false, ConditionOp::LessOrEqual, Variant(d.endEx));
  // The map must not be empty, or the query would have no party condition; ReadStatementPartyList
  // checks this before calling.
  for (const auto& [party, billing] : parties)
    query.OneOf(ColumnOf(table, "NDfhLink1OldID"), false, Variant(party));
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  const int partyAt = table.ColumnIndex("NDfhLink1OldID");
  while (rows.Step()) {
    int32_t party = 0;
    if (!Integer(rows.Get(partyAt), party))
      continue;
    // The slip names the party, while the sum belongs to whoever pays: if party 12 is billed to 5,
    // its slip adds to sums[5]. The entry is created by the first slip and then shared by both
    // tables and both kinds of slip.
    const auto billing = parties.find(party);
    if (billing != parties.end())
      AddSlip(rows, table, trade, d, sums[billing->second]);
  }
}

// The balances on the carry-over date of each billing party's members.
std::map<int32_t, Balances> BalancesOf(const StatementSide& side,
                                       const std::map<int32_t, int32_t>& members,
                                       int32_t carryOver) {
  std::map<int32_t, Balances> balances;
  // Without members the query would lose its member condition and read the balances of all parties
  // on that date.
  if (members.empty())
    return balances;
  const auto& table = database::SchemaCatalogue::Instance().Table("NZan");
  database::ConditionQuery query(table);
  query.Compare(ColumnOf(table, "NZanDkbn"), false, ConditionOp::Equal, Variant(side.balanceKind));
  query.Compare(ColumnOf(table, "NZanDate"), false, ConditionOp::Equal, Variant(carryOver));
  for (const auto& [member, billing] : members)
    query.OneOf(ColumnOf(table, "NZanMstOldID"), false, Variant(member));
  auto session = database::Database::ThreadSession();
  database::Statement rows = query.Prepare(*session);
  const int memberAt = table.ColumnIndex("NZanMstOldID");
  while (rows.Step()) {
    int32_t member = 0;
    if (!Integer(rows.Get(memberAt), member))
      continue;
    // The query asks only for keys of this map, so at() finds the member. Members 5 and 12 both
    // billed to 5 add up in balances[5].
    Balances& sum = balances[members.at(member)];
    sum.zan1 += Amount(rows.Get(table.ColumnIndex("NZanZan1")));
    sum.zan2 += Amount(rows.Get(table.ColumnIndex("NZanZan2")));
  }
  return balances;
}

ado::RecordsetPtr EmptyPartyList() {
  using database::SchemaCatalogue;
  // The order of these entries is the column order of the answer. AppendParty fills the columns by
  // name, so a column added or renamed here has to be changed there too.
  std::vector<ado::FieldInfo> fields = {
      SchemaCatalogue::Field("MasterID", ColumnType::Int()),
      SchemaCatalogue::Field("MasterOldID", ColumnType::Int()),
      SchemaCatalogue::Field("MasterCode", ColumnType::NVarChar(13)),
      SchemaCatalogue::Field("MasterKeisyo", ColumnType::NVarChar(6)),
  };
  for (const char* name :
       {"MasterMkbn", "MasterKancyo", "MasterSmb", "MasterHasu", "MasterTax", "MasterKai1"})
    fields.push_back(SchemaCatalogue::Field(name, ColumnType::SmallInt()));
  // MasterKaik is an amount between small integers, which is why the list of names is split in two
  // around it.
  fields.push_back(SchemaCatalogue::Field("MasterKaik", ColumnType::Money()));
  for (const char* name : {"MasterKai2", "MasterKaib", "MasterKaih", "MasterSJisya"})
    fields.push_back(SchemaCatalogue::Field(name, ColumnType::SmallInt()));
  for (const char* name : {"NZanZan1", "NZanZan2", "tbl_seikin00", "tbl_seikin01", "tbl_seikin0",
                           "tbl_seikin1", "tbl_seikin2", "tbl_seikin3", "tbl_seikin4", "tbl_uchi"})
    fields.push_back(SchemaCatalogue::Field(name, ColumnType::Money()));
  fields.push_back(SchemaCatalogue::Field("tbl_den", ColumnType::Int()));
  return ado::MakeRecordset(fields);
}

void AppendParty(ado::Recordset& list, const StatementSide& side, const ado::Recordset& party,
                 const Balances& balances, const SlipSums& sums) {
  const std::string prefix(side.table);
  // Reads a master column by its suffix, such as "NTmsm" + "Keisyo" for a customer, from the row
  // the party recordset stands on.
  auto master = [&](const char* suffix) { return party.GetValue(prefix + suffix); };
  list.AddNew();
  list.SetValue("MasterID", party.GetValue(side.idColumn));
  list.SetValue("MasterOldID", master("OldID"));
  list.SetValue("MasterCode", party.GetValue(side.codeColumn));
  list.SetValue("MasterKeisyo", master("Keisyo"));
  // The supplier master has no class, statement form or own-company switch: the head text writes 0.
  list.SetValue("MasterMkbn", side.customers ? master("Mkbn") : Variant(int16_t{0}));
  list.SetValue("MasterKancyo", side.customers ? master("Kancyo") : Variant(int16_t{0}));
  // Only suffixes that both masters have may stand in this list; those of the customer master
  // alone need the side test used above and below.
  for (const char* suffix : {"Smb", "Hasu", "Tax", "Kai1", "Kaik", "Kai2", "Kaib", "Kaih"})
    list.SetValue(std::string("Master") + suffix, master(suffix));
  list.SetValue("MasterSJisya", side.customers ? master("SJisya") : Variant(int16_t{0}));
  list.SetValue("NZanZan1", Variant(balances.zan1));
  list.SetValue("NZanZan2", Variant(balances.zan2));
  list.SetValue("tbl_seikin00", Variant(sums.seikin00));
  list.SetValue("tbl_seikin01", Variant(sums.seikin01));
  list.SetValue("tbl_seikin0", Variant(sums.seikin0));
  list.SetValue("tbl_seikin1", Variant(sums.seikin1));
  list.SetValue("tbl_seikin2", Variant(sums.seikin2));
  list.SetValue("tbl_seikin3", Variant(sums.seikin3));
  list.SetValue("tbl_seikin4", Variant(sums.seikin4));
  list.SetValue("tbl_uchi", Variant(sums.uchi));
  list.SetValue("tbl_den", Variant(sums.den));
  list.Update();
}

}  // namespace

ado::RecordsetPtr ReadStatementPartyList(const ado::Recordset& row) {
  const StatementCondition condition(row);
  // The narrowing to 16 bits comes before the choice of side, so the side is decided on the value
  // as a small integer.
  const StatementSide& side = SideOf(static_cast<int16_t>(condition.Number("sh_dkbn")));
  HeadDates d;
  d.std = condition.Number("sh_stddate");
  const auto requestDay = static_cast<int16_t>(condition.Number("sh_requestday"));
  d.carryOver = condition.Number("sh_contangodate");
  d.start = condition.Number("sh_startdate");
  d.end = condition.Number("sh_enddate");
  d.endEx = condition.Number("sh_enddateex");
  const PartyChoice choice = PartyChoice::Read(condition, side, requestDay);

  // The true keeps only parties billed to themselves, so a party whose bill goes to another gets
  // no row of its own.
  ado::RecordsetPtr billingParties = ChosenBillingParties(side, choice, d.std, true);
  const std::vector<int32_t> chosen = OldIdsOf(side, *billingParties);

  // Members (valid at the period end) carry the balances; parties (valid at the reference date)
  // carry the slips. The two dates are one in every statement run.
  const std::map<int32_t, int32_t> members = PartiesBilledTo(side, chosen, d.end);
  const std::map<int32_t, Balances> balances = BalancesOf(side, members, d.carryOver);
  const std::map<int32_t, int32_t> parties = PartiesBilledTo(side, chosen, d.std);
  std::map<int32_t, SlipSums> sums;
  // With no parties AddSlips would add no party condition and read the slips of everyone in the
  // date range.
  if (!parties.empty()) {
    // Both tables add into the same sums, so a period whose slips are partly archived still comes
    // out whole.
    for (const std::string_view table : {"NDfh", "OldNDfh"}) {
      AddSlips(table, side, true, d, parties, sums);
      AddSlips(table, side, false, d, parties, sums);
    }
  }

  // Turns the member map round to tell which billing parties have at least one member at the
  // period end.
  std::map<int32_t, bool> hasMember;
  for (const auto& [member, billing] : members)
    hasMember[billing] = true;
  ado::RecordsetPtr list = EmptyPartyList();
  const std::string oldIdColumn = std::string(side.table) + "OldID";
  for (billingParties->MoveFirst(); !billingParties->IsEOF(); billingParties->MoveNext()) {
    const int32_t oldId = billingParties->GetValue(oldIdColumn).ToI4();
    // A billing party without such a member is dropped, even if slips were summed for it.
    if (!hasMember.contains(oldId))
      continue;
    // Having no balance row or no slips is normal: the party is still listed, with zero amounts.
    const auto balance = balances.find(oldId);
    const auto sum = sums.find(oldId);
    AppendParty(*list, side, *billingParties,
                balance == balances.end() ? Balances{} : balance->second,
                sum == sums.end() ? SlipSums{} : sum->second);
  }
  list->MoveFirst();
  return list;
}

}  // namespace components::statement
