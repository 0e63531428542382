// The shipment screen's master access: four master reference objects and four master readers
// that live as long as the document or until the next refresh, loaded up to the company's latest
// accounting term, through which every code on the form is looked up.
//
// The objects and what each is loaded for, in the order they are loaded:
//   master 1 kind 67, master 2 kind 74 (the other masters' references)
//   reader 1 kind 88 (departments), reader 2 kind 6, reader 4 kind 51 (warehouses, which the
//   line fill looks up)
//   master 3 kind 62 (products), master 4 kind 102
//   reader 3 (1, 0, 0) (tax codes)
#pragma once

#include <cstdint>
#include <functional>

#include "client/slipkit/MasterObjects.h"

namespace j9460 {

// The product master object among the masters (master 3).
inline constexpr int kProductMaster = 3;

class MasterAccess : public slipkit::MasterObjects {
 public:
  explicit MasterAccess(std::function<void(const com::ComError&)> showComError);

  // Makes every object again and loads them: true, or false with the message number (386 a
  // reader that cannot be made, 469 no term, 483 masters that cannot be loaded) for the caller to
  // show. Objects made before a failure stay and are made again by the next call.
  bool CreateMasterAccess(int32_t& message) { return Create(message); }
  // 0 the latest term end read, 1 the company has no term, 2 after a shown COM error.
  int LoadTermEndDate() { return ReadTermEnd(); }
  // 0 loaded, 2 after a shown COM error.
  int LoadMasters() { return Load(); }

  int32_t latestTermEndDate() const { return latestTermEnd(); }
};

}  // namespace j9460
