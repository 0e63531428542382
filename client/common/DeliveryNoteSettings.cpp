/*
 * Reads and writes the delivery-note settings of one section of the area's profile file. Load
 * starts from a set of defaults and replaces what the file holds, while Save writes the values
 * back as decimal text. Both ask for the area file anew on each call, so they follow the area last
 * used at that moment.
 */
#include "client/common/DeliveryNoteSettings.h"

#include <algorithm>

#include "client/common/AreaProfile.h"
#include "platform/win/Profile.h"

namespace nuvclient {
std::string DeliveryNoteSettings::AreaFile() {
  return LastUsedAreaFile();
}

DeliveryNoteSettings DeliveryNoteSettings::Load(std::string_view section) {
  return Load(section, DeliveryNoteSettings{});
}

DeliveryNoteSettings DeliveryNoteSettings::Load(std::string_view section,
                                                DeliveryNoteSettings defaults) {
  DeliveryNoteSettings s = defaults;
  try {
    const std::string file = AreaFile();
    const auto read = [&](const char* key, int32_t& value) {
      // The current value is passed as the fallback, so a missing key leaves it as it was: without
      // n_output the plain defaults keep 3.
      value = win::GetPrivateProfileInt(section, key, value, file);
    };
    read("n_tsudo", s.issueEachTime);
    read("n_output", s.output);
    read("n_cmb_yousiki", s.style);
    read("n_cmb_yousiki2", s.continuousLines);
    read("n_cmb_yousiki2n", s.sheetLines);
    read("n_cmb_shamei", s.companyName);
    read("n_atesaki", s.toDirectDelivery);
    s.comment = win::GetPrivateProfileString(section, "n_bikouran", s.comment, file);
    for (int32_t i = 0; i < kItems; ++i)
      read(kItemKeys[i], s.items[i]);
    read("n_cmb_scode", s.productCode);
    read("n_cmb_meibikou", s.lineRemark);
    read("n_cmb_meibikoun", s.lineRemarkNew);
    read("n_cmb_denban", s.slipNumber);
    read("n_kingaku", s.amounts);
  } catch (const win::ProfileError&) {
    // Returns the untouched defaults, not `s`, which may already hold some values read before the
    // failure.
    return defaults;
  }
  return s;
}

void DeliveryNoteSettings::Save(std::string_view section) const {
  const std::string file = AreaFile();
  const auto write = [&](const char* key, int32_t value) {
    win::WritePrivateProfileString(section, key, std::to_string(value), file);
  };
  write("n_atesaki", toDirectDelivery);
  write("n_cmb_yousiki", style);
  write("n_cmb_yousiki2", continuousLines);
  write("n_cmb_shamei", companyName);
  write("n_cmb_scode", productCode);
  write("n_cmb_meibikou", lineRemark);
  write("n_cmb_denban", slipNumber);
  write("n_tsudo", issueEachTime);
  // The items are written in two runs, 0 to 11 here and 12 to 14 further down, to keep the fixed
  // key order.
  for (int32_t i = 0; i < 12; ++i)
    write(kItemKeys[i], items[i]);
  write("n_output", output);
  write("n_cmb_yousiki2n", sheetLines);
  write("n_cmb_meibikoun", lineRemarkNew);
  for (int32_t i = 12; i < kItems; ++i)
    write(kItemKeys[i], items[i]);
  win::WritePrivateProfileString(section, "n_bikouran", comment, file);
}

}  // namespace nuvclient
