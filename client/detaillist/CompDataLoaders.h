// The loaders of the company data cache, one kind of company data each (CCompDataCache::Kind):
// the company list, the terms, the years, the own company, the company's latest settings, the
// code settings, the department code settings and the signed-in user's rights. Each reads its
// component into its own result on its thread; the cache takes the result after the end.
// A failure ends the loader with what it read so far and the error's text in the cache.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/detaillist/CompDataRecords.h"
#include "client/detaillist/SysWokerThread.h"

namespace j6390 {

class CCompDataCache;

class CompDataLoader : public CSysWokerThread {
 public:
  CompDataLoader(CCompDataCache& cache, uint8_t kind) : cache_(cache), kind_(kind) {}
  ~CompDataLoader() override { JoinThread(); }

  uint8_t kind() const { return kind_; }

  // The result, read by the cache once the thread has ended.
  std::vector<CompRow> rows;  // the companies, years or own company records
  std::vector<CompTermInfo> terms;
  std::optional<CompLastInfo> companyLast;
  std::vector<HHistoryInfo> codeHistory;
  std::vector<SHistoryInfo> organisationHistory;
  std::optional<int32_t> lockFlag;

 protected:
  void Execute() override;

 private:
  void Load();
  void LoadCompany();      // the company list, the latest settings, the own company
  void LoadCompanyData();  // the terms, years, code and department code settings

  CCompDataCache& cache_;
  uint8_t kind_;
};

}  // namespace j6390
