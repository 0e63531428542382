// The shipment screen's lookups answer as the sales slip reader does for the same masters: each
// method of the shipment reader against the sales reader's own method, on the sample company.
// A failing lookup is logged under the shipment method's name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ShipmentFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/sales/NDfReadInterface.h"

namespace {

using com::HRESULT;
using nsyk_test::Column;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nuvndfregist::INUVONDfRead;
using nuvnsykregist::INUVONSykRead;
namespace sample = components::sample;

// One date for both readers, so a difference in their answers cannot come from asking about
// different days.
constexpr int32_t kDate = 20240415;

// What a lookup answered: its code and its rows as text.
struct Answer {
  HRESULT hr;
  std::string rows;
  // Compares the code and the text together, so equal rows under different codes still count as a
  // difference.
  bool operator==(const Answer&) const = default;
};
// GoogleTest prints a failed comparison through this operator. It stands in the same namespace as
// Answer so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Answer& answer) {
  return out << "hr " << answer.hr << "\n" << answer.rows;
}

// Takes over the reference a lookup returned: Attach adds none, so the object is released when
// `owned` goes out of scope, and the caller must not release it again. A null result and an object
// that is no recordset become texts of their own, which keeps them apart from an empty recordset.
Answer Of(HRESULT hr, com::IDispatch* rows) {
  const com::ComPtr<com::IDispatch> owned = com::ComPtr<com::IDispatch>::Attach(rows);
  if (!owned)
    return {hr, "null"};
  const auto recordset = owned.As<ado::Recordset>();
  return {hr, recordset ? recordset->Dump() : "not a recordset"};
}

// Supplies the condition recordsets and a sales reader for comparison. The expected answers are
// taken from that reader at run time instead of being written out, so the tests hold for whatever
// the sample company contains.
class ShipmentLookups : public nsyk_test::ShipmentTest {
 protected:
  ShipmentLookups() : ShipmentTest(true) {}

  // Builds a recordset of the named layout and leaves it on its first row, as the lookups get it.
  // Callers pass at least one row, which the closing MoveFirst relies on.
  static ado::RecordsetPtr Rows(const char* layout, const std::vector<std::vector<Column>>& rows) {
    ado::RecordsetPtr out;
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns one.
    EXPECT_EQ(nuvschema::MakeEmptyRecordset(layout, out), com::S_OK);
    for (const std::vector<Column>& row : rows) {
      out->AddNew();
      for (const Column& column : row)
        out->SetValue(column.first, column.second);
      out->Update();
    }
    out->MoveFirst();
    return out;
  }
  static com::ComPtr<INUVONDfRead> SalesReader() {
    return Make<INUVONDfRead>(nuvndfregist::kProgIdNUVONDfRead);
  }
};

// Runs pairs of calls with the same arguments, one on each reader, and compares code and dumped
// rows. A new lookup is covered by adding a pair to the table.
TEST_F(ShipmentLookups, EachLookupAnswersAsTheSalesSlipReader) {
  // The lambdas capture this recordset and the two below by reference and pass raw pointers, so
  // all three have to outlive the loop over the cases.
  const auto product = Rows("NSmsmOldID", {{{"NSmsmOldID", I4(sample::kProductJuice)},
                                            {"NTmsmOldID", I4(sample::kCustomerNagoya)},
                                            {"NDfhYmd1", I4(kDate)},
                                            {"NSetCode", I2(0)}}});
  // The credit check takes the customer and date from the shipment header columns, whatever
  // kind the header names.
  const auto header = Rows("NSykhResult", {{{"NSykhDkbn", I2(50)},
                                            {"NSykhLink1OldID", I4(sample::kCustomerNagoya)},
                                            {"NSykhYmd1", I4(kDate)},
                                            {"NSykhID", I4(0)}}});
  // The tax of 192 is 8 % of the 2400.
  const auto lines = Rows("NSykdID", {{{"NSykdMkbn", I2(0)},
                                       {"NSykdNSmsmOldID", I4(sample::kProductJuice)},
                                       {"NSykdSuryo", Cy("10")},
                                       {"NSykdKingaku", Cy("2400")},
                                       {"NSykdSotozei", Cy("192")}}});
  const struct {
    const char* name;
    std::function<Answer(INUVONSykRead&)> shipment;
    std::function<Answer(INUVONDfRead&)> sales;
  } cases[] = {
      {"customer",
       [](INUVONSykRead& r) {
         // Starting from null means that a lookup which sets nothing is reported as "null" instead
         // of handing a stray pointer to Of.
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.GetNSykhNTmsm(25, sample::kCustomerNagoya, 1, 1, kDate, &out);
         return Of(hr, out);
       },
       [](INUVONDfRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.GetNDfhNTmsm(25, sample::kCustomerNagoya, 1, 1, kDate, &out);
         return Of(hr, out);
       }},
      {"a kind neither side serves",
       [](INUVONSykRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.GetNSykhNTmsm(70, sample::kCustomerNagoya, 1, 1, kDate, &out);
         return Of(hr, out);
       },
       [](INUVONDfRead&) {
         // The sales reader is not asked here. The expected answer is fixed: success without a
         // recordset, so an unserved kind is no error.
         return Answer{com::S_OK, "null"};
       }},
      {"product",
       [&](INUVONSykRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.GetNSykdNSmsm(25, product.get(), kDate, &out);
         return Of(hr, out);
       },
       [&](INUVONDfRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.GetNDfNSmsm(25, product.get(), kDate, &out);
         return Of(hr, out);
       }},
      {"tax rates",
       [](INUVONSykRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.GetNSykNTaxRate(&out);
         return Of(hr, out);
       },
       [](INUVONDfRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.GetNDfNTaxRate(&out);
         return Of(hr, out);
       }},
      {"last prices",
       [](INUVONSykRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             r.GetNSykDispPrice(25, sample::kCustomerNagoya, sample::kProductJuice, &out);
         return Of(hr, out);
       },
       [](INUVONDfRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             r.GetNDfDispPrice(25, sample::kCustomerNagoya, sample::kProductJuice, &out);
         return Of(hr, out);
       }},
      {"stock",
       [](INUVONSykRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             r.GetNSykDispZaiko(sample::kProductJuice, sample::kWarehouseMain, kDate, &out);
         return Of(hr, out);
       },
       [](INUVONDfRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr =
             r.GetNDfDispZaiko(sample::kProductJuice, sample::kWarehouseMain, kDate, &out);
         return Of(hr, out);
       }},
      {"credit limit",
       [&](INUVONSykRead& r) {
         com::IDispatch* out = nullptr;
         const HRESULT hr = r.CheckLimitAmount(header.get(), lines.get(), &out);
         return Of(hr, out);
       },
       [&](INUVONDfRead& r) {
         com::IDispatch* out = nullptr;
         // The sales method is told kind 25 in its own argument, while the shipment method has no
         // such argument and is given a header that says 50. Equal answers show that the header's
         // kind plays no part.
         const HRESULT hr = r.CheckLimitAmount2(25, header.get(), lines.get(), &out);
         return Of(hr, out);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer shipment = c.shipment(*Reader());
    const Answer sales = c.sales(*SalesReader());
    // Checked separately from the comparison, because two readers failing with the same code would
    // otherwise compare as equal.
    EXPECT_TRUE(com::SUCCEEDED(shipment.hr)) << LastError();
    EXPECT_EQ(shipment, sales);
  }
}

// The call passes through to the sales reader, but the log must name the component and method that
// the screen called, so that an entry can be traced back to it.
TEST_F(ShipmentLookups, AFailingLookupIsLoggedUnderTheShipmentMethod) {
  // An object that is no recordset reaches the sales reader as no condition, which it refuses.
  const auto notRows = Wrap();
  com::IDispatch* out = nullptr;
  const HRESULT hr = Reader()->GetNSykdNSmsm(25, notRows.get(), kDate, &out);
  EXPECT_TRUE(com::FAILED(hr));
  // A failed lookup must leave the out pointer null, as there is no object for the caller to
  // release.
  EXPECT_EQ(out, nullptr);
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("コンポーネント名:NuvNSykRead, メソッド名:GetNSykdNSmsm"), std::string::npos)
      << log;
}

TEST_F(ShipmentLookups, ASalesReaderThatCannotBeMadeIsARefusal) {
  // Replaces the creation of the sales reader's class with a function that reports it as not
  // registered. It has to be in place before the lookup, which is what asks for the class.
  com::ClassOverride missing(nuvndfregist::kClsidNUVONDfRead, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  com::IDispatch* out = nullptr;
  // The COM code for a missing class does not reach the caller; the reader answers with its own
  // code and message.
  EXPECT_EQ(Reader()->GetNSykNTaxRate(&out), nuvnsykregist::NSYKREG_E_CREATE_IF);
  EXPECT_EQ(LastError(), "インターフェースの取得に失敗しました。");
  // Unlike the failing lookup above, this refusal leaves the error log empty.
  EXPECT_EQ(ErrorLog(), "");
}

}  // namespace
