/*
 * Answers two reads for the checklist: the live slips that match a set of conditions, and one slip
 * with its lines and the caller's rights over it. Both check the kind, then the caller, then the
 * condition row before they prepare a statement on the thread's session. The list's SQL is put
 * together piece by piece in a BoundQuery, whose values are bound by position at the end; the
 * single slip uses two fixed statements.
 */
#include "platform/components/tables/ChecklistReaderComponent.h"

#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/services/CallerCheck.h"
#include "platform/components/services/UserIdentityLookup.h"
#include "platform/database/Database.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextValues.h"

namespace components {
namespace {

constexpr int16_t kSalesKind = 50;

void RequireKind(int16_t kind) {
  if (kind != kSalesKind && kind != 10 && kind != 30)
    ThrowFailure(com::E_INVALIDARG, "A checklist lists slips of kind 50, 10 or 30 only");
}

// The program whose rights govern a kind's slips: sales 12, purchase 21, shipment 23.
int32_t RightsProgram(int16_t kind) {
  // Relies on RequireKind having run: any kind other than 50 and 10 would get 23, not just 30.
  return kind == kSalesKind ? 12 : kind == 10 ? 21 : 23;
}

// The caller's rights over a slip of `kind` in the reader's answer: bits 1 and 2 (change,
// delete) when the caller may change the kind's slips (rights bit 0) and the slip is no deleted
// version (condition class 9 or 10), else none.
int32_t SlipRight(const std::string& account, int16_t kind, const ado::Recordset& header) {
  // Tested first, so a deleted version needs no rights lookup.
  const int32_t state = nuvtools::LongValue(header, "NDfhConditionClass");
  if (state == 9 || state == 10)
    return 0;
  const auto lookup = com::MakeObject<UserIdentityLookup>();
  int32_t granted = 0;
  ComponentCall::Check(lookup->GetRights(account, RightsProgram(kind), "", granted));
  // Only bit 0 counts: granted 5 (binary 101) gives 3, granted 4 gives 0.
  return (granted & 1) != 0 ? 3 : 0;
}

// The current row of a condition set; a set without one is the caller's mistake.
ado::Recordset& ConditionRow(ado::Recordset* conditions) {
  if (conditions == nullptr)
    ThrowFailure(com::E_POINTER, "No conditions");
  if (conditions->IsBOF() && conditions->IsEOF())
    ThrowFailure(com::E_INVALIDARG, "The conditions have no row");
  // This moves the caller's own cursor, but only from beyond either end; a cursor on a row stays,
  // so the caller can choose the row that counts.
  if (conditions->IsEOF() || conditions->IsBOF())
    conditions->MoveFirst();
  return *conditions;
}

// A condition set may leave out fields: a missing one reads as 0, which the list's filters take as
// not set.
int32_t LongOrZero(const ado::Recordset& row, std::string_view field) {
  return row.FieldIndex(field) < 0 ? 0 : nuvtools::LongValue(row, field);
}

std::string SpaceTrimmed(std::string text) {
  // Only the plain space is trimmed. Text without any other character must return early, as substr
  // throws on npos. For "  ab " first is 2 and the last kept position 3, so 2 characters remain.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The query's text grows only by fixed clauses; every value goes in as a bound parameter.
struct BoundQuery {
  std::string sql;
  std::vector<com::Variant> values;

  void Add(std::string_view clause, std::initializer_list<com::Variant> bound) {
    // Clause and values are appended together because each ? is matched to its value by position
    // alone.
    sql += clause;
    values.insert(values.end(), bound);
  }
  // An upper bound closes the range even when from is 0: 0 and 500 give BETWEEN 0 AND 500, 100 and
  // 0 give >= 100, and 0 and 0 add nothing. The column goes into the SQL as text, so pass literals
  // only.
  void Range(std::string_view column, int32_t from, int32_t to) {
    if (to > 0)
      Add(" AND " + std::string(column) + " BETWEEN ? AND ?",
          {com::Variant(from), com::Variant(to)});
    else if (from > 0)
      Add(" AND " + std::string(column) + " >= ?", {com::Variant(from)});
  }
};

}  // namespace

com::HRESULT ChecklistReaderComponent::GetApprovalList(int16_t kind, ado::Recordset* conditions,
                                                       ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IChecklistReader::kIid, [&] {
    RequireKind(kind);
    RequireUserCaller();
    ado::Recordset& row = ConditionRow(conditions);
    // The first ? stands in the CASE and the second in the filter, so the sales kind is bound
    // ahead of the kind asked for: kind 10 binds 50, 10, and chkh_tyakuni is then 0 in each row.
    BoundQuery query;
    // Live slips only: reflected (1) and waiting for approval (0), which this list approves; a
    // deleted slip and the versions an update replaced (9, 10) stay in the table beside them.
    query.Add(
        "SELECT NDfhID AS chkh_id, NDfhDenno AS chkh_denno, NDfhYmd1 AS chkh_date, "
        "NDfhInputDate AS chkh_inputdate, NDfhInputUserID AS chkh_inputuserid, "
        "CASE WHEN EXISTS (SELECT 1 FROM NDf WHERE NDfNHedID = NDfhID AND NDfFusenFlag = 1) "
        "THEN 1 ELSE 0 END AS chkh_fusenflg, NDfhCheckUserID AS chkh_approveuserid, "
        "NDfhCheckDate AS chkh_approvedate, CASE WHEN NDfhDkbn = ? THEN NDfhYmd3 ELSE 0 END AS "
        "chkh_tyakuni FROM NDfh WHERE NDfhConditionClass IN (0, 1) AND NDfhDkbn = ?",
        {com::Variant(kSalesKind), com::Variant(kind)});
    query.Range("NDfhYmd1", LongOrZero(row, "sh_proceedsstart"), LongOrZero(row, "sh_proceedsend"));
    query.Range("NDfhDenno", LongOrZero(row, "sh_denpstart"), LongOrZero(row, "sh_denpend"));
    // Unlike the slip date and number, the input date filters only when its flag is 1, even if its
    // bounds are filled.
    if (LongOrZero(row, "sh_inputdateflg") == 1)
      query.Range("NDfhInputDate", LongOrZero(row, "sh_startdate"), LongOrZero(row, "sh_enddate"));
    // A user field of spaces still filters, by an empty user id.
    if (LongOrZero(row, "sh_inputdispselect") == 1 && row.FieldIndex("sh_selectuser") >= 0) {
      query.Add(" AND NDfhInputUserID = ?",
                {com::Variant(SpaceTrimmed(nuvtools::TextValue(row, "sh_selectuser")))});
    }
    // Types 1 and 2 split the slips without overlap: approved needs both a date and a user, so a
    // slip with a user but date 0 falls under 2. COALESCE puts nulls there too. Other values, or
    // no field, list both.
    switch (LongOrZero(row, "sh_approvaltype")) {
      case 1:
        query.Add(" AND NDfhCheckDate > 0 AND COALESCE(NDfhCheckUserID, '') <> ''", {});
        break;
      case 2:
        query.Add(" AND (COALESCE(NDfhCheckDate, 0) <= 0 OR COALESCE(NDfhCheckUserID, '') = '')",
                  {});
        break;
      default:
        break;
    }
    // The id comes last to fix the order of slips that share date and number.
    query.Add(" ORDER BY NDfhYmd1, NDfhDenno, NDfhID", {});
    database::Statement statement = database::Database::ThreadSession()->Prepare(query.sql);
    // Parameters count from 1, the vector from 0.
    for (size_t i = 0; i < query.values.size(); ++i)
      statement.Bind(static_cast<int>(i + 1), query.values[i]);
    rows = database::RecordsetLoader::Load(statement, "chkh");
    return com::S_OK;
  });
}

com::HRESULT ChecklistReaderComponent::GetSlip(int16_t kind, ado::Recordset* condition,
                                               int32_t& slipRight, int32_t& slipStatus,
                                               int32_t& journalStatus, ado::RecordsetPtr& header,
                                               ado::RecordsetPtr& lines) {
  // slipStatus and journalStatus keep this 0 on success too.
  slipRight = slipStatus = journalStatus = 0;
  header = lines = nullptr;
  return ComponentCall::Run(kInfo, IChecklistReader::kIid, [&] {
    RequireKind(kind);
    const std::string account = RequireUserCaller();
    const int32_t id = LongOrZero(ConditionRow(condition), "sh_id");
    database::Session& session = *database::Database::ThreadSession();
    // The kind is part of the lookup, so an id of another kind is not found, and SlipRight never
    // judges a slip by the wrong program's rights.
    database::Statement head =
        session.Prepare("SELECT * FROM NDfh WHERE NDfhID = ? AND NDfhDkbn = ?");
    head.Bind(1, com::Variant(id)).Bind(2, com::Variant(kind));
    ado::RecordsetPtr readHeader = database::RecordsetLoader::Load(head, "NDfhResult");
    if (readHeader->IsEOF())
      ThrowFailure(com::E_FAIL,
                   "No slip of kind " + std::to_string(kind) + " has the id " + std::to_string(id));
    // Both fields go out as 0 whatever was loaded.
    readHeader->SetValue("NDfhResult", com::Variant(int32_t{0}));
    readHeader->SetValue("NDfhPast", com::Variant(int16_t{0}));
    readHeader->Update();
    database::Statement body =
        session.Prepare("SELECT * FROM NDf WHERE NDfNHedID = ? ORDER BY NDfEda, NDfID");
    body.Bind(1, com::Variant(id));
    lines = database::RecordsetLoader::Load(body, "NDfID");
    slipRight = SlipRight(account, kind, *readHeader);
    // Handed over last: a header that is not null means the lines and the right are filled as
    // well.
    header = std::move(readHeader);
    return com::S_OK;
  });
}

}  // namespace components
