// Is a typed slip number taken (the bodies of CheckDenno and CheckHanyoDenno)? Both answer 1 when
// at least one stored sales-side slip header matches, 0 when none does. The sales slip table
// component and the party masters are created per call (NDFREG_E_CREATE_IF when one cannot be);
// component failures are raised as COM errors. Every value a caller typed reaches the
// components as a bound value.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// A reflected slip (condition class 1) of `kind` and number class `denku` with number `denno`.
int32_t CheckSlipNumber(ReadCall& call, int16_t kind, int16_t denku, int32_t denno);

// A slip (condition class 0 or 1) of `kind` with number `denno`, narrowed by the kind to the
// header's party, slip date, account item and number class:
//
//   kind   narrowed to
//   10     number class 6: the number class only; else party, date, account item, number class
//   20     party, date, account item
//   30     party, date
//   50     number class 5 or 6: the number class only; else party, date, number class
//   60     party, date
//   other  nothing more
//
// The party is the customer (kinds 30, 50, 60) or supplier (10, 20) whose code is the header's
// NDfhNTmsmTcd at its slip date NDfhYmd1, 0 when the master has no such code then. The number
// class NDfhDenku counts only as a 16-bit integer (else 0). A missing header fails as E_POINTER.
int32_t CheckSlipNumberFor(ReadCall& call, int16_t kind, const ado::RecordsetPtr& header,
                           int32_t denno);

}  // namespace nuvndfregist
