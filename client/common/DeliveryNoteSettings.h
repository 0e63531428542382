// How delivery notes are issued in the clerk's area: the keys of a screen's section ("J6360" for
// the sales slip screen, "J9460" for the shipment screen) of the area's "NUVO%04d.CFG" (area id:
// "LastUsedAreaID" of section "AREA" of "NUVO.CFG"). The delivery-note settings dialog edits
// them; the screen prints with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nuvclient {

struct DeliveryNoteSettings {
  static constexpr int32_t kItems = 15;
  // The print-or-not items, in the dialog's list order.
  static constexpr std::array<const char*, kItems> kItemKeys{
      "n_chokmei", "n_sentan",  "n_tantou",   "n_bumon",        "n_tekiyou",
      "n_scode",   "n_irihako", "n_meibikou", "n_komi",         "n_keisho",
      "n_shamei",  "n_denban",  "n_taxrate",  "n_taxbreakdown", "n_jigyosha"};
  static constexpr int32_t kPrint = 3;
  static constexpr int32_t kCustomOutput = 15;

  int32_t issueEachTime = 0;                        // n_tsudo
  int32_t output = kPrint;                          // n_output
  int32_t style = 0;                                // n_cmb_yousiki (a style code)
  int32_t continuousLines = 0;                      // n_cmb_yousiki2
  int32_t sheetLines = 0;                           // n_cmb_yousiki2n
  int32_t companyName = 0;                          // n_cmb_shamei
  int32_t toDirectDelivery = 0;                     // n_atesaki
  std::string comment = "※明細金額：税抜きです。";  // n_bikouran
  std::array<int32_t, kItems> items{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
  int32_t productCode = 0;    // n_cmb_scode
  int32_t lineRemark = 0;     // n_cmb_meibikou
  int32_t lineRemarkNew = 0;  // n_cmb_meibikoun
  int32_t slipNumber = 0;     // n_cmb_denban (0 without, 1 with leading zeros)
  int32_t amounts = 1;        // n_kingaku: prices and amounts printed (the shipment slip's)

  // The area file of the area the clerk used last.
  static std::string AreaFile();
  // The stored settings; an absent key keeps its default. A file that cannot be read gives the
  // defaults.
  static constexpr char kSalesSection[] = "J6360";

  static DeliveryNoteSettings Load(std::string_view section = kSalesSection);
  // The same over a screen's own defaults of the keys its section lacks.
  static DeliveryNoteSettings Load(std::string_view section, DeliveryNoteSettings defaults);
  // Writes every key, in the order the screens have always written them. Throws
  // win::ProfileError when the file cannot be written.
  void Save(std::string_view section = kSalesSection) const;
};

}  // namespace nuvclient
