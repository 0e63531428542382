// The report condition of the purchase detail list (P6390).
#pragma once

#include "client/detaillist/Condition.h"
#include "client/slipkit/FixedText.h"

namespace j6390 {

// Plain values of one purchase report condition, zero until ReadRecord fills them. It has no
// shipment fields, unlike the sales record, but adds insideProject and itemKind.
struct PurchaseConditionRecord final : ConditionRecordOf<PurchaseConditionRecord> {
  int32_t startDate = 0, endDate = 0;
  int16_t cash = 0, card = 0, others = 0, creditPurchase = 0, insideProject = 0, contract = 0;
  int16_t itemKind = 0;
  int16_t itemTypes[3]{};
  slipkit::FixedText<21> ranges[6];
  int16_t gotoType = 0;
  slipkit::FixedText<11> gotoText;
  int16_t betumeisaiType = 0;
  slipkit::FixedText<11> betumeisaiText;
  slipkit::FixedText<27> title;
  int16_t registType = 0, approvalType = 0;
  int16_t others2 = 0, others3 = 0, others4 = 0;

  // Compares memberwise with the base part included, so new fields take part without a change
  // here.
  bool operator==(const PurchaseConditionRecord&) const = default;
};

// Dates and types come from record_, but the title is read from the main rows, so the two can
// differ when those rows change before the next ReadRecord.
class CConditionP6390 : public CCondition {
 public:
  int32_t GetStartDate() const override { return record_.startDate; }
  int32_t GetEndDate() const override { return record_.endDate; }
  int16_t GetGotoType() const override { return record_.gotoType; }
  int16_t GetBetumeisaiType() const override { return record_.betumeisaiType; }
  // The title as the main conditions hold it now (normalised).
  std::string GetTitle() const override;
  // The reference is valid only as long as this condition lives, and a later ReadRecord changes
  // what it shows.
  const PurchaseConditionRecord& purchaseRecord() const { return record_; }

 protected:
  void ReadDisplayFlags(ado::Recordset* rows) override;
  nuvclient::ConditionForm DisplayForm() const override;
  void ReadRecord(ado::Recordset* rows) override;
  const ConditionRecord& record() const override { return record_; }

 private:
  PurchaseConditionRecord record_;
};

}  // namespace j6390
