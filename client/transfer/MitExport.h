// The stored quotations as the lines of their import record (MitItems.h, data version 4): one
// line a detail line, carrying its slip's header values; tax lines are left out (the import
// makes them again from the lines). Master ids become the masters' codes.
#pragma once

#include <cstdint>
#include <vector>

#include "client/transfer/ExportImageProducer.h"

namespace transfer {

// The data version the export writes: the newest the import reads.
inline constexpr int32_t kMitExportVersion = 4;

// The estimates of kind 90 within the conditions, by number (slipexport::ReadSlips).
std::vector<ExportImageProducer::Slip> ReadMitSlips(const ExportImageProducer::Conditions& c);

}  // namespace transfer
