/*
 * Writes the parts of the party master's sub-select that depend on a key kind: three output
 * columns, and the joins that supply them under the alias KEY1 or KEY2. The columns go into the
 * select list before the joins are added, so both calls must get the same number and kind. The
 * class check has to run first, because the joins do not compare a class key with the side.
 */
#include "querygen/reports/Schedule/ScheduleKeys.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

bool IsKey(int16_t keyKind) {
  return keyKind >= 3 && keyKind <= 10;
}

// The party master's column the key hangs on.
std::string_view HangingColumn(int16_t keyKind, int16_t statementKind) {
  // The higher range is tested first, as kind 8 would also pass the test for 5 and index past the
  // three customer classes. Kinds 8 to 10 give supplier indexes 0 to 2, kinds 5 to 7 customer
  // indexes 0 to 2.
  if (keyKind >= 8)
    return kSupplierMaster.classColumns[keyKind - 8];
  if (keyKind >= 5)
    return kCustomerMaster.classColumns[keyKind - 5];
  return PartyMasterOf(statementKind == side::kCustomers).staffColumn;
}

}  // namespace

std::string AddScheduleKeyColumns(CQCraftman& q, int number, int16_t keyKind) {
  const std::string_view alias = number == 1 ? "KEY1" : "KEY2";
  if (!IsKey(keyKind)) {
    // The NULL columns keep the key names present, since the outer query selects them whatever the
    // kinds are. The trailing comma is needed because more columns follow.
    q.Append(number == 1 ? "NULL AS Key1Code, NULL AS Key1ID, NULL AS Key1OldID, "
                         : "NULL AS Key2Code, NULL AS Key2ID, NULL AS Key2OldID, ");
    return {};
  }
  const std::string code = CQCraftman::KeyCodeColumn(keyKind);
  const std::string id = CQCraftman::KeyIdColumn(keyKind);
  const std::string oldId = CQCraftman::KeyOldIdColumn(keyKind);
  if (number == 1) {
    q.AddConditionFormat(kConnectorNone,
                         "KEY1.%s AS Key1Code, KEY1.%s AS Key1ID, KEY1.%s AS Key1OldID, ", code, id,
                         oldId);
  } else {
    q.AddConditionFormat(kConnectorNone,
                         "KEY2.%s AS Key2Code, KEY2.%s AS Key2ID, KEY2.%s AS Key2OldID, ", code, id,
                         oldId);
  }
  return CQCraftman::Format("%s.%s", alias, code);
}

void CheckScheduleKey(std::string_view field, int16_t keyKind, int16_t statementKind) {
  const bool customers = statementKind == side::kCustomers;
  if ((customers && keyKind >= 8 && keyKind <= 10) ||
      (!customers && keyKind >= 5 && keyKind <= 7)) {
    ThrowInvalidArgument(CQCraftman::Format(
        "%s: key kind %d is a class of the other side, which the %s master does not hold", field,
        int32_t{keyKind}, customers ? "customer" : "supplier"));
  }
}

void AddScheduleKeyJoin(CQCraftman& q, int number, int16_t keyKind, int16_t statementKind,
                        int32_t date, bool linkJoined) {
  const std::string_view a = number == 1 ? "KEY1" : "KEY2";
  const bool hasParty = statementKind == side::kCustomers || statementKind == side::kSuppliers;
  // Naming BMN_LINK a second time in one FROM clause is an SQL error, so here the key joins just
  // its own Soshiki to the entry already there.
  if (keyKind == 3 && hasParty && linkJoined) {
    q.AddConditionFormat(kConnectorNone,
                         "INNER JOIN Soshiki %s ON  ( %s.SoshikiOldID = "
                         "BMN_LINK.SEEntrySoshikiOldID ) AND ( %s.SoshikiStartDate <= %ld AND %ld "
                         "< %s.SoshikiEndDate ) ",
                         a, a, a, date, date, a);
  } else if (keyKind == 3 && hasParty) {
    // The inner join reads BMN_LINK, so a party whose staff member has no entry valid at the date
    // drops out despite the outer join. Validity includes the start and excludes the end: an entry
    // from 100 to 200 holds at 199 but not at 200.
    q.AddConditionFormat(
        kConnectorNone,
        "LEFT OUTER JOIN SEEntry BMN_LINK ON  ( BMN_LINK.SEEntryEmployeeOldID = MST_BASE.%s ) "
        "AND ( BMN_LINK.SEEntryStartDate <= %ld AND %ld < BMN_LINK.SEEntryEndDate ) INNER JOIN "
        "Soshiki %s ON  ( %s.SoshikiOldID = BMN_LINK.SEEntrySoshikiOldID ) AND ( "
        "%s.SoshikiStartDate <= %ld AND %ld < %s.SoshikiEndDate ) ",
        HangingColumn(keyKind, statementKind), date, date, a, a, a, date, date, a);
  } else if (keyKind == 4 && hasParty) {
    q.AddConditionFormat(kConnectorNone,
                         "INNER JOIN Employee %s ON  ( %s.EmployeeOldID = MST_BASE.%s ) AND ( "
                         "%s.EmployeeStartDate <= %ld AND %ld < %s.EmployeeEndDate ) ",
                         a, a, HangingColumn(keyKind, statementKind), a, date, date, a);
  } else if (keyKind >= 5 && keyKind <= 10) {
    // The side is not tested here: HangingColumn picks the master by the key kind alone, so a
    // class key of the other side must have been refused before.
    q.AddConditionFormat(
        kConnectorNone,
        "INNER JOIN NEms %s ON  ( %s.NEmsOldID = MST_BASE.%s ) AND ( %s.NEmsStartDate <= %ld AND "
        "%ld < %s.NEmsEndDate ) ",
        a, a, HangingColumn(keyKind, statementKind), a, date, date, a);
  }
}

}  // namespace qgen
