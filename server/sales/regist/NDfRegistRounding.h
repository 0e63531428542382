// Fraction-handling settings: the small code (0 down, 1 up, 2 half up, as the partners store it)
// that framework::CCalcBaika::GetRoundMode turns into a rounding mode. It comes from the company
// for a side, or from the partner a slip is made out to (its billing partner's when it is billed
// through another).
#pragma once

#include <cstdint>

#include "server/framework/PartnerSide.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// The company's setting for the side of a slip kind (sales side 50, 60, 80, 90), in the
// partners' coding: a stored 0 answers 1, 1 answers 0, others as stored.
int16_t GetCompanyRounding(const RegistCall& call, int16_t slipKind);
// The setting (NTmsmHasu, NRmsmHasu) of the partner of `side` valid at `date`, or its billing
// partner's (billing customer's, payee's) when that is another one found at the date; 0 when the
// partner is not found.
int16_t GetPartnerRounding(const RegistCall& call, const framework::PartnerSide& side,
                           int32_t partnerOldId, int32_t date);

}  // namespace nuvndfregist::regist
