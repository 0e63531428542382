// The report condition of the sales detail list (J6390).
#pragma once

#include "client/detaillist/Condition.h"
#include "client/slipkit/FixedText.h"

namespace j6390 {

// Plain values of one sales report condition. Numbers start at 0, so a record that was never
// filled reads as zero dates and zero switches.
struct SalesConditionRecord final : ConditionRecordOf<SalesConditionRecord> {
  int32_t startDate = 0, endDate = 0;
  int16_t creditSales = 0, cashReceipt = 0, card = 0, others = 0, dummyDelivery = 0, contract = 0;
  int16_t itemTypes[3]{};
  slipkit::FixedText<21> ranges[6];  // range 1 from, 1 to, 2 from, 2 to, 3 from, 3 to
  int16_t gotoType = 0;
  slipkit::FixedText<11> gotoText;
  int16_t betumeisaiType = 0;
  slipkit::FixedText<11> betumeisaiText;
  slipkit::FixedText<27> title;
  int16_t registType = 0, approvalType = 0;
  int16_t others2 = 0, others3 = 0, others4 = 0;
  int16_t shipment = 0;
  int32_t shipmentFrom = 0, shipmentTo = 0;

  // Defaulted, so the base part and every field are compared. A field added above joins the
  // comparison by itself, but its type needs an operator==.
  bool operator==(const SalesConditionRecord&) const = default;
};

// The getters answer from record_ and never touch a recordset.
class CConditionJ6390 : public CCondition {
 public:
  int32_t GetStartDate() const override { return record_.startDate; }
  int32_t GetEndDate() const override { return record_.endDate; }
  int16_t GetGotoType() const override { return record_.gotoType; }
  int16_t GetBetumeisaiType() const override { return record_.betumeisaiType; }
  std::string GetTitle() const override { return record_.title.Utf8(); }
  // Refers into this object: the reference must not outlive the condition, and later changes to
  // record_ show through it.
  const SalesConditionRecord& salesRecord() const { return record_; }

 protected:
  void ReadDisplayFlags(ado::Recordset* rows) override;
  nuvclient::ConditionForm DisplayForm() const override;
  void ReadRecord(ado::Recordset* rows) override;
  // Gives the base class the sales record under its general type.
  const ConditionRecord& record() const override { return record_; }

 private:
  SalesConditionRecord record_;
};

}  // namespace j6390
