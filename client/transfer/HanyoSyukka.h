// CHanyoSyukka: the slip type that imports shipment slips (kind 30) and registers them through
// the sales slip front (InsertNDenpyo), not through the shipment server. Consecutive lines with
// the same slip number, shipment date and customer form one slip; the header values are those
// of the slip's first line (record format: SyukkaItems.h). Every line is a goods line of master
// kind 0 from a warehouse; a shipment carries no tax and no tax lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/transfer/HanyoDfSlip.h"

namespace transfer {

class CHanyoSyukka : public CHanyoDfSlip {
 public:
  CHanyoSyukka();

  void LoadDefaults() override { defaults_ = {}; }
  std::string GetProgramId() const override { return "P9460"; }
  void BuildItemList(int32_t& version, ItemList& items) override;
  int32_t CheckDetailCount(std::string& error) override;
  std::string GetSlipTypeName() const override { return "出荷伝票"; }
  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;
  bool CheckMasters(std::string_view line, std::string& out) override;
  void RememberSlipKey() override;

 protected:
  void BuildHeaderRow() override;
  void AddDetailRow() override;
  // A shipment posts no journal.
  std::optional<vexlink::CHKDENINFO> JournalEntry(bool /*header*/) override { return std::nullopt; }

 private:
  bool CustomerCodeTooLong() const;

  PartnerTerms lineCustomer_;
  PartnerTerms slipCustomer_;
  int32_t slipDate_ = 0;
};

}  // namespace transfer
