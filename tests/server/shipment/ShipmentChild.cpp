// The second process of the shipment tests that need two processes over one site (NUVO_HOME
// inherited), talking with the test a line at a time so the test waits on it and never on time.
//
//   shipment_test_child take-numbers <caller> <count>
//       creates the shipment server's retrying front, says "ready", waits for a line (the start
//       barrier), takes <count> shipment slip numbers (kind 25) one call each, saying each number
//       as it gets it, then "done". A failed call says "failed <hr>".
//   shipment_test_child ship <caller> <count> <order line>
//       the same barrier, then <count> shipment slips from order 900 through the front, each one
//       goods line shipping 1 of <order line> with instruction 2 (customer 1001, employee 1,
//       department 101, product 501 in warehouse 101), saying "ok" or "refused <hr>" for each,
//       then "done".
#include <initializer_list>
#include <iostream>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace {

int TakeNumbers(const std::string& caller, int count) {
  complus::testing::SetCallerAccountName(caller);
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRegistWrap, front)) || !front) {
    std::cout << "cannot create" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  for (int i = 0; i < count; ++i) {
    int32_t number = 0;
    const com::HRESULT hr = front->GetNDenno(25, -1, &number);
    if (com::FAILED(hr)) {
      std::cout << "failed " << hr << std::endl;
      return 1;
    }
    std::cout << number << '\n';
  }
  std::cout << "done" << std::endl;
  database::Database::CloseThreadSession();
  return 0;
}

// One row of `columns` in a fresh recordset of `layout`.
ado::RecordsetPtr Row(const char* layout,
                      std::initializer_list<std::pair<const char*, com::Variant>> columns) {
  ado::RecordsetPtr rows;
  if (com::FAILED(nuvschema::MakeEmptyRecordset(layout, rows)) || !rows)
    return nullptr;
  rows->AddNew();
  for (const auto& [column, value] : columns)
    rows->SetValue(column, value);
  rows->Update();
  rows->MoveFirst();
  return rows;
}

int Ship(const std::string& caller, int count, int32_t orderLine) {
  complus::testing::SetCallerAccountName(caller);
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRegistWrap, front)) || !front) {
    std::cout << "cannot create" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  using com::Variant;
  for (int i = 0; i < count; ++i) {
    const ado::RecordsetPtr header =
        Row("NSykhResult", {{"NSykhID", Variant(int32_t{0})},
                            {"NSykhDkbn", Variant(int16_t{25})},
                            {"NSykhYmd1", Variant(int32_t{20240510})},
                            {"NSykhLink1OldID", Variant(int32_t{1001})},
                            {"NSykhDenno", Variant(int32_t{0})},
                            {"NSykhNJuchID", Variant(int32_t{900})},
                            {"NSykhTanOldID", Variant(int32_t{1})},
                            {"NSykhBmnOldID", Variant(int32_t{101})},
                            {"NSykhCykOldID", Variant(int32_t{0})},
                            {"NSykhTax", Variant(int16_t{1})},
                            {"NSykhPj2ID", Variant(int32_t{0})},
                            {"NSykhPj3ID", Variant(int32_t{0})},
                            {"NSykhConditionClass", Variant(int16_t{1})}});
    const ado::RecordsetPtr lines =
        Row("NSykdID", {{"NSykdID", Variant(int32_t{0})},
                        {"NsykdDkbn", Variant(int16_t{25})},
                        {"NSykdMkbn", Variant(int16_t{0})},
                        {"NSykdNSmsmOldID", Variant(int32_t{501})},
                        {"NSykdNEmsSoOldID", Variant(int32_t{101})},
                        {"NSykdTaxRate", Variant(com::Currency::Text("0.1"))},
                        {"NSykdTaxCode", Variant("14")},
                        {"NSykdKomi", Variant(int16_t{0})},
                        {"NSykdSuryo", Variant(com::Currency::Int(1))},
                        {"NSykdTanka", Variant(com::Currency::Int(100))},
                        {"NSykdNJucdID", Variant(orderLine)},
                        {"NsykdSiji", Variant(int16_t{2})},
                        {"NSykdPj1ID", Variant(int32_t{0})},
                        {"NSykdPj2ID", Variant(int32_t{0})},
                        {"NSykdPj3ID", Variant(int32_t{0})}});
    com::IDispatch* written = nullptr;
    const com::HRESULT hr =
        front->InsertNDenpyo(25, header.get(), lines.get(), 0, "J9460", 0, "", &written);
    if (written != nullptr)
      written->Release();
    if (com::FAILED(hr))
      std::cout << "refused " << hr << '\n';
    else
      std::cout << "ok\n";
  }
  std::cout << "done" << std::endl;
  database::Database::CloseThreadSession();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "take-numbers" && argc == 4)
    return TakeNumbers(argv[2], std::stoi(argv[3]));
  if (command == "ship" && argc == 5)
    return Ship(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
  std::cerr << "usage: shipment_test_child take-numbers <caller> <count>\n"
               "       shipment_test_child ship <caller> <count> <order line>\n";
  return 2;
}
