// The party joins and grouping keys of the statement reports, which read the billing and payment
// statements (NSst NSST) with each statement's party under the alias MST.
#pragma once

#include <cstdint>
#include <string_view>

#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/ReportKeys.h"

namespace qgen {

class CQCraftman;
class ConditionReader;

// Inner joins of the statement's party (MST on NSST.NSstMstOldID), its three classes (under the
// master's class aliases), its staff member (EMPLOYEE) and the member's department entry
// (SEENTRY), each valid at the builder's reference date.
void AddStatementPartyJoins(CQCraftman& q, const PartyMaster& party);

// The ID and code columns of a grouping key over those joins: 3 the department (the caller joins
// Soshiki, named by its table name), 4 the staff member (named Employee), 5 to 7 the customer
// classes TKBN1 to 3, 8 to 10 the supplier classes RKBN1 to 3; "NULL" for both with any other
// kind. Table names match the aliases of the joins: identifiers ignore letter case.
KeyColumns StatementKeyColumns(int16_t keyKind);
// The key in `field` over the joins of `party`: its columns as StatementKeyColumns gives them.
// The classes of the other side (5 to 7 on the suppliers' statements, 8 to 10 on the customers')
// are joined under no alias of the text: refused with E_INVALIDARG naming the field.
KeyColumns ReadStatementKey(const ConditionReader& condition, std::string_view field,
                            const PartyMaster& party);

}  // namespace qgen
