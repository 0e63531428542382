#include "client/common/AreaProfile.h"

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

}  // namespace nuvclient
