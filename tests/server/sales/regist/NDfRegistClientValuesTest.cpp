// What a client sends that the slip model has no place for is refused before anything is read or
// written: a kind the class does not register or that is not the header's, a slip class, account
// or line class outside its values, a slip number of its own outside the series, text that is no
// UTF-8. Each refusal answers the server's code and leaves the database as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SlipInsertDeleteFixture.h"

namespace ndfregist_test {
namespace {

constexpr char kNoUtf8[] = "\xff\xfe\x41";

using ClientValuesColumns = std::vector<std::pair<std::string_view, Variant>>;

class ClientValues : public SlipInsertDelete {
 protected:
  // A sales slip of one line for Osaka, with `header` and `line` set over it.
  static ClientSlip Sales(const ClientValuesColumns& header = {},
                          const ClientValuesColumns& line = {}) {
    ClientSlip slip = Slip(50, sample::kCustomerOsaka);
    for (const auto& [column, value] : header)
      slip.header->SetValue(column, value);
    slip.header->Update();
    slip.lines->MoveFirst();
    for (const auto& [column, value] : line)
      slip.lines->SetValue(column, value);
    slip.lines->Update();
    return slip;
  }
  static std::string Everything() {
    return Snapshot() + Stock() + Totals() + Rows("SELECT * FROM NDen ORDER BY 1");
  }
};

struct KindRow {
  const char* name;
  int16_t kind;  // the argument; the header's kind is 50
  std::function<ClientSlip()> slip;
  com::HRESULT hr;
};

TEST_F(ClientValues, AnInsertOutsideTheModelIsRefusedAndWritesNothing) {
  const auto sales = [](ClientValuesColumns header, ClientValuesColumns line = {}) {
    return [header, line] { return Sales(header, line); };
  };
  const KindRow rows[] = {
      // The kind is one the class registers, and the header's.
      {"kind 80", 80, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"kind -1", -1, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"kind 0", 0, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"kind 11", 11, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"kind 51", 51, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"kind 32767", 32767, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"kind -32767", -32767, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"purchase kind, sales header", 10, sales({}), nuvndfregist::NDFREG_E_HEAD_INFO},
      // Slip class, account and line class within their values.
      {"slip class -1", 50, sales({{"NDfhDenku", S(-1)}}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"slip class 10", 50, sales({{"NDfhDenku", S(10)}}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"account -1", 50, sales({{"NDfhKamoku", S(-1)}}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"line class -1", 50, sales({}, {{"NDfKu", S(-1)}}), nuvndfregist::NDFREG_E_DITL_INFO},
      {"line class 12", 50, sales({}, {{"NDfKu", S(12)}}), nuvndfregist::NDFREG_E_DITL_INFO},
      // A number of the client's own lies in the series' range.
      {"number 2,147,483,647", 50, sales({{"NDfhDenno", L(2'147'483'647)}}),
       nuvndfregist::NDFREG_E_GET_DENNO},
      {"number 1,000,000,000", 50, sales({{"NDfhDenno", L(1'000'000'000)}}),
       nuvndfregist::NDFREG_E_GET_DENNO},
      {"number 100,000,000 of a tax adjustment", 50,
       sales({{"NDfhDenku", S(7)}, {"NDfhDenno", L(100'000'000)}}),
       nuvndfregist::NDFREG_E_GET_DENNO},
      // Text is UTF-8.
      {"header text", 50, sales({{"NDfhTekmei", T(kNoUtf8)}}), nuvndfregist::NDFREG_E_HEAD_INFO},
      {"line text", 50, sales({}, {{"NDfMei", T(kNoUtf8)}}), nuvndfregist::NDFREG_E_DITL_INFO},
  };
  const std::string before = Everything();
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.name);
    com::HRESULT hr = com::S_OK;
    com::IDispatch* out = nullptr;
    const ClientSlip slip = row.slip();
    hr = Regist()->InsertNDenpyo2(row.kind, slip.header.get(), slip.lines.get(), -1, "PC1", "J6360",
                                  0, "", &out);
    EXPECT_EQ(hr, row.hr);
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(LastError().empty());
    EXPECT_EQ(Everything(), before);
  }
  // The caller's own texts too.
  com::IDispatch* out = nullptr;
  const ClientSlip slip = Sales();
  EXPECT_EQ(Regist()->InsertNDenpyo2(50, slip.header.get(), slip.lines.get(), 0, kNoUtf8, "J6360",
                                     0, "", &out),
            nuvndfregist::NDFREG_E_HEAD_INFO);
  EXPECT_EQ(
      Regist()->InsertNDenpyo(50, slip.header.get(), slip.lines.get(), 0, kNoUtf8, 0, "", &out),
      nuvndfregist::NDFREG_E_HEAD_INFO);
  EXPECT_EQ(Everything(), before);
  // The same slip within the model is saved.
  EXPECT_TRUE(Insert(50, Sales({{"NDfhDenno", L(99'999'999)}})));
}

TEST_F(ClientValues, AnUpdateOrAFlagOutsideTheModelIsRefusedAndWritesNothing) {
  const ado::RecordsetPtr stored = Insert(50, Sales());
  ASSERT_TRUE(stored);
  const int32_t id = stored->GetValue("NDfhID").ToI4();
  const auto update = [&](const ClientValuesColumns& header, const ClientValuesColumns& line = {}) {
    ClientSlip slip = Sales(header, line);
    slip.header->SetValue("NDfhID", L(id));
    slip.header->SetValue("NDfhOldID", stored->GetValue("NDfhOldID"));
    slip.header->Update();
    com::IDispatch* out = nullptr;
    return Regist()->UpdateNDenpyo2(id, stored->GetValue("NDfhDfhID").ToI4(), 50, slip.header.get(),
                                    slip.lines.get(), "PC1", "J6360", 0, "", &out);
  };
  int32_t done = 0;
  struct Row {
    const char* name;
    std::function<com::HRESULT()> call;
    com::HRESULT hr;
  };
  const Row rows[] = {
      {"update, number 1,000,000,000",
       [&] {
         return update({{"NDfhDenno", L(1'000'000'000)}});
       },
       nuvndfregist::NDFREG_E_GET_DENNO},
      {"update, slip class -1",
       [&] {
         return update({{"NDfhDenku", S(-1)}});
       },
       nuvndfregist::NDFREG_E_HEAD_INFO},
      {"update, line class -1",
       [&] {
         return update({}, {{"NDfKu", S(-1)}});
       },
       nuvndfregist::NDFREG_E_DITL_INFO},
      {"update, header of another kind",
       [&] {
         return update({{"NDfhDkbn", S(10)}});
       },
       nuvndfregist::NDFREG_E_HEAD_INFO},
      {"sticky note text",
       [&] { return Regist()->UpdateNFusen(id, 50, 1, 1, kNoUtf8, "J6360", 0, ""); },
       nuvndfregist::NDFREG_E_HEAD_INFO},
      {"sticky note program class",
       [&] { return Regist()->UpdateNFusen(id, 50, 1, 1, "確認", kNoUtf8, 0, ""); },
       nuvndfregist::NDFREG_E_HEAD_INFO},
      {"done flag program class",
       [&] { return Regist()->UpdateNSumi(id, 50, 1, 1, kNoUtf8, 0, "", &done); },
       nuvndfregist::NDFREG_E_HEAD_INFO},
      {"request flag program class",
       [&] { return Regist()->UpdateRequestFlg(id, 50, 1, kNoUtf8, 0, ""); },
       nuvndfregist::NDFREG_E_HEAD_INFO},
  };
  const std::string before = Everything();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.call(), row.hr);
    EXPECT_FALSE(LastError().empty());
    EXPECT_EQ(Everything(), before);
  }
}

}  // namespace
}  // namespace ndfregist_test
