/*
 * Reads the last used area from NUVO.CFG and turns it into the name of that area's settings file.
 */
#include "client/common/AreaProfile.h"

#include <algorithm>
#include <cstdio>

#include "platform/win/Profile.h"

namespace nuvclient {

int32_t LastUsedAreaId() {
  return win::GetPrivateProfileInt("AREA", "LastUsedAreaID", 0, "NUVO.CFG");
}

std::string AreaConfigFile(int32_t area) {
  char name[32];
  std::snprintf(name, sizeof name, "NUVO%04d.CFG", static_cast<int>(area));
  return name;
}

int32_t LastUsedAreaIdOrZero() {
  try {
    return LastUsedAreaId();
  } catch (const win::ProfileError&) {
    return 0;
  }
}

std::string LastUsedAreaFile() {
  // The clamp keeps the number to four digits: 12345 gives NUVO9999.CFG and -1 gives NUVO0000.CFG.
  return AreaConfigFile(std::clamp(LastUsedAreaIdOrZero(), 0, 9999));
}

}  // namespace nuvclient
