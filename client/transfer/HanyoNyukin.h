// CHanyoNyukin: the slip type that imports receipt slips (kind 60) or, with the payment side,
// payment slips (kind 20; CHanyoSiharai) and registers them through the sales slip front. Each
// line is one receipt or payment kind with its amount; consecutive lines with the same slip
// number, date, partner (and, for payments, purchase account kind) form one slip, whose header
// values are those of its first line (record format: DepositItems.h).
//
// A slip holds at most one line of each kind and at most one of the kinds 2, 8 and 9 together;
// the check pass enforces it while it remembers the slip key. Kinds 5, 6, 7, 10 and 11 carry an
// accounting tax code and the tax included in their amount; kind 3 a bill with its due date
// (stored in NDfNJucdID, where the readers take it from); kind 4 the line's other partner.
//
// A partner code longer than the key's 13 units reaches the transfer pass only on a line whose
// length check failed: it is refused ("D") and never becomes the remembered key.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/transfer/DepositItems.h"
#include "client/transfer/HanyoDfSlip.h"

namespace transfer {

class CHanyoNyukin : public CHanyoDfSlip {
 public:
  explicit CHanyoNyukin(const DepositSide& side = kReceiptSide);

  std::string GetProgramId() const override { return std::string(side_.programId); }
  void BuildItemList(int32_t& version, ItemList& items) override;
  std::string GetSlipTypeName() const override { return std::string(side_.typeName); }
  bool CheckItemValue(std::string& value, const ImportItem& item, std::string& error) override;
  void NormaliseCodes() override;
  bool CheckSlipNumber(std::string_view line, std::string& out) override;
  bool CheckMasters(std::string_view line, std::string& out) override;
  void RememberSlipKey() override;
  void PrepareValues() override;
  void ResetTypeState() override;

 protected:
  void BuildHeaderRow() override;
  void AddDetailRow() override;
  std::optional<vexlink::CHKDENINFO> JournalEntry(bool header) override;
  int32_t RefusedResult(int32_t status) const override { return status == 0 ? 4 : 7; }

 private:
  int16_t LineKind() const;
  int16_t AccountKind() const;
  bool PartnerCodeTooLong() const;
  bool KindFits(int16_t kind);
  bool UsesAccount(int16_t kind) const;
  static bool CarriesTax(int16_t kind);

  const DepositSide& side_;
  // The kinds of the slip the check pass is in.
  std::array<bool, 13> kinds_{};
  // The slip partner's tax kind and rounding, kept before the line's other partner is looked up.
  int16_t partnerTax_ = 0;
  int16_t partnerRounding_ = 0;
};

}  // namespace transfer
