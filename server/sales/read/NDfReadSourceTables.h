// Where each kind of source slip a sales slip is proposed from is kept: its slip table component,
// its header and line tables and the column prefixes they use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Guid.h"

namespace nuvndfregist {

// The source kind of an estimate (the order and shipment kinds are the slips' own).
inline constexpr int16_t kEstimate = 90;

struct SourceTables {
  const com::CLSID& component;
  int32_t headerTable;
  int32_t lineTable;
  const char* header;      // column prefix of the header
  const char* line;        // column prefix of the lines
  const char* callerLink;  // the caller's column naming the source
  int16_t projectFamily;
};

// An estimate, a shipment, and every other kind an order-table slip of that kind.
SourceTables TablesOf(int16_t kind);

// `prefix` followed by `suffix`: a source column name.
std::string SourceColumn(const char* prefix, const char* suffix);

}  // namespace nuvndfregist
