// The site the direct-delivery destination dialog's tests run on: the sample company with the
// components (and, unless a test leaves them out, the window components), the grid layouts of
// the dialog's pages, and a valid record to change one field of.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/common/ChokInfo.h"
#include "platform/ui/Resources.h"
#include "support/SiteFixture.h"

namespace nuvo_test {

void AddChokTables(ui::ResourceModule& module);

inline Site ChokSite(bool screenComponents = true) {
  Site site{.sampleCompany = true, .modules = {NUVO_COMPONENTS_MODULE_PATH}};
  if (screenComponents)
    site.modules.push_back(NUVO_SCREENCOMPONENTS_MODULE_PATH);
  return site;
}

class ChokFixture : public SiteFixture {
 protected:
  explicit ChokFixture(bool screenComponents = true)
      : SiteFixture(ChokSite(screenComponents)), tables_("J6360") {
    AddChokTables(tables_);
  }

  // A corporation that passes every check.
  static nuvclient::CChokInfo ValidCorporation() {
    nuvclient::CChokInfo info;
    info.code = "D001";
    info.personality = 2;
    info.companyName = "株式会社新宿商会";
    info.companyKana = "ｼﾝｼﾞｭｸｼｮｳｶｲ";
    info.shortName = "新宿商会";
    info.zipCode = "160-0022";
    info.prefecture = "東京都";
    info.city = "新宿区新宿";
    info.street = "3-1";
    info.tel = "03-3333-0001";
    info.personLastName = "佐々木";
    info.honorific = "御中";
    info.deliveryDays = -1;
    return info;
  }

  // The customer code length in force for every date.
  static void SetCodeLength(int length) {
    session().Execute("DELETE FROM HHistory");
    session().Execute(
        "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
        "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) VALUES (1, '100', " +
        std::to_string(length) + ", 0, 19000101, 99991231)");
  }

  // The rows of the tables a registration writes.
  static std::map<std::string, int64_t> RowCounts() {
    std::map<std::string, int64_t> counts;
    for (const char* table : {"NTmsm", "Match", "MatchEx", "Contact", "Hojo1"})
      counts[table] = Count(table);
    return counts;
  }

  ui::ResourceModule tables_;
};

}  // namespace nuvo_test
