// CHanyoUri: the slip type that imports sales slips (kind 50) and registers them through the
// sales slip front. Consecutive lines with the same slip number, sales date, slip class and
// customer form one slip; the header values are those of the slip's first line (record format:
// UriItems.h).
//
// Check pass:    CheckItemValue (the class's rules for single values), CheckDetailCount (at most
//                200 counted lines per slip; tax lines of kind 7 are not counted).
// Transfer pass: NormaliseCodes, CheckSlipNumber (the number is still free), CheckMasters (the
//                lookups and amount rules), AddLineToSlip and RegisterSlip (HanyoDfSlip.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/HanyoDfSlip.h"

namespace transfer {

class CHanyoUri : public CHanyoDfSlip {
 public:
  CHanyoUri();

  void LoadDefaults() override;
  std::string GetProgramId() const override { return "J6360"; }
  int32_t CheckDetailCount(std::string& error) override;
  std::string GetSlipTypeName() const override { return "売上伝票"; }
  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;
  bool CheckMasters(std::string_view line, std::string& out) override;

 protected:
  void BuildHeaderRow() override;
  void AddDetailRow() override;

 private:
  bool CheckProductRules(const ado::Recordset& product, std::string& out, std::string_view line);
  bool CheckLineRules(std::string& out, std::string_view line);
  void CopyLineValues(const ado::Recordset& product);

  // The customer's terms and revenue type read by the last CheckMasters, and the slip's.
  PartnerTerms lineCustomer_;
  PartnerTerms slipCustomer_;
  int16_t lineRevenueType_ = 0;
  int32_t slipDate_ = 0;
  int32_t slipArrivalDate_ = 0;
  int16_t slipClass_ = 0;
};

}  // namespace transfer
