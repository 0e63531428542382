// The quantities and unit prices of the client's arrangement slip held against what a slip may
// carry (framework/SlipFigureLimits.h), before a road reads or writes anything: a quantity of the
// header beyond its limit is refused with HANTEHAI_E_HEAD_INFO, a figure of a line with
// HANTEHAI_E_DITL_INFO, each with the screens' text for it (1801, 1802).
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

// Checks the header's current row and every line (`lines` left on its first row). Throws the
// refusal.
void CheckFigures(const ArrangementCall& call, const ado::Recordset& header, ado::Recordset& lines);

}  // namespace write
}  // namespace nuvhantehai
