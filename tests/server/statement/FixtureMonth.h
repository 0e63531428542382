// The fixture month of the statement tests: April 2024 of a site with customers and suppliers,
// their carried-over balances and slips (current and archived), as small descriptions that the
// tests' models read too.
//
//   C101  billing customer, two versions; bills C102 too; sales at 10 % and the reduced 8 %, an
//         archived sale, a class-7 slip, a replaced version, slips outside the period, receipts
//   C201  tax method 4; a slip with tax included; receipts of kinds 9 and 11
//   C301  closing day 20 (never on a statement of the 31st)
//   C401  a balance and nothing else
//   S501  billing supplier with S502: purchases at the old 8 % and 10 % (archived), a payment
//
// and the tax-rate table of 5 %, 8 % and 10 % with the reduced 8 %.
#pragma once

#include <vector>

#include "StatementFixture.h"

namespace statement_test {

inline const std::vector<Party>& Parties() {
  static const std::vector<Party> parties = {
      // A billing customer with an older version, and a member billed through it.
      {true, 1, 101, "C101", 101, 31, 1, 1, "旧東京商店", 20190401, 20240101},
      {true, 2, 101, "C101", 101, 31, 1, 1, "東京商店"},
      {true, 3, 102, "C102", 101, 31, 1, 1, "東京商店 支店"},
      // Tax method 4 (per slip, included): computed as 2, shown as 4.
      {true, 4, 201, "C201", 201, 31, 4, 1, "大阪物産"},
      // Another closing day: never on a statement of the 31st.
      {true, 5, 301, "C301", 301, 20, 1, 0, "名古屋支店"},
      // A balance and nothing else.
      {true, 6, 401, "C401", 401, 31, 1, 2, "福岡マート"},
      {false, 1, 501, "S501", 501, 31, 1, 2, "北海道食品"},
      {false, 2, 502, "S502", 501, 31, 1, 0, "北海道食品 工場"},
  };
  return parties;
}

struct Balance {
  int16_t side;
  int32_t party;
  int32_t date;
  const char* zan1;
  const char* zan2;
};

inline const std::vector<Balance>& Balances() {
  static const std::vector<Balance> balances = {
      {2, 101, 20240331, "10000", "500"},
      {2, 102, 20240331, "2000", "0"},
      {2, 201, 20240331, "3000", "0"},
      {2, 401, 20240331, "700", "0"},
      {2, 101, 20240229, "99", "0"},  // an older balance
      // Dated on the first day of the period: not the balance the period carries in.
      {2, 401, 20240401, "12345", "0"},
      {0, 501, 20240331, "8000", "0"},
      {0, 502, 20240331, "1000", "0"},
  };
  return balances;
}

inline const std::vector<Slip>& Slips() {
  static const std::vector<Slip> slips = {
      {1,
       50,
       101,
       20240405,
       20240405,
       "10000",
       "1000",
       "0",
       {Goods("0.10", "14", "10000"), TaxLine("0.10", "14", "1000", "0.4")}},
      {2,
       50,
       101,
       20240410,
       20240410,
       "5000",
       "400",
       "0",
       {Goods("0.08", "15", "5000"), TaxLine("0.08", "15", "400", "0.2")}},
      {3,
       50,
       102,
       20240420,
       20240420,
       "2300",
       "200",
       "0",
       {Goods("0.10", "14", "2000"), TaxFree("300"), TaxLine("0.10", "14", "200", "0.3")}},
      {4,
       50,
       101,
       20240415,
       20240415,
       "1000",
       "100",
       "0",
       {Goods("0.10", "14", "1000"), TaxLine("0.10", "14", "100", "0")},
       0,
       1,
       0,
       1,
       true},
      // Class 7: no slip of the period.
      {5, 50, 101, 20240412, 20240412, "50", "5", "0", {Goods("0.10", "14", "50")}, 7},
      // Sold before the carry-over date, billed in the period.
      {6,
       50,
       101,
       20240330,
       20240402,
       "800",
       "80",
       "0",
       {Goods("0.10", "14", "800"), TaxLine("0.10", "14", "80", "0")}},
      {7, 50, 101, 20240505, 20240505, "700", "70", "0", {Goods("0.10", "14", "700")}},
      // A replaced version of a slip.
      {8, 50, 101, 20240408, 20240408, "9999", "0", "0", {Goods("0.10", "14", "9999")}, 0, 1, 0, 0},
      {9,
       60,
       101,
       20240425,
       0,
       "6600",
       "0",
       "0",
       {Receipt(0, "5000"), Receipt(5, "300"), Receipt(7, "200"), Receipt(10, "100"),
        Receipt(8, "1000")}},
      {10, 60, 101, 20240510, 0, "400", "0", "0", {Receipt(0, "400")}},
      {11, 50, 301, 20240410, 20240410, "3000", "300", "0", {Goods("0.10", "14", "3000")}},
      {12,
       50,
       201,
       20240408,
       20240408,
       "2200",
       "0",
       "200",
       {Included("0.10", "14", "2200", "200"), IncludedTaxLine("0.10", "14", "200")},
       0,
       2},
      {13, 60, 201, 20240415, 0, "600", "0", "0", {Receipt(11, "100"), Receipt(9, "500")}},
      // Before the carry-over date.
      {14, 60, 101, 20240320, 0, "999", "0", "0", {Receipt(0, "999")}},
      // Suppliers: an old 8 % purchase on account kind 1, an archived 10 % one, a payment.
      {20,
       10,
       501,
       20240406,
       20240406,
       "3000",
       "240",
       "0",
       {Goods("0.08", "33", "3000"), TaxLine("0.08", "33", "240", "0.5")},
       0,
       1,
       1},
      {21,
       10,
       502,
       20240418,
       20240418,
       "1000",
       "100",
       "0",
       {Goods("0.10", "34", "1000"), TaxLine("0.10", "34", "100", "0")},
       0,
       1,
       0,
       1,
       true},
      {22, 20, 501, 20240420, 0, "2050", "0", "0", {Receipt(0, "2000"), Receipt(6, "50")}},
  };
  return slips;
}

// The tax-rate table: 5 %, then 8 %, then 10 % with the reduced 8 %.
inline void InsertTaxRates() {
  struct Rate {
    int16_t kind;
    const char* rate;
    int32_t from;
    int32_t to;
    int16_t reduced;
    const char* reducedRate;
  };
  for (const Rate& r :
       {Rate{1, "0.05", 19970401, 20140401, 0, "0"}, Rate{1, "0.08", 20140401, 20191001, 0, "0"},
        Rate{1, "0.10", 20191001, kOpen, 1, "0.08"}}) {
    Insert("NTaxRate", {{"NTaxRateKbn", Variant(r.kind)},
                        {"NTaxRateRate", Variant(Cy(r.rate))},
                        {"NTaxRateStartDate", Variant(r.from)},
                        {"NTaxRateEndDate", Variant(r.to)},
                        {"NTaxRateReducedTaxFlg", Variant(r.reduced)},
                        {"NTaxRateReducedTaxRate", Variant(Cy(r.reducedRate))}});
  }
}

inline void InsertFixtureMonth() {
  InsertTaxRates();
  for (const Party& p : Parties())
    InsertParty(p);
  for (const Balance& b : Balances())
    InsertBalance(b.side, b.party, b.date, b.zan1, b.zan2);
  for (const Slip& s : Slips())
    InsertSlip(s);
}

}  // namespace statement_test
