// The arrangement road of the random run (BooksRun.h): shelf kits to make, their boards ordered
// from a supplier under numbers the purchase orders' series gives, or taken from stock, as the
// purchase-order screen's arrangement mode makes them (the main job's rows, host/ArrangementJob.h).
#include <string>

#include "BooksRun.h"
#include "host/ArrangementJob.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"

namespace books_test {
void BooksRun::InsertArrangement() {
  ClientSlip slip;
  EXPECT_EQ(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header), com::S_OK);
  EXPECT_EQ(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines), com::S_OK);
  const int64_t kits = Between(1, 6);
  host::AddArrangementHeader(*slip.header, kits);
  std::string detail = std::to_string(kits) + " kits:";
  for (int n = Between(1, 2); n > 0; --n) {
    const int64_t required = Between(1, 20);
    // A line wholly from stock takes no number (the server refuses one): its purchase order's
    // number is the server's to give, on a road of its own.
    const bool fromStock = roads_.contains("unnumbered-materials") && Chance(0.3);
    const int64_t ordered = fromStock ? 0 : Between(1, static_cast<int>(required));
    int32_t number = 0;
    // The screen takes an ordered line's number from the purchase orders' series.
    if (ordered != 0) {
      const com::HRESULT hr = fronts_.orders().GetNDenno(85, com::VARIANT_TRUE, &number);
      if (com::FAILED(hr))
        return Record("number 85", hr);
    }
    host::AddArrangementLine(*slip.lines, required, ordered, number);
    detail += " " + std::to_string(ordered) + " of " + std::to_string(required) +
              (ordered != 0 ? " as " + std::to_string(number) : std::string(" from stock"));
  }
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  int32_t id = 0;
  const com::HRESULT hr = others_.InsertArrangement(slip, id);
  Record("insert 86", hr, detail + " as " + std::to_string(id));
}

void BooksRun::UpdateArrangement() {
  const std::vector<StoredArrangement> arrangements = Arrangements();
  if (arrangements.empty())
    return InsertArrangement();
  const StoredArrangement target = PickOf(arrangements);
  ClientSlip slip;
  com::HRESULT hr = others_.ReadArrangement(target.id, slip);
  const std::string what = "arrangement " + std::to_string(target.id);
  if (com::FAILED(hr) || !slip.header || !slip.lines)
    return Record("read 86", hr, what);
  std::string detail = what + ":";
  if (slip.lines->RecordCount() > 0) {
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
      const bool ordered = nuvtools::LongValue(*slip.lines, "HanTehaidDenno") != 0;
      // Now and then a line is no longer needed: its purchase order goes.
      const int64_t required = Chance(0.15) ? 0 : Between(1, 20);
      const int64_t quantity =
          ordered && required != 0 ? Between(1, static_cast<int>(required)) : 0;
      slip.lines->SetValue("HanTehaidSuryo2", Variant(Currency::Int(required)));
      slip.lines->SetValue("HanTehaidSuryo", Variant(Currency::Int(quantity)));
      slip.lines->Update();
      detail += " " + std::to_string(quantity) + " of " + std::to_string(required);
    }
    slip.lines->MoveFirst();
  }
  slip.header->MoveFirst();
  hr = others_.UpdateArrangement(target.id, slip);
  Record("update 86", hr, detail);
}

void BooksRun::ApproveArrangement() {
  const std::vector<StoredArrangement> arrangements = Arrangements();
  if (arrangements.empty())
    return InsertArrangement();
  const StoredArrangement target = PickOf(arrangements);
  Record(target.approved ? "withdraw 86" : "approve 86",
         others_.ApproveArrangement(target.id, !target.approved),
         "arrangement " + std::to_string(target.id));
}

void BooksRun::DeleteArrangement() {
  const std::vector<StoredArrangement> arrangements = Arrangements();
  if (arrangements.empty())
    return InsertArrangement();
  const StoredArrangement target = PickOf(arrangements);
  Record("delete 86", others_.DeleteArrangement(target.id),
         "arrangement " + std::to_string(target.id));
}

}  // namespace books_test
