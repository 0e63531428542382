// The controls of the order form (form 101) made once, in their tab order: the header's display
// fields and the two floating editors over them, the dates, the reference and top buttons, the
// partner, direct-delivery and detail grids, the captions and the tax row. Until the layout
// places them every control lies at the origin with no size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "client/slipkit/FormTypes.h"

namespace j5240 {

// Control ids of the form.
namespace ctl {
inline constexpr int32_t kSlipDate = 19001, kDueDate = 19046, kDueCheck = 19045, kDueGroup = 19044;
inline constexpr int32_t kSlipNo = 19055, kPartner = 19056, kEstimate = 19057, kContact = 19058,
                         kStaff = 19059, kDepartment = 19060, kMemo = 19062, kDirect = 19063,
                         kProject2 = 19064, kProject3 = 19068;
inline constexpr int32_t kNumberEditor = 19054, kCodeEditor = 19053;
inline constexpr int32_t kRegister = 19048, kReset = 19049, kEndSearch = 19047;
inline constexpr int32_t kPartnerRef = 19006, kEstimateRef = 19009, kDirectRef = 19012,
                         kStaffRef = 19018, kDepartmentRef = 19022, kProject2Ref = 19025,
                         kMemoRef = 19026, kProject3Ref = 19066;
inline constexpr int32_t kDetailGrid = 19028, kPartnerGrid = 19027, kDirectGrid = 19029;
inline constexpr int32_t kTaxCaption = 19050, kTaxRate = 19051, kSlipTax = 19052;
inline constexpr int32_t kNumberNote = 19213, kStamp = 19214;
inline constexpr int32_t kStaffName = 19019, kDepartmentName = 19023, kProject2Name = 19061,
                         kProject3Name = 19067;
inline constexpr int32_t kLineCount = 19031, kAmountTotal = 19033, kTaxTotal = 19035,
                         kWithTaxTotal = 19037, kCostTotal = 19039, kProfit = 19041,
                         kProfitRate = 19043;
}  // namespace ctl

class FormControls {
 public:
  using Map = std::map<int32_t, std::unique_ptr<ui::CWnd>>;

  // Every control of the form made as a child of `form` into `controls`.
  static void Create(ui::CWnd& form, Map& controls);
  // The header's display fields, in the walk's order of their items 1 to 10.
  static constexpr int32_t kFields[] = {
      ctl::kSlipNo, ctl::kPartner,    ctl::kEstimate, ctl::kDirect,   ctl::kContact,
      ctl::kStaff,  ctl::kDepartment, ctl::kProject2, ctl::kProject3, ctl::kMemo};
  // The reference buttons beside the header fields.
  static constexpr int32_t kReferenceButtons[] = {
      ctl::kPartnerRef, ctl::kEstimateRef, ctl::kDepartmentRef, ctl::kDirectRef,
      ctl::kStaffRef,   ctl::kMemoRef,     ctl::kProject2Ref,   ctl::kProject3Ref};
  // The label captions drawn in the caption colours.
  static constexpr int32_t kColouredCaptions[] = {19065, 19021, 19002, 19050, 19034, 19004, 19024,
                                                  19016, 19013, 19042, 19007, 19030, 19036, 19032,
                                                  19000, 19038, 19010, 19020, 19040};
};

}  // namespace j5240
