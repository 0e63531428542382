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

  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;

 private:
  // The supplier's terms and the front's word that the product may be ordered from it.
  bool CheckProductOffer(int32_t date, std::string& out, std::string_view line) override;
  bool CheckPartners(int32_t date, std::string& out, std::string_view line) override;
  bool CheckProductRules(const ado::Recordset& product, std::string& out,
                         std::string_view line) override;
  bool CheckLineRules(std::string& out, std::string_view line) override;
  ado::RecordsetPtr FrontProductRow(ado::Recordset& lookup, int32_t date) override;
  int32_t Send() override;
  void BuildHeader() override;
  void AddDetailLine() override;

  // The supplier's terms of the slip under construction.
  slipimport::PartnerTerms slipSupplier_;
};

}  // namespace transfer
