// What the shipment screen loads when its form is first shown and keeps while it is open: the
// date up to which stock was carried over, the three project classes, the clerk's gross-profit
// right and sticky-note right, the tax-rate table and the names of the line expansion items.
// Each load asks one front or component, made for the call; a failure (a component that cannot
// be made among them) is shown as a COM error of the call, leaves the load's neutral answer and
// lets the screen open all the same.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "client/slipkit/FixedText.h"
#include "platform/com/HResult.h"

namespace j9460 {

class TaxRates;

// One project class of the company (classes 1 to 3).
struct ProjectClassSetting {
  int32_t CheckStart = 0;  // 1 when the class starts on or after the earliest slip date
  int32_t FillZero = 0;
  int16_t CodeLen = 0;
  slipkit::FixedText<7> ShortName;
  int32_t StartDate = 0;
};

// The company's dates the project classes are checked against.
struct CompanyDates {
  int32_t earliestSlipDate = 0;
  int32_t closingDate = 0;  // the slip closing date (CompLastDenCloseDateUri)
  std::array<int32_t, 3> projectStart{};
};

class StartLoads {
 public:
  struct Context {
    TaxRates& rates;
    std::function<CompanyDates()> companyDates;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit StartLoads(Context context) : c_(std::move(context)) {}

  // -1 when the host lists no closed stock period (the date is then not asked for), else 0.
  void SetStockCarryOverDate(int32_t date) { stockCarryOverDate_ = date; }
  // The carry-over date from the stock component: true, or false after a shown error (the date
  // stays 0).
  bool LoadStockCarryOverDate();
  void LoadProjectClasses();
  void LoadUserAuthority();
  // Whether the clerk may use sticky notes (bit 0 of the right); false after a shown error.
  bool HasStickyNoteRight();
  // The tax-rate table; false after a shown error. A table of more than the 20 places throws
  // TooManyTaxRates: the screen cannot work out its taxes.
  bool LoadTaxRates();
  void LoadSalesExpansionItems();

  int32_t stockCarryOverDate() const { return stockCarryOverDate_; }
  const std::array<ProjectClassSetting, 3>& projectClasses() const { return projectClasses_; }
  int16_t grossProfitRight() const { return grossProfitRight_; }
  int32_t areaId() const { return areaId_; }
  // NSykdSItem1 to NSykdSItem3, NSykdUItem1 to NSykdUItem3.
  const std::array<std::u16string, 6>& expansionItemNames() const { return itemNames_; }

 private:
  template <class Fn>
  bool Guarded(Fn&& fn);

  Context c_;
  int32_t stockCarryOverDate_ = 0;
  std::array<ProjectClassSetting, 3> projectClasses_{};
  int16_t grossProfitRight_ = 0;
  int32_t areaId_ = 0;
  std::array<std::u16string, 6> itemNames_{};
};

}  // namespace j9460
