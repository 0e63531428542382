// The stored sales (kind 50), purchase (10), shipment (30), receipt (60) and payment (20) slips
// as the lines of their import records (UriItems.h, SiireItems.h, SyukkaItems.h, DepositItems.h;
// each its newest data version): one line a detail line, carrying its
// slip's header values; tax lines are left out (the import makes them again from the lines).
// Master ids become the masters' codes.
#pragma once

#include <cstdint>
#include <vector>

#include "client/transfer/ExportImageProducer.h"

namespace transfer {

// The data versions the exports write: the newest the imports read.
inline constexpr int32_t kUriExportVersion = 5;
inline constexpr int32_t kSiireExportVersion = 3;
inline constexpr int32_t kSyukkaExportVersion = 1;
inline constexpr int32_t kDepositExportVersion = 1;

// The slips of the kind within the conditions, by slip number (ExportSlips.h, CollectSlips).
// Throw database::DatabaseError when the database cannot be read.
std::vector<ExportImageProducer::Slip> ReadUriSlips(const ExportImageProducer::Conditions& c);
std::vector<ExportImageProducer::Slip> ReadSiireSlips(const ExportImageProducer::Conditions& c);
std::vector<ExportImageProducer::Slip> ReadSyukkaSlips(const ExportImageProducer::Conditions& c);
std::vector<ExportImageProducer::Slip> ReadNyukinSlips(const ExportImageProducer::Conditions& c);
std::vector<ExportImageProducer::Slip> ReadSiharaiSlips(const ExportImageProducer::Conditions& c);

}  // namespace transfer
