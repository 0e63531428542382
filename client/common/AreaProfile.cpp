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

std::string LastUsedAreaFile() {
  int32_t area = 0;
  try {
    area = LastUsedAreaId();
  } catch (const win::ProfileError&) {
    area = 0;
  }
  return AreaConfigFile(std::clamp(area, 0, 9999));
}

}  // namespace nuvclient
