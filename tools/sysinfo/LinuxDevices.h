// The devices of a Linux machine as the report lists them: display controllers of the PCI bus,
// network interfaces with their addresses, gateways and the environment's proxies, and the
// mounted drives.
#pragma once

#include <vector>

#include "tools/sysinfo/ProbeSource.h"

namespace sysdoc::linux_devices {

// PCI devices of class 0x03; named from the installed PCI id list, else "vendor:device".
std::vector<VideoController> ReadVideoControllers();

NetworkFacts ReadNetwork();

// Mounts of block devices, network and RAM file systems, in mount order.
std::vector<DriveFacts> ReadDrives();

}  // namespace sysdoc::linux_devices
