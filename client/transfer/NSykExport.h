// The stored sales shipment slips as the lines of their import record (NSykItems.h, data
// version 2): one line a detail line, carrying its slip's header values; tax lines are left out
// (the import makes them again from the lines). Master ids become the masters' codes.
#pragma once

#include <cstdint>
#include <vector>

#include "client/transfer/ExportImageProducer.h"

namespace transfer {

// The data version the export writes: the newest the import reads.
inline constexpr int32_t kNSykExportVersion = 2;

// The shipment slips of kind 25 within the conditions, by number (slipexport::ReadSlips).
std::vector<ExportImageProducer::Slip> ReadNSykSlips(const ExportImageProducer::Conditions& c);

}  // namespace transfer
