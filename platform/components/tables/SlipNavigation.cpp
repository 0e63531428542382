/*
 * Finds a slip in two stages: a database query narrows and orders the headers by their own
 * columns, then in-memory tests on party, lines and warehouses walk the result until one header
 * passes them all. Neighbour takes the query from SlipsOf and SlipHeaderConditions and the tests
 * from PartyAndLineTests; Newest needs just the query. OneHeader then reads the chosen header
 * again by id. The `past` flag must reach these steps unchanged, because header ids are looked up
 * again in the tables it picks.
 */
#include "platform/components/tables/SlipNavigation.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/tables/ConditionRow.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

using com::Variant;
using database::TableQuery;
using TableOp = TableQuery::Op;

const database::TableDefinition& HeaderTable(bool past) {
  return database::SchemaCatalogue::Instance().Table(past ? "OldNDfh" : "NDfh");
}
const database::TableDefinition& LineTable(bool past) {
  return database::SchemaCatalogue::Instance().Table(past ? "OldNDf" : "NDf");
}

// Each bound is added on its own: 100 and 0 keep the values from 100 up, and two zeros add no
// condition.
void Bounds(TableQuery& query, const ado::Recordset& row, std::string_view column,
            std::string_view from, std::string_view to) {
  if (const int32_t low = ConditionNumber(row, from); low != 0)
    query.Where(column, TableOp::GreaterOrEqual, Variant(low));
  if (const int32_t high = ConditionNumber(row, to); high != 0)
    query.Where(column, TableOp::LessOrEqual, Variant(high));
}

// A NULL or non-text value contains nothing, and the match is exact, so upper and lower case
// differ.
bool Contains(const Variant& value, const std::string& part) {
  return value.vt() == com::VT_BSTR && value.bstr().find(part) != std::string::npos;
}

// History ids of the masters of `table` (every version) whose rows `keep` accepts.
std::set<int32_t> MasterIds(std::string_view table, std::string_view idColumn,
                            const std::function<bool(const ado::Recordset&)>& keep) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  // Reads the whole master, but once per condition and not per slip, as the ids are gathered
  // before the candidates are walked.
  ado::RecordsetPtr rows =
      TableQuery(catalogue.Table(table)).Open(*database::Database::ThreadSession());
  std::set<int32_t> ids;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    // The id is common to a master's versions, so a party found by the code of one version brings
    // in its slips from the time of the others too.
    if (keep(*rows))
      ids.insert(rows->GetValue(idColumn).ToI4());
  }
  return ids;
}

// A test a header must pass besides its own columns: on its party or its lines.
using HeaderTest = std::function<bool(const ado::Recordset& header)>;

bool IsPartyKind(int16_t kind) {
  return kind == 10 || kind == 20 || kind == 30 || kind == 50 || kind == 60;
}
// Kinds 20 and 60 have a party condition but no product condition, and kind 70 the reverse, so
// this list and the one above differ on purpose.
bool IsProductKind(int16_t kind) {
  return kind == 10 || kind == 30 || kind == 50 || kind == 70;
}

// The header's lines that `keep` accepts: is there one?
bool HasLine(const ado::Recordset& header, bool past,
             const std::function<bool(const ado::Recordset&)>& keep) {
  TableQuery query(LineTable(past));
  query.Where("NDfNHedID", header.GetValue("NDfhID"));
  // Runs one query per header tested, so the cost grows with the candidates that the header
  // conditions leave.
  ado::RecordsetPtr lines = query.Open(*database::Database::ThreadSession());
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    if (keep(*lines))
      return true;
  }
  return false;
}

// A transfer slip keeps its shipping warehouse in NDfhNMithID and its receiving one in
// NDfhNJuchID; the code compared is the warehouse's valid at the slip date.
HeaderTest WarehouseRange(std::string_view column, std::string from, std::string to) {
  // The returned test outlives this call, so it owns the bounds; `column` stays a view and must
  // refer to text that lives on, as a literal does.
  return [column, from = std::move(from), to = std::move(to)](const ado::Recordset& header) {
    TableQuery query(database::SchemaCatalogue::Instance().Table("NEms"));
    const int32_t date = header.GetValue("NDfhYmd1").ToI4();
    // The start date belongs to a version and the end date does not: with versions 100 to 200 and
    // 200 to 300, a slip dated 200 takes the second.
    query.Where("NEmsDkbn", Variant(int16_t{1}))
        .Where("NEmsSkbn", Variant(int16_t{41}))
        .Where("NEmsOldID", Variant(header.GetValue(column).ToI4()))
        .Where("NEmsRealStartDate", TableOp::LessOrEqual, Variant(date))
        .Where("NEmsRealEndDate", TableOp::Greater, Variant(date));
    ado::RecordsetPtr warehouses = query.Open(*database::Database::ThreadSession());
    for (warehouses->MoveFirst(); !warehouses->IsEOF(); warehouses->MoveNext()) {
      const std::string code = warehouses->GetValue("NEmsCode").ToText();
      // Codes compare as text, so "10" sorts before "9".
      if ((from.empty() || code >= from) && (to.empty() || code <= to))
        return true;
    }
    // A header whose warehouse has no version valid on the slip date fails, even when just one
    // bound is given.
    return false;
  };
}

// Builds one test per condition filled in. Code and name, or product and line text, are tested
// apart, so two versions of the party, or two lines of the slip, may each meet one of them.
std::vector<HeaderTest> PartyAndLineTests(int16_t kind, const ado::Recordset& row, bool past) {
  std::vector<HeaderTest> tests;
  if (kind == 70) {
    std::string from = ConditionText(row, "NDfhSSoukoF"), to = ConditionText(row, "NDfhSSoukoT");
    if (!from.empty() || !to.empty())
      tests.push_back(WarehouseRange("NDfhNMithID", std::move(from), std::move(to)));
    from = ConditionText(row, "NDfhNSoukoF");
    to = ConditionText(row, "NdfhNSoukoT");
    if (!from.empty() || !to.empty())
      tests.push_back(WarehouseRange("NDfhNJuchID", std::move(from), std::move(to)));
  }
  // The kind decides which master holds the party, while the condition row carries the code in
  // NTmsmTcd either way.
  const bool supplier = kind == 10 || kind == 20;
  const std::string_view master = supplier ? "NRmsm" : "NTmsm";
  const std::string_view idColumn = supplier ? "NRmsmOldID" : "NTmsmOldID";
  // The ids move into the test because it runs after this function has returned. An empty set
  // rejects every header, so an unknown code finds no slip.
  auto partyIn = [](std::set<int32_t> ids) {
    return [ids = std::move(ids)](const ado::Recordset& header) {
      return ids.count(header.GetValue("NDfhLink1OldID").ToI4()) != 0;
    };
  };
  if (IsPartyKind(kind)) {
    if (const std::string code = ConditionText(row, "NTmsmTcd"); !code.empty()) {
      const std::string codeColumn = supplier ? "NRmsmRcd" : "NTmsmTcd";
      tests.push_back(partyIn(MasterIds(master, idColumn, [&](const ado::Recordset& party) {
        const Variant value = party.GetValue(codeColumn);
        return value.vt() == com::VT_BSTR && value.bstr() == code;
      })));
    }
    if (const std::string name = ConditionText(row, "NdfhTmei"); !name.empty()) {
      const std::string prefix(master);
      tests.push_back(partyIn(MasterIds(master, idColumn, [&](const ado::Recordset& party) {
        return Contains(party.GetValue(prefix + "PersonLastName"), name) ||
               Contains(party.GetValue(prefix + "ShortName"), name);
      })));
    }
  }
  if (IsProductKind(kind)) {
    if (const std::string code = ConditionText(row, "NSmsmScd"); !code.empty()) {
      std::set<int32_t> products = MasterIds("NSmsm", "NSmsmOldID", [&](const ado::Recordset& p) {
        const Variant value = p.GetValue("NSmsmScd");
        return value.vt() == com::VT_BSTR && value.bstr() == code;
      });
      tests.push_back([products = std::move(products), past](const ado::Recordset& header) {
        return HasLine(header, past, [&](const ado::Recordset& line) {
          return products.count(line.GetValue("NDfNSmsmOldID").ToI4()) != 0;
        });
      });
    }
  }
  if (const std::string text = ConditionText(row, "NDfMei"); !text.empty()) {
    tests.push_back([text, past](const ado::Recordset& header) {
      return HasLine(header, past, [&](const ado::Recordset& line) {
        return Contains(line.GetValue("NDfMei"), text);
      });
    });
  }
  return tests;
}

// The conditions on the header's own columns.
void SlipHeaderConditions(TableQuery& query, int16_t kind, const ado::Recordset& row) {
  // Read as a raw field because 0 is compared here like other values; -1, or a field that is not a
  // 2- or 4-byte integer, adds no condition.
  const Variant denku = ConditionField(row, "NDfhDenku");
  if ((denku.vt() == com::VT_I2 || denku.vt() == com::VT_I4) && denku.ToI4() != -1)
    query.Where("NDfhDenku", Variant(denku.ToI2()));
  Bounds(query, row, "NDfhYmd1", "NDfhYmd1F", "NDfhYmd1T");
  Bounds(query, row, "NDfhDenno", "NDfhDennoF", "NDfhDennoT");
  Bounds(query, row, "NDfhInputDate", "NDfhInputDateF", "NDfhInputDateT");
  if (const std::string user = ConditionText(row, "NDfhInputUserID"); !user.empty())
    query.Where("NDfhInputUserID", Variant(user));
  // Choice 2 stands for the stored 0, since a 0 in the condition row means that nothing was
  // chosen.
  switch (ConditionNumber(row, "NDfhConditionClass")) {
    case 1:
      query.Where("NDfhConditionClass", Variant(int16_t{1}));
      break;
    case 2:
      query.Where("NDfhConditionClass", Variant(int16_t{0}));
      break;
    default:
      break;
  }
  switch (ConditionNumber(row, "NDfhApprovalType")) {
    case 1:
      query.Where("NDfhCheckDate", TableOp::NotEqual, Variant(int32_t{0}));
      break;
    case 2:
      query.Where("NDfhCheckDate", Variant(int32_t{0}));
      break;
    default:
      break;
  }
  if (kind == 50) {
    // The date bounds count under choice 2 alone; if both are 0 there, slips without a date stay
    // in as well.
    switch (ConditionNumber(row, "NDfhTyakuniType")) {
      case 1:
        query.Where("NDfhYmd3", Variant(int32_t{0}));
        break;
      case 2:
        Bounds(query, row, "NDfhYmd3", "NDfhYmd3F", "NDfhYmd3T");
        break;
      default:
        break;
    }
  }
}

// The current versions of the slips of `kind` in the group.
TableQuery SlipsOf(int16_t kind, bool past) {
  TableQuery query(HeaderTable(past));
  query.Where("NDfhDkbn", Variant(kind))
      .Between("NDfhConditionClass", Variant(int16_t{0}), Variant(int16_t{1}));
  return query;
}

// The header `candidates` stands on, alone in a recordset of the table's layout.
ado::RecordsetPtr OneHeader(const ado::Recordset& candidates, bool past) {
  // NDfhID picks a single row, where NDfhOldID could match several versions; `candidates` must
  // stand on a row.
  TableQuery query(HeaderTable(past));
  query.Where("NDfhID", candidates.GetValue("NDfhID"));
  return query.Open(*database::Database::ThreadSession());
}

}  // namespace

ado::RecordsetPtr SlipNavigation::Newest(int16_t kind, bool past) {
  TableQuery query = SlipsOf(kind, past);
  query.OrderBy("NDfhOldID", true).OrderBy("NDfhID", true);
  ado::RecordsetPtr candidates = query.Open(*database::Database::ThreadSession());
  // The empty answer still has the header table's columns, so the caller gets a recordset and not
  // null.
  if (candidates->RecordCount() == 0)
    return database::SchemaCatalogue::Instance().EmptyRecordset(HeaderTable(past).name);
  candidates->MoveFirst();
  return OneHeader(*candidates, past);
}

ado::RecordsetPtr SlipNavigation::Neighbour(int16_t kind, const ado::Recordset& condition,
                                            bool past, bool forward) {
  const Variant start = ConditionField(condition, "NDfhOldID");
  TableQuery query = SlipsOf(kind, past);
  // The strict comparison passes over the start slip and any row sharing its NDfhOldID. Without a
  // start id, forward begins at the lowest id and backward at the highest.
  if (!start.IsEmpty() && !start.IsNull())
    query.Where("NDfhOldID", forward ? TableOp::Greater : TableOp::Less, Variant(start.ToI4()));
  SlipHeaderConditions(query, kind, condition);
  // The nearest slip has to come first, as the loop takes the first match: with ids 3, 5, 7 and 9
  // and a start of 7, backward tries 5, then 3.
  query.OrderBy("NDfhOldID", !forward).OrderBy("NDfhID", !forward);
  const std::vector<HeaderTest> tests = PartyAndLineTests(kind, condition, past);
  ado::RecordsetPtr candidates = query.Open(*database::Database::ThreadSession());
  for (candidates->MoveFirst(); !candidates->IsEOF(); candidates->MoveNext()) {
    bool kept = true;
    // Once a test fails the later ones are not run, which spares their queries.
    for (const HeaderTest& test : tests)
      kept = kept && test(*candidates);
    if (kept)
      return OneHeader(*candidates, past);
  }
  return database::SchemaCatalogue::Instance().EmptyRecordset(HeaderTable(past).name);
}

}  // namespace components
