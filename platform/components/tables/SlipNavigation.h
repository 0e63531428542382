// Paging through the stored sales-side slips of one kind, as the entry screens do it: the newest
// slip of a group (the current or the past tables), and the neighbour of a slip by NDfhOldID
// among the slips that meet the screen's search conditions.
//
// The search condition row (layout "NDfhOldID") and how each of its fields narrows the slips; a
// field the row lacks, or one left NULL, 0 or an empty text, narrows nothing:
//
//   field                          slips kept
//   NDfhDenku                      NDfhDenku equal (-1: any)
//   NDfhYmd1F/T, NDfhDennoF/T,     the header column within the bounds given (each bound
//   NDfhInputDateF/T               inclusive, a 0 bound open)
//   NDfhInputUserID                NDfhInputUserID equal
//   NDfhConditionClass             1: reflected (condition class 1); 2: not reflected (0)
//   NDfhApprovalType               1: approved (NDfhCheckDate not 0); 2: not approved
//   NDfhTyakuniType (kind 50)      1: no arrival date (NDfhYmd3 0); 2: NDfhYmd3F..NDfhYmd3T
//   NTmsmTcd (kinds 10 to 60)      the party's code equal (a supplier code for kinds 10, 20)
//   NdfhTmei (kinds 10 to 60)      the party's name or short name contains the text
//   NSmsmScd (kinds 10, 30, 50,    a line's product code equal
//   70)
//   NDfMei                         a line's name contains the text
//   NDfhSSoukoF/T (kind 70)        the shipping warehouse's code (NEmsCode of NDfhNMithID at
//                                  the slip date) within the bounds (texts, inclusive)
//   NDfhNSoukoF, NdfhNSoukoT       the same for the receiving warehouse (NDfhNJuchID)
//   (kind 70)
//
// Every value is bound or compared in memory: no text of the row becomes SQL text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace components {

class SlipNavigation {
 public:
  // The newest slip of `kind` in the group (`past`: the past tables): zero or one NDfh row.
  static ado::RecordsetPtr Newest(int16_t kind, bool past);
  // The next (`forward`) or previous slip from `condition`'s NDfhOldID: zero or one NDfh row.
  static ado::RecordsetPtr Neighbour(int16_t kind, const ado::Recordset& condition, bool past,
                                     bool forward);
};

}  // namespace components
