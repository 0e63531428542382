// The settings of one import or export function and their keys in the per-area configuration
// file "NUVO%04d.CFG" (area id: "LastUsedAreaID" of section "AREA" of "NUVO.CFG").
//
// Section: the side id ("JX500" or "PX500"). Keys, with id the program id of the slip type and dir
// "imp" (direction 1) or "exp":
//   s_hanyomode_<id>_<dir>   separator form             both
//   s_impfile_<id>           import file path           import
//   charcode_<id>_<dir>      char-code setting          import
//   s_expfile_<id>           export file path           export
//   datefrom_, dateto_, denbanfrom_, denbanto_, bumonfrom_, bumonto_, tantoufrom_, tantouto_,
//   aitefrom_, aiteto_, syohinfrom_, syohinto_ <id>_<dir>   export ranges
// A direction other than 1 and 2 exchanges only the separator form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace transfer {

enum Direction : int32_t { kDirectionImport = 1, kDirectionExport = 2 };

struct HanyoSettings {
  // Set by the export view; never saved.
  int16_t exportSlipKind = 0;
  std::string importFile;
  std::string exportFile;
  int32_t separatorForm = 0;
  int32_t charCode = 0;
  int32_t dateFrom = 0;
  int32_t dateTo = 0;
  int32_t slipFrom = 0;
  int32_t slipTo = 0;
  std::string departmentFrom, departmentTo;
  std::string employeeFrom, employeeTo;
  std::string partnerFrom, partnerTo;
  std::string productFrom, productTo;
};

// What the company's settings say to the checks of an import: the cut-off dates of the four
// slip families (a slip must be dated after its family's) and whether a tax-included sales line
// keeps the fraction of its tax. Read from the company settings row by the document.
struct AreaSettings {
  int32_t salesCutOff = 0;
  int32_t receiptCutOff = 0;
  int32_t purchaseCutOff = 0;
  int32_t paymentCutOff = 0;
  bool keepIncludedFraction = false;
};

// Who the settings belong to.
struct SettingsOwner {
  std::string sideId;
  std::string programId;
  int32_t direction = 0;
};

// The area id as four digits (client/common/AreaProfile.h).
std::string GetAreaText();

// A new record: dates today, everything else empty or 0.
HanyoSettings DefaultSettings();

// save: writes the owner's keys; else reads them into the record (absent keys give the defaults
// of the table above). win::ProfileError passes through (a file that cannot be written).
void ExchangeSettings(HanyoSettings& settings, bool save, const SettingsOwner& owner);

}  // namespace transfer
