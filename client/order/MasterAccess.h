// The master access of the order screen: five master reference objects and four master readers
// that live as long as the document (or until the next refresh), loaded for the company's data
// period, and the company's latest accounting term they are loaded up to.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/common/NUVOMaster2.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/ScreenInterfaces.h"

namespace j5240 {

class MasterAccess {
 public:
  // The message numbers of a failed set-up.
  static constexpr int32_t kNoReaderMessage = 386;
  static constexpr int32_t kNoTermMessage = 469;
  static constexpr int32_t kNoMastersMessage = 483;

  struct Context {
    std::string programId;
    bool orderReceived = true;
    // The company's data start date (the first date the masters are loaded from).
    std::function<int32_t()> dataStartDate;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit MasterAccess(Context context) : c_(std::move(context)) {}

  // Makes and loads every object again: 1 done; 0 with the message number to show.
  int CreateMasterAccess(int32_t& message);
  // 0 done, 2 after a shown COM error.
  int LoadMasters();
  // 0 done, 1 the company has no term, 2 after a shown COM error.
  int ReadCompanyTerm();

  int32_t latestTermEnd() const { return latestTermEnd_; }
  // Master object k (1 to 5; null until made) and reader k (1 to 4).
  nuvclient::CNUVOMaster2* master(int k) const { return masters_.at(k - 1).get(); }
  components::IMasterReader* reader(int k) const { return readers_.at(k - 1).get(); }

 private:
  void MakeMaster(int k);
  bool MakeReader(int k);

  Context c_;
  std::array<std::unique_ptr<nuvclient::CNUVOMaster2>, 5> masters_;
  std::array<com::ComPtr<components::IMasterReader>, 4> readers_;
  int32_t latestTermEnd_ = 0;
};

}  // namespace j5240
