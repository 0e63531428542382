/*
 * Reads and writes the settings of one import or export function in the configuration file of the
 * last used area. One exchange routine serves both directions: a KeyExchange object knows whether
 * it saves or loads, so each key is listed once and the two cannot drift apart. ExchangeSettings
 * handles the separator form first and then the keys that belong to the owner's direction.
 */
#include "client/transfer/HanyoSettings.h"

#include <cstdio>
#include <vector>

#include "client/common/AreaProfile.h"
#include "platform/com/Text.h"
#include "platform/tools/Dates.h"
#include "platform/win/Profile.h"

namespace transfer {

namespace {

// These limits cut texts on reading. The path limit equals the width of the export's path column,
// while the department and code limits are one below their condition columns of 8 and 14.
constexpr size_t kPathCharacters = 261;
constexpr size_t kDepartmentCharacters = 7;
constexpr size_t kCodeCharacters = 13;
constexpr int32_t kFirstSlip = 1;
constexpr int32_t kLastSlip = 99'999'999;

// One key of the file: its name and how it is read and written.
class KeyExchange {
 public:
  // The file is determined once here, so a whole exchange stays with one area. The owner is kept
  // by reference and must outlive this object.
  KeyExchange(const SettingsOwner& owner, bool save)
      : file_(nuvclient::AreaConfigFile(nuvclient::LastUsedAreaId())), owner_(owner), save_(save) {}

  // Part "datefrom" of program "J5240" gives "datefrom_J5240_exp" for an export. Any direction
  // other than import also gets "exp".
  std::string DirKey(std::string_view part) const {
    const char* dir = owner_.direction == kDirectionImport ? "imp" : "exp";
    return std::string(part) + "_" + owner_.programId + "_" + dir;
  }
  // File paths use this form without a direction, as their part names already differ: "s_impfile"
  // and "s_expfile".
  std::string IdKey(std::string_view part) const {
    return std::string(part) + "_" + owner_.programId;
  }

  // The value is the source when saving and the target when loading; the fallback matters only
  // when loading.
  void Int(const std::string& key, int32_t& value, int32_t fallback) const {
    if (save_) {
      win::WritePrivateProfileString(owner_.sideId, key, std::to_string(value), file_);
    } else {
      value = win::GetPrivateProfileInt(owner_.sideId, key, fallback, file_);
    }
  }
  void Text(const std::string& key, std::string& value, size_t characters) const {
    if (save_) {
      win::WritePrivateProfileString(owner_.sideId, key, value, file_);
    } else {
      // The length limit applies only here; saving writes the text uncut. An absent key gives an
      // empty text.
      value =
          com::text::Left(win::GetPrivateProfileString(owner_.sideId, key, "", file_), characters);
    }
  }

 private:
  std::string file_;
  const SettingsOwner& owner_;
  bool save_;
};

void ExchangeExport(HanyoSettings& s, const KeyExchange& keys) {
  // Read once so that both date fallbacks are the same day. The slip fallbacks span 1 to
  // 99,999,999.
  const int32_t today = nuvtools::Today();
  keys.Text(keys.IdKey("s_expfile"), s.exportFile, kPathCharacters);
  keys.Int(keys.DirKey("datefrom"), s.dateFrom, today);
  keys.Int(keys.DirKey("dateto"), s.dateTo, today);
  keys.Int(keys.DirKey("denbanfrom"), s.slipFrom, kFirstSlip);
  keys.Int(keys.DirKey("denbanto"), s.slipTo, kLastSlip);
  keys.Text(keys.DirKey("bumonfrom"), s.departmentFrom, kDepartmentCharacters);
  keys.Text(keys.DirKey("bumonto"), s.departmentTo, kDepartmentCharacters);
  keys.Text(keys.DirKey("tantoufrom"), s.employeeFrom, kCodeCharacters);
  keys.Text(keys.DirKey("tantouto"), s.employeeTo, kCodeCharacters);
  keys.Text(keys.DirKey("aitefrom"), s.partnerFrom, kCodeCharacters);
  keys.Text(keys.DirKey("aiteto"), s.partnerTo, kCodeCharacters);
  keys.Text(keys.DirKey("syohinfrom"), s.productFrom, kCodeCharacters);
  keys.Text(keys.DirKey("syohinto"), s.productTo, kCodeCharacters);
}

}  // namespace

std::string GetAreaText() {
  char text[16];
  // Four digits is a minimum: 7 gives "0007" and 12345 stays "12345". Sixteen bytes hold any
  // 32-bit value with its sign and terminator.
  std::snprintf(text, sizeof text, "%04d", static_cast<int>(nuvclient::LastUsedAreaId()));
  return text;
}

HanyoSettings DefaultSettings() {
  HanyoSettings settings;
  // Only the dates are filled. The slip range stays 0 to 0 here; the wide range comes from loading
  // an export whose keys are absent.
  settings.dateFrom = settings.dateTo = nuvtools::Today();
  return settings;
}

void ExchangeSettings(HanyoSettings& settings, bool save, const SettingsOwner& owner) {
  const KeyExchange keys(owner, save);
  keys.Int(keys.DirKey("s_hanyomode"), settings.separatorForm, 0);
  if (owner.direction == kDirectionImport) {
    keys.Text(keys.IdKey("s_impfile"), settings.importFile, kPathCharacters);
    keys.Int(keys.DirKey("charcode"), settings.charCode, 0);
  } else if (owner.direction == kDirectionExport) {
    ExchangeExport(settings, keys);
  }
}

}  // namespace transfer
