// The versions of a history master (customers, suppliers, products, employees) by id, each
// looked up at a date as the master queries do.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/BookLedger.h"

namespace host {

class MasterHistory {
 public:
  explicit MasterHistory(const std::vector<LedgerMasterVersion>& versions) {
    for (const LedgerMasterVersion& version : versions)
      byId_[version.id].push_back(&version);
  }
  // The first version of `id` valid at `date`, or null.
  const LedgerMasterVersion* At(int32_t id, int32_t date) const {
    const auto found = byId_.find(id);
    if (found == byId_.end())
      return nullptr;
    for (const LedgerMasterVersion* version : found->second) {
      if (version->from <= date && date < version->to)
        return version;
    }
    return nullptr;
  }

 private:
  std::unordered_map<int32_t, std::vector<const LedgerMasterVersion*>> byId_;
};

}  // namespace host
