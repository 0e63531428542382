// The union of current and archived sales slips that the sales selections and check lists read.
#pragma once

namespace qgen {

class CQCraftman;

// The statement built so far is a template over the sales tables: its FROM clause holds two
// table-name slots "%s", header first. It becomes "( " + the template over NDfh/NDf +
// "UNION ALL " + the template over OldNDfh/OldNDf + ") ", so one statement reads current and
// archived slips. Only the slots are filled: every other character, values from the condition
// included, stays as it is. Throws E_INVALIDARG when the text does not hold exactly two slots.
void WrapArchiveUnion(CQCraftman& query);

}  // namespace qgen
