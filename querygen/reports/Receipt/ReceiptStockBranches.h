// Branches 3 to 5 of the goods receipt and issue list.
//
//   3  custody slips (NAzuh/NAzud, kind 40), dated by the line's own date NAzudYmd; the product,
//      warehouse and stock row hang on the header (HEAD_NSMSM_SCD, HEAD_NEMS_SOKO, HEAD_NZMS), the
//      partner is the custody customer; all three joins inner.
//   4  shipment slips (NSykh/NSykd, kind 25) at their slip date NSykhYmd1, with the shipped
//      quantity NSykdSuryo (lines with 0 left out).
//   5  the same shipment lines at the date their slip was closed, NSykhDenpEndDateFlg, with the
//      quantity NSykdRuikei2 (lines with 0 left out), reported with the kind 26.
//
// Shape of a branch: SELECT <list>FROM … HEAD INNER JOIN … DITL ON  ( … ) AND <kinds> [AND
// <quantity test>] [AND <date window>] <product and partner masters> <catalogue joins> <key joins>
// [WHERE <selection>].
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class CNAzuQCraftman;
class CNSykQCraftman;
class ConditionReader;

// Branch 3 on the custody builder (customer side 0, reference date endDate, catalogue built,
// slip kind 40). Returns its text.
std::string BuildCustodyBranch(CNAzuQCraftman& builder, int32_t closingDate, int32_t endDate,
                               const ConditionReader& condition);

enum class ShipmentDate {
  kSlipDate,     // branch 4
  kClosingDate,  // branch 5
};

// Branch 4 or 5 on the shipment builder, which this call prepares itself (customer side 1,
// reference date endDate, catalogue, slip kind 25). Returns its text.
std::string BuildShipmentBranch(CNSykQCraftman& builder, ShipmentDate date, int32_t closingDate,
                                int32_t endDate, const ConditionReader& condition);

}  // namespace qgen
