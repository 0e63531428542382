// CHanyoHachu: the slip type that imports purchase-order slips (kind 85, the purchase side
// "PX500") and registers them through the order-received front. Consecutive lines with the same
// order number (item 6) form one slip; the header values are those of the slip's first line
// (record format: HachuItems.h).
//
// A purchase order carries each line's tax rate but no tax amount and no tax line: the tax
// groups stay empty and the slip's total is the sum of its line amounts.
//
// The front cannot be created, a COM error while a detail row is built, or a recordset that
// cannot be made: thrown to the pass (com::ComError), which rejects the line and its slip.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/transfer/HanyoFrontSlip.h"
#include "client/transfer/SlipImport.h"
#include "platform/ado/Recordset.h"

namespace transfer {

class CHanyoHachu : public CHanyoFrontSlip {
 public:
  CHanyoHachu();

  void LoadDefaults() override;
  // The company's purchase-side date: no slip may be dated before it.
  void SetCompanyInfo(int32_t referenceDate) override { companyDate_ = referenceDate; }
  std::string GetProgramId() const override { return "P5240"; }
  int32_t GetDirection() const override { return 1; }
  void BuildItemList(int32_t& version, ItemList& items) override;
  int32_t CheckDetailCount(std::string& error) override;
  std::string GetSlipTypeName() const override { return "発注伝票"; }
  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  void NormaliseCodes() override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;
  bool CheckMasters(std::string_view line, std::string& out) override;
  int32_t GetSlipKey() override;
  int32_t GetSlipKind() const override { return 85; }
  void GetDataVersions(std::vector<int32_t>& versions) override;

 private:
  const std::string& Value(int32_t item) const;
  int16_t LineKind() const;
  bool CheckOrderProduct(int32_t date, std::string& out, std::string_view line);
  bool CheckProductRules(const ado::Recordset& product, std::string& out, std::string_view line);
  bool CheckLineRules(std::string& out, std::string_view line);
  ado::RecordsetPtr FrontProductRow(ado::Recordset& lookup, int32_t date) override;
  int32_t Send() override;
  void BuildHeader() override;
  void AddDetailLine() override;

  int32_t companyDate_ = 0;
  // The supplier's terms of the slip under construction.
  slipimport::PartnerTerms slipSupplier_;
};

}  // namespace transfer
