// The trade partner sub-select of the rate and price ledgers as the ledgers show it.
#pragma once

#include <array>
#include <string>

#include "tests/querygen/builder/GoldenText.h"

namespace qgen_test {

// What one case writes into the sub-select besides its fixed pieces; `classes` (print order 1)
// holds each class join's range condition with its "AND ", or is empty for no class joins.
struct Trade {
  bool customer = true;
  std::string aliasPrefix = "Kake";
  bool classJoins = false;
  std::array<std::string, 3> classRanges{};
  std::string name = {};       // the LIKE condition with its "AND "
  std::string codeRange = {};  // with its "AND "
  std::string id = {};         // with its "AND "
};

inline std::string TradeText(const Trade& t, const std::string& d) {
  const std::string m = t.customer ? "NTmsm" : "NRmsm";
  const std::string code = t.customer ? "NTmsmTcd" : "NRmsmRcd";
  const std::string a = t.aliasPrefix;
  std::string text = Fill(
      "SELECT %sOldID AS %sTradeOldID, %s AS %sTradeCode, %sShortName AS %sTradeName, "
      "MatchPersonLastName AS %sTradeLongName1,  MatchPerson1stName AS %sTradeLongName2 FROM %s ",
      {m, a, code, a, m, a, a, a, m});
  if (t.classJoins) {
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(k);
      const std::string kind = std::to_string((t.customer ? 10 : 30) + k);
      const std::string key = t.customer ? "NTmsmNEmsT" + n + "OldID" : "NRmsmNEmsR" + n + "OldID";
      text += Fill(
          "INNER JOIN NEms Kbn%s ON  ( Kbn%s.NEmsOldID = %s ) AND ( Kbn%s.NEmsStartDate <= %ld "
          "AND %ld < Kbn%s.NEmsEndDate ) AND ( Kbn%s.NEmsDkbn = 1 ) AND ( Kbn%s.NEmsSkbn = %s ) ",
          {n, n, key, n, d, d, n, n, n, kind});
      text += t.classRanges[k - 1];
    }
  }
  text += Fill(
      "INNER JOIN Hojo1 Hojo1 ON  ( Hojo1.Hojo1H1GroupCode = %sGroupCode ) AND ( "
      "Hojo1.Hojo1MasterOldID = %sOldID ) "
      "INNER JOIN Match Match ON  ( Match.MatchOldID = Hojo1MatchOldID ) AND ( "
      "Match.MatchStartDate <= %ld AND %ld < Match.MatchEndDate ) ",
      {m, m, d, d});
  text += t.name;
  text += t.customer ? "WHERE ( NTmsmMkbn IN ( 0, 1 ) ) AND " : "WHERE ";
  text += Fill(
      "( %sStartDate <= %ld AND %ld < %sEndDate ) AND ( %sRealStartDate <= %ld AND %ld < "
      "%sRealEndDate ) ",
      {m, d, d, m, m, d, d, m});
  return text + t.codeRange + t.id;
}

}  // namespace qgen_test
