// The checks an insert and an update make before they write: the values of the client's slip
// the model has no place for (CheckClientValues), the masters the header names
// (CheckHeaderMasters) and the quantities, suppliers and order numbers of the lines
// (CheckLines).
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

// Refuses what the model of a slip has no place for, before the program lock is asked for and
// anything is read: a header kind HanTehaiDkbn other than 86 (HANTEHAI_E_DKBN; an empty one
// takes the method's), a header text that is not UTF-8 or a second date HanTehaiYmd2 that is no
// date (HANTEHAI_E_HEAD_INFO), a line text that is not UTF-8 (HANTEHAI_E_DITL_INFO). The
// recordsets are left on their first rows.
void CheckClientValues(const ArrangementCall& call, ado::Recordset& header, ado::Recordset& lines);

// Whether every master of the client's header exists at its order date HanTehaiYmd1: the person
// in charge, the department, the projects of classifications 1 to 3 ("100", "200", "300"; 0 is
// none, a negative id is none of them), the product to make (a stock product, NSmsmSyskbn 0 or
// 2) and the warehouse. The product and warehouse caches are used.
bool CheckHeaderMasters(const ArrangementCall& call, const ado::Recordset& header);

// Refuses the first line that breaks a rule, with HANTEHAI_E_DITL_INFO and the rule's text:
// order quantity 0 without supplier and order number, otherwise a supplier, an order number
// from 0 to 99,999,999 (0 draws one on insert; on update the line must have one), required and
// order quantity of one sign, the order within the required
// quantity; on update no line whose purchase order is approved. After the last line a slip
// whose every required quantity is 0 is refused.
void CheckLines(const ArrangementCall& call, ado::Recordset& lines, bool update);

}  // namespace write
}  // namespace nuvhantehai
