// The master access of the order screen: five master reference objects and four master readers
// that live as long as the document (or until the next refresh), loaded for the company's data
// period, and the company's latest accounting term they are loaded up to. A reference object
// that fails to load is passed over: it reports its own failure when it is used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/slipkit/MasterObjects.h"

namespace j5240 {

// The places of the document's project reference object and of its readers.
inline constexpr int kProjectMaster = 4;
inline constexpr int kDepartmentReader = 1, kMemoReader = 2, kTaxReader = 3, kWarehouseReader = 4;

class MasterAccess : public slipkit::MasterObjects {
 public:
  struct Context {
    std::string programId;
    bool orderReceived = true;
    // The company's data start date (the first date the masters are loaded from).
    std::function<int32_t()> dataStartDate;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit MasterAccess(Context context);

  // Makes and loads every object again: 1 done; 0 with the message number to show.
  int CreateMasterAccess(int32_t& message) { return Create(message) ? 1 : 0; }
  // 0 done, 2 after a shown COM error.
  int LoadMasters() { return Load(); }
  // 0 done, 1 the company has no term, 2 after a shown COM error.
  int ReadCompanyTerm() { return ReadTermEnd(); }
};

}  // namespace j5240
