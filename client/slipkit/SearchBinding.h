// Where a screen's own search condition record keeps what the search dialog edits, as member
// pointers: the dialog's fields are filled from the record and the record taken back from them by
// one walk, whatever the screen calls its columns.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"
#include "client/slipkit/SlipSearchDialog.h"

namespace slipkit {

template <class Condition>
struct SearchBinding {
  int32_t Condition::*slipId;
  int32_t Condition::*dateFrom;
  int32_t Condition::*dateTo;
  int32_t Condition::*numberFrom;
  int32_t Condition::*numberTo;
  FixedText<14> Condition::*partnerCode;
  FixedText<17> Condition::*partnerName;
  FixedText<14> Condition::*productCode;
  FixedText<17> Condition::*productName;
  int32_t Condition::*inputFrom;
  int32_t Condition::*inputTo;
  FixedText<33> Condition::*inputUser;
  int16_t Condition::*conditionClass;
  int16_t Condition::*approvalType;
};

template <class Condition>
SearchFields FieldsOf(const Condition& c, const SearchBinding<Condition>& b) {
  return {c.*b.dateFrom,
          c.*b.dateTo,
          c.*b.numberFrom,
          c.*b.numberTo,
          (c.*b.partnerCode).Utf8(),
          (c.*b.partnerName).Utf8(),
          (c.*b.productCode).Utf8(),
          (c.*b.productName).Utf8(),
          c.*b.inputFrom,
          c.*b.inputTo,
          (c.*b.inputUser).Utf8(),
          c.*b.conditionClass,
          c.*b.approvalType};
}

// `base` with the dialog's fields `f` and the slip id the search starts from; the texts cut to
// their columns.
template <class Condition>
Condition ConditionOf(Condition base, const SearchFields& f, int32_t slipId,
                      const SearchBinding<Condition>& b) {
  base.*b.slipId = slipId;
  base.*b.dateFrom = f.dateFrom;
  base.*b.dateTo = f.dateTo;
  base.*b.numberFrom = f.numberFrom;
  base.*b.numberTo = f.numberTo;
  (base.*b.partnerCode).AssignUtf8(f.partnerCode);
  (base.*b.partnerName).AssignUtf8(f.partnerName);
  (base.*b.productCode).AssignUtf8(f.productCode);
  (base.*b.productName).AssignUtf8(f.productName);
  base.*b.inputFrom = f.inputFrom;
  base.*b.inputTo = f.inputTo;
  (base.*b.inputUser).AssignUtf8(f.inputUser);
  base.*b.conditionClass = f.conditionClass;
  base.*b.approvalType = f.approvalType;
  return base;
}

}  // namespace slipkit
