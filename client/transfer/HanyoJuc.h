// CHanyoJuc: the slip type that imports order-received slips (kind 80) and registers them through
// the order-received front. Consecutive lines with the same order number (item 5) form one slip;
// the header values are those of the slip's first line (record format: JucItems.h).
//
// Check pass:    CheckItemValue (the class's rules for single values), CheckDetailCount (at most
//                200 counted lines per slip; tax lines of kind 7 are not counted).
// Transfer pass: NormaliseCodes, CheckSlipNumber (the number is still free), CheckMasters (the
//                lookups and amount rules), AddLineToSlip (builds the slip's rows, registering
//                the previous slip when the line starts a new one), RegisterSlip (the last one).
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

class CHanyoJuc : public CHanyoFrontSlip {
 public:
  CHanyoJuc();

  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;

 private:
  using CustomerTerms = slipimport::PartnerTerms;

  bool CheckPartners(int32_t date, std::string& out, std::string_view line) override;
  bool CheckProductRules(const ado::Recordset& product, std::string& out,
                         std::string_view line) override;
  bool CheckLineRules(std::string& out, std::string_view line) override;
  // The order-received front's row of the lookup's product (the answer's "NSmsmResult" 0 when
  // the product may be used). Failures are thrown.
  ado::RecordsetPtr FrontProductRow(ado::Recordset& lookup, int32_t date) override;
  // Registers the pending slip through the front (counters untouched).
  int32_t Send() override;
  void BuildHeader() override;
  void AddDetailLine() override;
};

}  // namespace transfer
