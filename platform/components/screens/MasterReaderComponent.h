// The master reader (IMasterReader, ScreenInterfaces.h): the rows of one master kind by key, and
// its reference window (ReferenceWindow) filtered as the screen asks. The tax codes are the
// company's master and the codes the screens make by their form (nuvtools::FormTaxCodes) that it
// lacks: a code a screen put in a line is found and listed as the master's are. Rows are read
// through the data components' query objects: every value is bound, and a column the master lacks
// is refused before any query runs.
//
// The reference window lives as long as the reader, or until it closes; OpenRef again replaces
// it. Threads: the reader's state is guarded by mutex_; the window belongs to the
// user-interface thread, where OpenRef and CloseRef are called.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/screens/MasterKinds.h"

namespace components {

class QueryConditions;
class ReferenceWindow;

class MasterReaderComponent : public com::Object<MasterReaderComponent, IMasterReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidMasterReader, "MasterReader"};

  MasterReaderComponent();
  ~MasterReaderComponent() override;

  HRESULT LoadMaster(int32_t kind, int32_t from, int32_t to) override;
  HRESULT GetMasterRecords(int32_t keyKind, const com::Variant& key, int32_t date,
                           const com::Variant& reserved, ado::RecordsetPtr* rows) override;
  HRESULT OpenRef(int32_t fieldKind, const com::Variant& text, int32_t date, WindowHandle owner,
                  WindowHandle requester, int32_t* result) override;
  HRESULT OpenRefWithOptions(int32_t fieldKind, const com::Variant& text, int32_t a, int32_t b,
                             int32_t c, int32_t date, WindowHandle owner, WindowHandle requester,
                             int32_t* result) override;
  HRESULT CloseRef() override;
  HRESULT SetFilter(const std::string& column, int32_t symbol, const com::Variant& value) override;
  HRESULT SetRangeFilter(const std::string& column, const com::Variant& low,
                         const com::Variant& high) override;
  HRESULT ClearFilter() override;
  HRESULT SetRefFlag(int16_t flag) override;
  HRESULT SetRefValue(int16_t value) override;
  HRESULT SetRefOption(int32_t option) override;
  HRESULT SetTaxPayMode(int32_t mode) override;
  HRESULT SetWindowOption(int32_t option) override;
  HRESULT SetOption(int32_t option) override;

  // The reference window open now; null when none (tests and pictures).
  ReferenceWindow* Window() const { return window_.get(); }

 private:
  struct Filter {
    std::string column;
    int32_t symbol = 0;  // kRange for SetRangeFilter
    com::Variant value;
    com::Variant high;
  };
  static constexpr int32_t kRange = -1;

  const MasterKind& RequireKind() const;
  com::ComPtr<QueryConditions> NewQuery(int32_t date) const;
  static void Apply(QueryConditions& query, const Filter& filter);
  HRESULT AddFilter(Filter filter);

  mutable std::mutex mutex_;
  const MasterKind* kind_ = nullptr;  // guarded by mutex_
  int32_t from_ = 0;
  int32_t to_ = 0;
  std::vector<Filter> filters_;
  std::vector<int16_t> windowClasses_;       // the tax codes' window classes asked for
  int32_t option_ = -1;                      // SetOption; 0 lists only rows with a code
  std::unique_ptr<ReferenceWindow> window_;  // user-interface thread
};

}  // namespace components
