// The print system's destinations, through the CUPS client library.
#pragma once

#include <optional>
#include <vector>

#include "tools/sysinfo/ProbeSource.h"

namespace sysdoc::linux_printers {

// The destinations, the default one marked; nullopt when the print system does not answer.
std::optional<std::vector<Printer>> ReadPrinters();

}  // namespace sysdoc::linux_printers
