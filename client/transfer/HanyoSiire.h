// CHanyoSiire: the slip type that imports purchase slips (kind 10) and registers them through
// the sales slip front. Consecutive lines with the same slip number, arrival date, supplier, slip
// class and purchase account kind form one slip; the header values are those of the slip's first
// line (record format: SiireItems.h).
//
// Check pass:    CheckItemValue (the class's rules for single values), CheckDetailCount (at most
//                200 counted lines per slip; tax lines of kind 7 are not counted).
// Transfer pass: NormaliseCodes, CheckSlipNumber (the key is still free), CheckMasters (the
//                lookups and amount rules), AddLineToSlip and RegisterSlip (HanyoDfSlip.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/HanyoDfSlip.h"

namespace transfer {

class CHanyoSiire : public CHanyoDfSlip {
 public:
  CHanyoSiire();

  void LoadDefaults() override;
  std::string GetProgramId() const override { return "P6360"; }
  int32_t CheckDetailCount(std::string& error) override;
  std::string GetSlipTypeName() const override { return "仕入伝票"; }
  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;
  bool CheckMasters(std::string_view line, std::string& out) override;

 protected:
  void BuildHeaderRow() override;
  void AddDetailRow() override;

 private:
  bool CheckSupplierAndProduct(int32_t date, std::string& out, std::string_view line);
  bool CheckProductRules(const ado::Recordset& product, std::string& out, std::string_view line);
  bool CheckLineRules(std::string& out, std::string_view line);
  void CopyLineValues(const ado::Recordset& product);

  // The supplier terms the slip's product rows are read under (kept with its header).
  PartnerTerms slipSupplier_;
  int32_t slipDate_ = 0;
};

}  // namespace transfer
