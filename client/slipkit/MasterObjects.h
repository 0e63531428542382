// The master reference objects and master readers a slip document keeps for its lookups: made
// again at each set-up or refresh, loaded up to the company's latest accounting term in the
// order of the screen's table, and living until the next set-up. The screen gives the table, how
// many reference objects it keeps and the date its masters are loaded from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/common/NUVOMaster2.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/ScreenInterfaces.h"

namespace slipkit {

class MasterObjects {
 public:
  // The message numbers of a failed set-up: a reader that cannot be made, no accounting term,
  // masters that cannot be loaded.
  static constexpr int32_t kNoReaderMessage = 386;
  static constexpr int32_t kNoTermMessage = 469;
  static constexpr int32_t kNoMastersMessage = 483;

  // One object to load: reference object or reader `place` (from 1) for `kind`, over the span
  // from the screen's start date to the term's end, or over (a, b) when `fixedSpan`.
  struct LoadStep {
    bool reader = false;
    int place = 0;
    int32_t kind = 0;
    bool fixedSpan = false;
    int32_t a = 0;
    int32_t b = 0;
  };

  struct Context {
    std::string programId;
    int masterCount = 0;
    std::vector<LoadStep> loadOrder;
    // The first date the masters are loaded from (none: 0).
    std::function<int32_t()> loadFrom;
    // A reference object that fails to load stops the load (shown) rather than being passed
    // over (it reports its own failure when it is used).
    bool masterFailureStops = true;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit MasterObjects(Context context);

  // Makes every object again and loads them: true, or false with the message number to show.
  // Objects made before a failure stay and are made again by the next call.
  bool Create(int32_t& message);
  // 0 the latest term end read, 1 the company has no term, 2 after a shown COM error.
  int ReadTermEnd();
  // 0 loaded, 2 after a shown COM error.
  int Load();

  int32_t latestTermEnd() const { return latestTermEnd_; }
  // Reference object k (1 to the screen's count) and reader k (1 to 4); null until made.
  nuvclient::CNUVOMaster2* master(int k) const {
    return masters_.at(static_cast<size_t>(k - 1)).get();
  }
  components::IMasterReader* reader(int k) const {
    return readers_.at(static_cast<size_t>(k - 1)).get();
  }

 private:
  bool MakeReader(int k);
  void LoadStepped(const LoadStep& step, int32_t from);

  Context c_;
  std::vector<std::unique_ptr<nuvclient::CNUVOMaster2>> masters_;
  std::vector<com::ComPtr<components::IMasterReader>> readers_;
  int32_t latestTermEnd_ = 0;
};

}  // namespace slipkit
