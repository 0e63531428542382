// What the shipment document looks up while a clerk fills a detail line: the warehouse a new
// line gets (the department's or the product's), the line filled from the product just looked
// up, the last five prices of the line's product for the customer, the price levels of the
// unit-price rate calculation and the dialog of the input-function settings ("NInpConfig").
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/common/DispPriceRow.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/Snapshots.h"
#include "client/slipkit/FixedText.h"
#include "client/slipkit/RatePrices.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"

namespace j9460 {

class SlipArithmetic;

// One earlier price of the product for the customer.
using PriceHistoryEntry = nuvclient::DispPriceRow;

// The prices of the unit-price rate calculation.
using RateCalcData = slipkit::RatePrices;

class LineLookups {
 public:
  static constexpr int kLastPrices = 5;
  // The warehouse a line takes when nothing better is known.
  static constexpr char16_t kDefaultWarehouse[] = u"0000";

  struct Context {
    ShipmentSlip& slip;
    const SlipArithmetic& arithmetic;
    const MasterAccess& masters;
    const ProductRecord& product;
    // The project classes in use (bit k for class k + 1).
    std::function<int()> projectClassesInUse;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit LineLookups(Context context) : c_(std::move(context)) {}

  // The warehouse code of department `code` at the slip date; false (and `warehouse` as it was)
  // when no such department is valid or it has no warehouse. Failures of the readers go to the
  // caller.
  bool GetDepartmentWarehouseCode(const std::u16string& code, std::u16string& warehouse) const;
  int32_t GetWarehouseId(const std::u16string& code) const;
  static std::u16string ChooseWarehouseCode(const std::u16string& productCode,
                                            const std::u16string& departmentCode);
  // Line i filled from the current product; its sticky note stays.
  void SetLineFromProduct(int i);

  // The line calculator's figures of line i after cell `columnKey` ("IRISU", "HAKOSU", "SURYO",
  // "TANKA", "SITEM1" to "SITEM3", "UITEM1" to "UITEM3") changed: the cases, quantity and
  // expansion items it answers go into the line (never its unit price). True when it answered
  // a row; false, the line unchanged, when it answered none or after a shown error (a figure the
  // line cannot hold among them).
  bool EvaluateLineFormula(int i, std::string_view columnKey, bool recalculate);

  // The earlier prices, at most five, in the server's order; the count. A failure is no price.
  int LoadLastPrices(int i, std::array<PriceHistoryEntry, kLastPrices>& entries) const;
  // The rate calculation's prices of line i's product, converted to the line's tax treatment
  // and rounded to its price decimals: true when filled, false when there is no such product or
  // after a shown error.
  bool LoadRateCalcData(int i, RateCalcData& data) const;
  // The input-function settings dialog for the switches this screen offers: true when it was
  // shown, false after a shown error.
  bool OpenInputConfigDialog() const;
  // The switches the dialog offers, with the project classes in use.
  int32_t InputConfigMask() const;

 private:
  Context c_;
};

}  // namespace j9460
