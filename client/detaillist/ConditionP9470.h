// The report condition of the shipment detail list (P9470): the period with the slip numbers.
#pragma once

#include "client/detaillist/Condition.h"
#include "client/slipkit/FixedText.h"

namespace j6390 {

// Plain values of one shipment report condition. Slip numbers stand beside the dates because
// PeriodRecord carries both; the payment switches of the sales and purchase records do not exist
// here.
struct ShipmentConditionRecord final : ConditionRecordOf<ShipmentConditionRecord> {
  int32_t startDate = 0, endDate = 0, slipFrom = 0, slipTo = 0;
  int16_t gotoType = 0;
  slipkit::FixedText<11> gotoText;
  int16_t betumeisaiType = 0;
  slipkit::FixedText<11> betumeisaiText;
  int16_t itemTypes[3]{};
  slipkit::FixedText<21> ranges[6];
  slipkit::FixedText<27> title;
  int16_t registType = 0, approvalType = 0;

  // Memberwise, so a change of slipFrom or slipTo alone already makes two records unequal.
  bool operator==(const ShipmentConditionRecord&) const = default;
};

// Overrides PutPeriod and GetPeriod, which the sales and purchase conditions do not, to carry the
// slip number range along with the dates.
class CConditionP9470 : public CCondition {
 public:
  int32_t PutPeriod(const PeriodRecord& period, int32_t flag) override;
  void GetPeriod(PeriodRecord& period) const override;
  int32_t GetStartDate() const override { return record_.startDate; }
  int32_t GetEndDate() const override { return record_.endDate; }
  int16_t GetGotoType() const override { return record_.gotoType; }
  int16_t GetBetumeisaiType() const override { return record_.betumeisaiType; }
  std::string GetTitle() const override { return record_.title.Utf8(); }
  // A view of the live record, not a snapshot: copy it to compare the states before and after a
  // reload.
  const ShipmentConditionRecord& shipmentRecord() const { return record_; }

 protected:
  void ReadDisplayFlags(ado::Recordset* rows) override;
  nuvclient::ConditionForm DisplayForm() const override;
  void ReadRecord(ado::Recordset* rows) override;
  const ConditionRecord& record() const override { return record_; }
  // This list has no second-word switches, and so no sh_show_every_tax item like the one in the
  // purchase table.
  bool CopiesEveryTax() const override { return false; }

 private:
  ShipmentConditionRecord record_;
};

}  // namespace j6390
