// The stored order-received slips as the lines of their import record (JucItems.h, data
// version 4): one line a detail line, carrying its slip's header values; tax lines are left out
// (the import makes them again from the lines). Master ids become the masters' codes.
#pragma once

#include <cstdint>
#include <vector>

#include "client/transfer/ExportImageProducer.h"

namespace transfer {

// The data version the export writes: the newest the import reads.
inline constexpr int32_t kJucExportVersion = 4;

// The slips of kind 80 within the conditions, by slip number. A slip is taken whole when its
// header's codes lie in their ranges and, with a product range, one of its lines' products does.
// Throws database::DatabaseError when the database cannot be read.
std::vector<ExportImageProducer::Slip> ReadJucSlips(const ExportImageProducer::Conditions& c);

}  // namespace transfer
