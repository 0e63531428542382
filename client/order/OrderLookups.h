// What the order screen looks up besides the slip: the tax rates, the project classes, the names
// of the expansion items, the clerk's gross-profit and approval rights, an approver's short name,
// the last prices of a product for the party and the prices of the rate calculation. Each lookup
// makes its component for the one call. A failure (a component that cannot be made among them)
// is shown as a COM error of the call and leaves the lookup's neutral answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "client/common/DispPriceRow.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenMode.h"
#include "client/slipkit/FixedText.h"
#include "client/slipkit/RatePrices.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"

namespace j5240 {

class TaxTables;

class SlipArithmetic;

// One project class of the company (classes 1 to 3).
struct ProjectClass {
  int32_t inUse = 0;
  int32_t fillZero = 0;    // PjClassFillZero
  int16_t codeLength = 0;  // PjClassCodeLen
  slipkit::FixedText<7> shortName;
  int32_t startDate = 0;
};

// One earlier price of a product for the party (its cost in order-received mode only).
using LastPriceEntry = nuvclient::DispPriceRow;

// The prices of the unit-price rate calculation.
using RateCalcPrices = slipkit::RatePrices;

// The company dates the project classes start at.
struct CompanyDates {
  int32_t startDate = 0;  // the earliest date a slip may carry
  std::array<int32_t, 3> projectStart{};
};

class OrderLookups {
 public:
  static constexpr int kLastPrices = 5;

  struct Context {
    const ScreenMode& mode;
    OrderSlip& slip;
    TaxTables& tax;
    const SlipArithmetic& arithmetic;
    std::function<CompanyDates()> companyDates;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit OrderLookups(Context context) : c_(std::move(context)) {}

  // Both tax tables from the order server; the tax codes loaded go to the summary records
  // whatever happened. False after a shown error.
  bool LoadTaxRates();
  void LoadProjectClasses();
  void LoadSalesExpansionItems();
  void LoadUserAuthority();
  bool QueryApprovalRight(const std::string& userId, const std::string& otherUserId);
  std::string GetApproverName(const std::string& userId);
  // The last prices of line n's product for the slip's party, at most five; the count.
  int LoadLastPrices(int n, std::array<LastPriceEntry, kLastPrices>& entries);
  // 1 with the prices of line n's product, 0 when there is none (or after a shown error).
  int LoadRateCalcData(int n, RateCalcPrices& prices);

  const std::array<ProjectClass, 3>& projectClasses() const { return projectClasses_; }
  const std::array<std::u16string, 6>& itemNames() const { return itemNames_; }
  int16_t grossProfitRight() const { return grossProfitRight_; }

 private:
  template <class Fn>
  bool Guarded(Fn&& fn);

  Context c_;
  std::array<ProjectClass, 3> projectClasses_{};
  std::array<std::u16string, 6> itemNames_{};
  int16_t grossProfitRight_ = 0;
};

}  // namespace j5240
