/*
 * Joins the party master of a statement with its class and staff tables, and names the id and code
 * columns that a report key reads from them. The key columns use the aliases set by those joins,
 * so the two must stay in step.
 */
#include "querygen/builder/StatementParties.h"

#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

void AddStatementPartyJoins(CQCraftman& q, const PartyMaster& party) {
  // Comes first because the joins below hang on the alias MST.
  q.AddJoin(kInnerJoin, party.table, "MST", "NSST", "NSstMstOldID");
  for (size_t i = 0; i < party.classColumns.size(); ++i)
    q.AddJoin(kInnerJoin, "NEms", party.classAliases[i], "MST", party.classColumns[i]);
  q.AddJoin(kInnerJoin, "Employee", "EMPLOYEE", "MST", party.staffColumn);
  q.AddJoin(kInnerJoin, "SEEntry", "SEENTRY", "MST", party.staffColumn);
}

KeyColumns StatementKeyColumns(int16_t keyKind) {
  std::string_view alias;
  std::string_view id = "NEmsOldID";
  std::string_view code = "NEmsCode";
  switch (keyKind) {
    case 3:
      alias = "Soshiki", id = "SoshikiOldID", code = "SoshikiCode";
      break;
    case 4:
      alias = "Employee", id = "EmployeeOldID", code = "EmployeeCode";
      break;
    case 5:
    case 6:
    case 7:
      // Kind 6 gives index 1, the second class alias.
      alias = kCustomerMaster.classAliases[keyKind - 5];
      break;
    case 8:
    case 9:
    case 10:
      alias = kSupplierMaster.classAliases[keyKind - 8];
      break;
    default:
      return {"NULL", "NULL"};
  }
  return {CQCraftman::Format("%s.%s", alias, id), CQCraftman::Format("%s.%s", alias, code)};
}

KeyColumns ReadStatementKey(const ConditionReader& condition, std::string_view field,
                            const PartyMaster& party) {
  const int16_t kind = condition.ReadConditionLowShort(field);
  const bool customerClass = kind >= 5 && kind <= 7;
  const bool supplierClass = kind >= 8 && kind <= 10;
  // Compared by address, so callers must pass the shared object itself; a copy of the customer
  // master would count as a supplier.
  const bool customers = &party == &kCustomerMaster;
  // Stops a key whose alias the statement never joins. Kinds 3 and 4 pass for both parties.
  if ((customerClass && !customers) || (supplierClass && customers)) {
    ThrowInvalidArgument(CQCraftman::Format(
        "%s: key kind %d is a class of the other side, which the %s statements do not join", field,
        int32_t{kind}, customers ? "customers'" : "suppliers'"));
  }
  return StatementKeyColumns(kind);
}

}  // namespace qgen
