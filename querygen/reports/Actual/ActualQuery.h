// The text of the collection and payment results: per party (customer for statement kind 2,
// supplier for 0) that is its own billing party and has a closing day, its statements in NSst of
// the latest statement date NSstKaibi of the period, with the money received or paid from the
// statement's start NSstFrom up to the cut-off date, summed over current and archived slip
// headers:
//
//   SELECT <key 1, key 2>, MST.<party OldID, code>, NSST.… FROM ( SELECT NSST_BASE.…,
//   ISNULL( ( <sum of NDfh and OldNDfh money slips> ), 0 ) AS NSstKaisyu FROM NSst NSST_BASE
//   INNER JOIN ( <latest NSstKaibi per party> ) NSST_DATE ON … ) NSST <party, class, staff,
//   staff entry and department joins> WHERE <own billing party, closing day, some amount>
//   [AND <switches>] [AND <range on key 1>] ORDER BY Key1Code, Key2Code, NSstMstCode, NSstTo DESC
//
// Every join is inner and takes the master version valid at sh_enddate.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// The finished statement for statement kind 2 (customers) or 0 (suppliers). Throws E_INVALIDARG
// for any other kind: it names no party master, and the text would not be a query. Throws the
// recordset's failures.
std::string MakeActualQuery(const ConditionReader& condition, int16_t statementKind);

}  // namespace qgen
