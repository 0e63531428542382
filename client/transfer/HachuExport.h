// The stored purchase orders as the lines of their import record (HachuItems.h, data version
// 2): one line a detail line, carrying its slip's header values. Master ids become the masters'
// codes.
#pragma once

#include <cstdint>
#include <vector>

#include "client/transfer/ExportImageProducer.h"

namespace transfer {

// The data version the export writes: the newest the import reads.
inline constexpr int32_t kHachuExportVersion = 2;

// The purchase orders of kind 85 within the conditions, by number (slipexport::ReadSlips).
std::vector<ExportImageProducer::Slip> ReadHachuSlips(const ExportImageProducer::Conditions& c);

}  // namespace transfer
