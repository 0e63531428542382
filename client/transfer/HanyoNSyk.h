// CHanyoNSyk: the slip type that imports sales shipment slips (kind 25) and registers them
// through the shipment slip front. Consecutive lines with the same slip number (item 4) form one
// slip; the header values are those of the slip's first line (record format: NSykItems.h). Each
// slip gets one tax line per tax rate and tax class of its lines.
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

class CHanyoNSyk : public CHanyoFrontSlip {
 public:
  CHanyoNSyk();

  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;

 private:
  bool CheckPartners(int32_t date, std::string& out, std::string_view line) override;
  bool CheckProductRules(const ado::Recordset& product, std::string& out,
                         std::string_view line) override;
  bool CheckLineRules(std::string& out, std::string_view line) override;
  ado::RecordsetPtr FrontProductRow(ado::Recordset& lookup, int32_t date) override;
  int32_t Send() override;
  void AddDetailLine() override;
  // The line's values by the product's master kind (each group reaches every smaller kind too).
  void CopyLineValues(int16_t kind);
};

}  // namespace transfer
