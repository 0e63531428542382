// The texts of the carry-over run over the balance table NZan (per side NZanDkbn: 2 customers, 0
// suppliers; per party NZanMstOldID and date NZanDate; balances NZanZan1, and NZanZan2 for the
// suppliers' account subject 1).
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// "DELETE NZan WHERE ( NZanDkbn = side ) ": every balance row of the side, whatever the number.
std::string MakeNZanRemoveStatement(int16_t side);

// Every row of the side's party master, each version of each party, with Zandaka its balance on
// sh_contangodate when the row is valid at sh_stddate and its code lies in sh_codefrom to
// sh_codeto, else 0. All these conditions continue the ON clause of the balance join, so no row
// is left out; the rows come in no stated order. sh_dkbn 2 reads customers and NZanZan1, 1
// suppliers and NZanZan2, 0 suppliers and NZanZan1 (both supplier sides on NZanDkbn 0); any other
// side throws E_INVALIDARG before reading a further field.
std::string MakeNZanProcessingQuery(const ConditionReader& condition);

}  // namespace qgen
