// The per-area settings of the screens: the area the clerk used last ("LastUsedAreaID" of section
// "AREA" of "NUVO.CFG") and that area's own settings file, "NUVO%04d.CFG".
#pragma once

#include <cstdint>
#include <string>

namespace nuvclient {

// The area id; 0 when the key is absent. win::ProfileError passes through.
int32_t LastUsedAreaId();

// The area id as the screens read it: an unreadable NUVO.CFG taken as area 0.
int32_t LastUsedAreaIdOrZero();

// The settings file of `area`: "NUVO0003.CFG" for area 3.
std::string AreaConfigFile(int32_t area);

// The settings file of the area the clerk used last, as the screens read it: the area held to
// 0-9999, and an unreadable NUVO.CFG taken as area 0 (a screen opens with its defaults then).
std::string LastUsedAreaFile();

}  // namespace nuvclient
