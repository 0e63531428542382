// An order slip whose values lie outside the model (a number of the client's own beyond the
// series, a date that is no date) is refused, on insert and on update, and nothing is written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrderMasters.h"
#include "platform/com/Currency.h"

namespace {

using njuc_test::Column;
using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

class OrderClientValues : public njuc_test::OrderMastersTest {
 protected:
  // Rows are sorted by their first two columns, so the comparison does not hang on the order the
  // database happens to return them in.
  static std::string Tables() {
    std::string text;
    // NDen is among them, so a number drawn for a slip that is then refused shows up as a
    // difference.
    for (const char* table : {"NJuch", "NJucd", "NZms", "NDen"}) {
      database::Statement rows =
          session().Prepare(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2");
      text += std::string(table) + ":\n";
      while (rows.Step()) {
        // NULL is spelled out, so a column going from NULL to empty text still changes the result.
        for (int i = 0; i < rows.ColumnCount(); ++i)
          text += rows.Get(i).IsNull() ? std::string("NULL|") : rows.Get(i).ToText() + "|";
        text += '\n';
      }
    }
    return text;
  }
  static ado::RecordsetPtr Lines(int16_t kind) {
    return ClientLines(kind, {{{"NJucdSuryo", com::Variant(com::Currency::Int(2))},
                               {"NJucdTanka", com::Variant(com::Currency::Int(100))},
                               {"NJucdKingaku", com::Variant(com::Currency::Int(200))}}});
  }
  static com::HRESULT Insert(int16_t kind, std::vector<Column> header, int16_t moveSeries = 0,
                             ado::RecordsetPtr lines = {}) {
    const ado::RecordsetPtr head = ClientHeader(kind, std::move(header));
    // A null recordset stands for the default line of 2 pieces at 100, amount 200.
    if (!lines)
      lines = Lines(kind);
    // Starts as null so the check below can tell whether the call handed out a stored slip. That
    // reference is released here because the tests look only at the result code.
    com::IDispatch* stored = nullptr;
    const com::HRESULT hr =
        Regist()->InsertNDenpyo(kind, head.get(), lines.get(), moveSeries, "P5240", 0, "", &stored);
    if (stored != nullptr)
      stored->Release();
    return hr;
  }
};

TEST_F(OrderClientValues, ANumberBeyondTheSeriesOrADateThatIsNoDateIsRefusedAndWritesNothing) {
  ASSERT_EQ(Insert(85, {{"NJuchDenno", I4(7)}}), com::S_OK) << LastError();
  // Insert does not answer the id, so the slip just stored is found as the highest one.
  const int32_t id = Value("SELECT MAX(NJuchID) FROM NJuch").ToI4();
  const auto update = [id](std::vector<Column> header) {
    header.push_back({"NJuchID", I4(id)});
    const ado::RecordsetPtr head = ClientHeader(85, std::move(header));
    const ado::RecordsetPtr lines = Lines(85);
    return Regist()->UpdateNDenpyo(id, 85, head.get(), lines.get(), "P5240", 0, "");
  };
  struct Row {
    const char* name;
    std::function<com::HRESULT()> call;
    com::HRESULT hr;
  };
  // Dates are numbers of the form yyyymmdd: 20241301 has month 13, and 20240230 a day that even
  // the leap year 2024 lacks. A due date of 0 is accepted at the end of the test, as is the
  // purchase order number 99,999,999, one below the 100,000,000 refused here.
  const Row rows[] = {
      {"insert, number 2,147,483,647",
       [] {
         return Insert(80, {{"NJuchDenno", I4(2'147'483'647)}});
       },
       NJUCREG_E_GET_DENNO},
      {"insert, number 1,000,000,000, series moved",
       [] {
         return Insert(80, {{"NJuchDenno", I4(1'000'000'000)}}, -1);
       },
       NJUCREG_E_GET_DENNO},
      {"insert, purchase order number 100,000,000",
       [] {
         return Insert(85, {{"NJuchDenno", I4(100'000'000)}});
       },
       NJUCREG_E_GET_DENNO},
      {"insert, dated 2024-13-01",
       [] {
         return Insert(80, {{"NJuchYmd1", I4(20241301)}});
       },
       NJUCREG_E_INVALID_DATE},
      {"insert, due 2024-02-30",
       [] {
         return Insert(80, {{"NJuchYmd2", I4(20240230)}});
       },
       NJUCREG_E_INVALID_DATE},
      {"update, number 1,000,000,000",
       [&] {
         return update({{"NJuchDenno", I4(1'000'000'000)}});
       },
       NJUCREG_E_GET_DENNO},
      {"update, dated 2024-13-01",
       [&] {
         return update({{"NJuchYmd1", I4(20241301)}});
       },
       NJUCREG_E_INVALID_DATE},
  };
  // Taken after the first insert, so the text holds slip 7 and an update that touched it would
  // show. One text serves every row, since none of the calls may write.
  const std::string before = Tables();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.call(), row.hr);
    EXPECT_FALSE(LastError().empty());
    EXPECT_EQ(Tables(), before);
  }
  // At the edges of the model the slip is saved.
  EXPECT_EQ(Insert(85, {{"NJuchDenno", I4(99'999'999)}, {"NJuchYmd2", I4(0)}}), com::S_OK)
      << LastError();
}

TEST_F(OrderClientValues, ANumberAStoredSlipOfTheKindCarriesIsRefusedAndWritesNothing) {
  ASSERT_EQ(Insert(85, {{"NJuchDenno", I4(7)}}), com::S_OK) << LastError();
  const std::string before = Tables();
  // Same kind and number as the stored slip, with nothing else changed, so the refusal comes from
  // the repeated number alone.
  EXPECT_EQ(Insert(85, {{"NJuchDenno", I4(7)}}), NJUCREG_E_REPETITION_KEY);
  EXPECT_EQ(LastError(), "このキーを持つ伝票は登録済です。");
  EXPECT_EQ(Tables(), before);
  // Another kind's series, and a slip the series numbers, are free.
  EXPECT_EQ(Insert(80, {{"NJuchDenno", I4(7)}}), com::S_OK) << LastError();
  EXPECT_EQ(Insert(85, {{"NJuchDenno", I4(0)}}), com::S_OK) << LastError();
}

TEST_F(OrderClientValues, TheOpenAmountOfALineIsBoundedAsAnAmountNotAsAQuantity) {
  // Two pieces at 10,000,000, the line open for `open`.
  const auto lines = [](int64_t open) {
    return ClientLines(80, {{{"NJucdSuryo", com::Variant(com::Currency::Int(2))},
                             {"NJucdTanka", com::Variant(com::Currency::Int(10'000'000))},
                             {"NJucdKingaku", com::Variant(com::Currency::Int(20'000'000))},
                             {"NJucdZan", com::Variant(com::Currency::Int(open))}}});
  };
  EXPECT_EQ(Insert(80, {}, 0, lines(20'000'000)), com::S_OK) << LastError();
  // The open amount may exceed the line's own 20,000,000: it is held to a bound of its own, and
  // the next whole number, 10,000,000,000, is refused below.
  EXPECT_EQ(Insert(80, {}, 0, lines(9'999'999'999)), com::S_OK) << LastError();
  // Both accepted slips belong in this text, so it must be taken after them.
  const std::string before = Tables();
  EXPECT_EQ(Insert(80, {}, 0, lines(10'000'000'000)), NJUCREG_E_DITL_INFO);
  EXPECT_EQ(Tables(), before);
}

}  // namespace
