// CHanyoMit: the slip type that imports quotation slips (kind 90) and registers them through
// the estimate reader, which stores them into NMith and NMitd. Consecutive lines with the same
// quotation number (item 5) form one slip; the header values are those of the slip's first line
// (record format: MitItems.h). Each quotation gets one tax line per tax rate and tax class.
//
// The estimate reader cannot be created, a COM error while a detail row is built, or a recordset
// that cannot be made: thrown to the pass (com::ComError), which rejects the line and its slip.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/transfer/HanyoFrontSlip.h"
#include "client/transfer/SlipImport.h"
#include "platform/ado/Recordset.h"

namespace transfer {

class CHanyoMit : public CHanyoFrontSlip {
 public:
  CHanyoMit();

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
  void CopyLineValues(const ado::Recordset& product);
};

}  // namespace transfer
