#include "querygen/reports/ClaimList/ClaimListQuery.h"

#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

constexpr int16_t kCustomers = 2;
constexpr int16_t kSuppliers = 0;

struct KeyColumns {
  std::string oldId;
  std::string code;
};

// The key's columns in this report's own joins. Departments and staff members are named by their
// table names "Soshiki" and "Employee", which the database matches to the aliases SOSHIKI and
// EMPLOYEE without regard to letter case.
KeyColumns KeyColumnsOf(int16_t keyKind) {
  std::string_view prefix;
  std::string_view oldId = "NEmsOldID";
  std::string_view code = "NEmsCode";
  switch (keyKind) {
    case 3:
      prefix = "Soshiki";
      oldId = "SoshikiOldID";
      code = "SoshikiCode";
      break;
    case 4:
      prefix = "Employee";
      oldId = "EmployeeOldID";
      code = "EmployeeCode";
      break;
    case 5:
    case 6:
    case 7: {
      static constexpr std::string_view kAliases[] = {"TKBN1", "TKBN2", "TKBN3"};
      prefix = kAliases[keyKind - 5];
      break;
    }
    case 8:
    case 9:
    case 10: {
      static constexpr std::string_view kAliases[] = {"RKBN1", "RKBN2", "RKBN3"};
      prefix = kAliases[keyKind - 8];
      break;
    }
    default:
      return {"NULL", "NULL"};
  }
  return {CQCraftman::Format("%s.%s", prefix, oldId), CQCraftman::Format("%s.%s", prefix, code)};
}

// The party master under MST with its three classes, its staff member and the member's
// department entry, each valid at the reference date.
void AddPartyJoins(CQCraftman& q, bool customers) {
  const std::string_view master = customers ? "NTmsm" : "NRmsm";
  q.AddJoin(kInnerJoin, master, "MST", "NSST", "NSstMstOldID");
  if (customers) {
    q.AddJoin(kInnerJoin, "NEms", "TKBN1", "MST", "NTmsmNEmsT1OldID");
    q.AddJoin(kInnerJoin, "NEms", "TKBN2", "MST", "NTmsmNEmsT2OldID");
    q.AddJoin(kInnerJoin, "NEms", "TKBN3", "MST", "NTmsmNEmsT3OldID");
  } else {
    q.AddJoin(kInnerJoin, "NEms", "RKBN1", "MST", "NRmsmNEmsR1OldID");
    q.AddJoin(kInnerJoin, "NEms", "RKBN2", "MST", "NRmsmNEmsR2OldID");
    q.AddJoin(kInnerJoin, "NEms", "RKBN3", "MST", "NRmsmNEmsR3OldID");
  }
  const std::string_view employee = customers ? "NTmsmEmployeeOldID" : "NRmsmEmployeeOldID";
  q.AddJoin(kInnerJoin, "Employee", "EMPLOYEE", "MST", employee);
  q.AddJoin(kInnerJoin, "SEEntry", "SEENTRY", "MST", employee);
}

}  // namespace

std::string MakeClaimListQuery(const ConditionReader& condition, int16_t kind) {
  const bool customers = kind == kCustomers;
  const bool hasParty = customers || kind == kSuppliers;

  CQCraftman q;
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  q.SetStdDate(endDate);
  const KeyColumns key1 =
      KeyColumnsOf(static_cast<int16_t>(condition.ReadConditionNumber("sh_goto_type")));
  const KeyColumns key2 =
      KeyColumnsOf(static_cast<int16_t>(condition.ReadConditionNumber("sh_betu_type")));

  if (hasParty) {
    q.AddConditionFormat(
        kConnectorNone,
        "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, MST.%s AS "
        "NSstMstOldID, MST.%s AS NSstMstCode, NSST.NSstKaibi, NSST.NSstKai, NSST.NSstKaih, "
        "NSST.NSstSei, NSST.NSstNyu, NSST.NSstUri, NSST.NSstZei, NSST.NSstHakko FROM NSst NSST ",
        key1.oldId, key1.code, key2.oldId, key2.code,
        std::string_view(customers ? "NTmsmOldID" : "NRmsmOldID"),
        std::string_view(customers ? "NTmsmTcd" : "NRmsmRcd"));
    AddPartyJoins(q, customers);
  }
  // The department hangs on the table name "SEEntry", which the database matches to the alias
  // SEENTRY.
  q.AddJoin(kInnerJoin, "Soshiki", "SOSHIKI", "SEEntry", "SEEntrySoshikiOldID");
  q.AddConditionFormat(kConnectorNone,
                       "WHERE ( NSST.NSstDkbn = %d ) AND ( ( NSST.NSstSei <> 0 ) OR ( "
                       "NSST.NSstNyu <> 0 ) OR ( NSST.NSstUri <> 0 ) ) ",
                       kind);

  // Only statements of exactly this period.
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  q.AddCompare(kConnectorAnd, kOpEqual, "NSST.NSstFrom", startDate);
  q.AddCompare(kConnectorAnd, kOpEqual, "NSST.NSstTo", endDate);

  if (customers) {
    q.AddShortCompare(kConnectorAnd, kOpEqual, "MST.NTmsmSmb",
                      static_cast<int16_t>(condition.ReadConditionNumber("sh_requestday")));
  } else if (kind == kSuppliers) {
    q.AddShortCompare(kConnectorAnd, kOpEqual, "MST.NRmsmSmb",
                      static_cast<int16_t>(condition.ReadConditionNumber("sh_paymentday")));
  }

  std::string to = condition.ReadConditionText("sh_hani1to_type");
  std::string from = condition.ReadConditionText("sh_hani1from_type");
  q.AddTextRange(kConnectorAnd, key1.code, from, to);
  q.Append("ORDER BY Key1Code, Key2Code, NSstMstCode ");
  return q.GetText();
}

}  // namespace qgen
