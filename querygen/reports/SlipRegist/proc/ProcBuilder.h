// The shape every processing selection shares. A builder gets the query builder that its
// dispatcher constructed for one call (empty text, no WHERE written, reference date 0), the slip
// kind the caller passed, and the reader of the caller's condition row. It appends one complete
// statement (or, where its selection code names none, nothing) and may set the reference date.
//
// A builder checks nothing itself: a field that the condition row lacks throws the recordset's
// com::ComError at the read that reaches it, and the dispatcher's text is dropped with it. Values
// reach the text only as decimal numbers or as quoted literals with their quotes doubled.
#pragma once

#include <cstdint>

#include "querygen/builder/BuilderFwd.h"

namespace qproc {

using ProcBuilder = void (*)(qgen::CQCraftman& q, int16_t kind,
                             const qgen::ConditionReader& condition);

}  // namespace qproc
