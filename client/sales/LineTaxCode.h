// The consumption-tax code of a detail line: the code its product and the slip date imply, a
// code the clerk types (checked against the tax-rate master), the tax text of the line and the
// colours of its tax cells.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client/sales/SalesSlipRecords.h"
#include "client/slipkit/FormTypes.h"
#include "platform/com/Currency.h"

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class SalesSlipStore;
class SlipFigures;

class LineTaxCode {
 public:
  enum class Result { kApplied, kRefused };

  // One record of the tax-rate master: its code and rate; nullopt when the master has none.
  struct MasterRecord {
    std::string code;
    com::Currency rate;
  };
  using MasterLookup = std::function<std::optional<MasterRecord>(std::string_view code)>;

  LineTaxCode(SalesSlipStore& slip, SlipFigures& figures, const slipkit::ScreenMessages& messages,
              nuvclient::CNuvTbl2& grid, MasterLookup master)
      : slip_(slip),
        figures_(figures),
        messages_(messages),
        grid_(grid),
        master_(std::move(master)) {}

  // "免税", "非課税", "税込み" or "税抜き".
  static std::string TaxText(const SalesSlipLine& line);

  void SetDefaultTaxCode(int32_t row);
  // A code typed into "ZEIKUBUN": applied (the cursor goes to the next row's product code) or
  // refused (the cell shows the old code; the cursor returns to it).
  Result ApplyTaxCode(int32_t row, std::string_view typed, std::string_view old);
  void ColorTaxCells(int32_t row, std::string_view code);

  // Set when the rate or the kind changed and the line's tax was computed again.
  bool recalculated = false;

 private:
  Result Restore(int32_t row, std::string_view old);
  int16_t KindOf(std::string_view code) const;

  SalesSlipStore& slip_;
  SlipFigures& figures_;
  const slipkit::ScreenMessages& messages_;
  nuvclient::CNuvTbl2& grid_;
  MasterLookup master_;
};

}  // namespace j6360
