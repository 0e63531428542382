// The detail row source (DetailListInterfaces.h): the lines of the sales (kind 50), purchase
// (kind 10) or shipment (kind 30) slips of a detail list condition, with the heading, total and
// tax rows the detail list screens show, handed out in batches.
//
// The condition items it reads (any missing item reads 0 or ""):
//   sh_startdate, sh_enddate       the slip date window (0: open at that end)
//   sh_denpstart, sh_denpend       the slip number window of the shipment list (0: open)
//   sh_koumokuN_type, sh_haniNfrom_type, sh_haniNto_type (N 1 to 3)
//                                  an item range: 1 the partner's code, 2 the product's code,
//                                  3 the department's code, 4 the person in charge's code,
//                                  5 the warehouse's code; "" leaves that end open, another
//                                  type no range
//   sh_goto_type                   the first-level groups: 21 (and 0) none; 11 to 14, 20 and
//                                  44 to 46 the product; 2 the department; 3 the person in
//                                  charge; 15 the slip date; any other the partner
//   sh_betumeisai_type             20: second-level groups inside the first (the product, or
//                                  the partner where the first level is the product)
//   the slip-kind switches         an item present with the value 0 leaves out the slips of its
//                                  class (NDfhDenku): sales sh_dispkakeproceeds 0,
//                                  sh_dispcashincome 1, sh_dispcard 2, sh_dispothers 3,
//                                  sh_dispothers4 4, sh_dispdummydelivery 5, sh_dispcontract 6,
//                                  sh_dispothers2 8, sh_dispothers3 9; purchase sh_dispkakekai 0,
//                                  sh_dispcash 1, sh_dispcard 2, sh_dispothers 3,
//                                  sh_dispothers4 4, sh_dispinsideproject 5, sh_dispcontract 6,
//                                  sh_dispothers2 8, sh_dispothers3 9
// The lines listed are of the line kinds 0 to 3, and 4 unless sh_betumeisai_type is 20 or the
// first level is the product (as the query generator's detail lists choose them). Every total
// row is the plain sum of the lines it covers (quantity, amount, cost, gross profit, selling
// price amount, the six item values, and the tax the lines carry, NDfSotozei and NDfUchizei);
// its profit rate is its gross profit over its amount without included tax in percent, to one
// decimal. The list is built by a thread of its own once opened: a list without groups hands out
// its first rows while the rest are still read.
#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/DetailListInterfaces.h"

namespace components {

class DetailRowSourceComponent : public com::Object<DetailRowSourceComponent, IDetailRowSource> {
 public:
  static constexpr ComponentInfo kInfo{kClsidDetailRowSource, "DetailRowSource"};

  // The rows of the open list as a thread of the component builds them, in the list's order (one
  // value per field of the row layout "NDfDtLockFlg").
  struct BuiltRows {
    std::mutex mutex;  // guards all below
    std::condition_variable grown;
    std::vector<std::vector<com::Variant>> rows;
    bool done = false;  // every row is in (or the build failed)
    bool stop = false;  // the list was given up: the build ends early
    std::exception_ptr failure;
    void Add(std::vector<com::Variant> row);
    bool Stopped();
  };

  ~DetailRowSourceComponent() override;

  // Starts building the list and answers at once; a failure of the build is the answer of the
  // next GetNextRows. The caller opens a list again only once no call of the last one runs (the
  // document joins its fetch thread first).
  HRESULT OpenDetails(ado::Recordset* condition, int32_t screenKind) override;
  // Waits until `count` more rows are built, or the list is whole.
  HRESULT GetNextRows(int32_t count, com::ComPtr<com::IUnknown>& rows) override;
  // Waits until one more row is built or the list is whole.
  HRESULT IsEndOfRows(int16_t* end) override;

 private:
  void StopBuilding();

  std::shared_ptr<BuiltRows> built_;
  std::thread builder_;
  int32_t handedOut_ = 0;  // under built_->mutex
};

}  // namespace components
