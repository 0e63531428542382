// The checks an insert and an update make before they write: the masters the header names
// (CheckHeaderMasters) and the quantities, suppliers and order numbers of the lines
// (CheckLines).
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

// Whether every master of the client's header exists at its order date HanTehaiYmd1: the person
// in charge, the department, the projects of classifications 1 to 3 ("100", "200", "300"; 0 is
// none, a negative id is none of them), the product to make (a stock product, NSmsmSyskbn 0 or
// 2) and the warehouse. The product and warehouse caches are used.
bool CheckHeaderMasters(const ArrangementCall& call, const ado::Recordset& header);

// Refuses the first line that breaks a rule, with HANTEHAI_E_DITL_INFO and the rule's text:
// order quantity 0 without supplier and order number, otherwise a supplier (and on update an
// order number), required and order quantity of one sign, the order within the required
// quantity; on update no line whose purchase order is approved. After the last line a slip
// whose every required quantity is 0 is refused.
void CheckLines(const ArrangementCall& call, ado::Recordset& lines, bool update);

}  // namespace write
}  // namespace nuvhantehai
