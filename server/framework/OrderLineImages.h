// What a slip did to the order it was made from beyond what it sold or shipped of it: taking order
// lines over may raise, cut or correct their quantities, release (cut or delete) the lines it left
// out, number the lines anew and make the tax lines anew. None of that follows from the slip's own
// lines, so its delete could not undo it from them. Before the slip's take-over changes an order,
// the order's lines are read; after it, every line changed beyond what was sold or shipped (its
// quantity, amounts, number ...), deleted or made is kept in NJucdImage under the slip, in the
// image column that names slips of its kind (NJucdImageNDfhID for a sales or purchase slip
// version, NJucdImageNSykhID for a shipment slip). The slip's delete, its replacement and the
// withdrawal of its approval take its quantities back and then put those lines back as they were.
//
//   image state   the slip                the image holds      put back by
//   0             changed the line        the line before       its columns but what was sold since
//   1             deleted the line        the line before       inserting it under its own id
//   2             made the line           the line as made      deleting it
//   3             (beside a 0)            the line as it left   -
//
// A slip that changes the order again (a shipment updated in place) keeps its first image of a
// line and the line as it left it last: a line it changed and then deletes is kept as deleted, a
// line it made and then deletes is forgotten. A goods line raised to what was delivered of it is
// compared, kept and put back as its own order (OrderLineRaises.h): a raise is no one slip's
// change; a line put back is raised again where more is delivered of it than it then orders.
//
// Slips are taken back in any order. A changed line is put back only where it still holds what
// the slip left; where a later slip changed it since, the take-back takes out only the slip's own
// change (its quantity and the amounts that follow it move back by what the slip moved them, any
// other column goes back where it still holds what the slip left), and so do the images the later
// slips kept of the line, which saw the slip's change in it. Tax lines a slip made that a later
// slip made anew are gone: the tax lines the slip deleted before then pass to that later slip,
// to put back when it is taken back, and those it deleted after (the later slip's, when a change
// in place made the tax lines anew once more) come back; a tax line a slip made whose delete was
// passed to it neither goes nor comes back. The tax lines standing, made from the lines as their
// slip saw them, are then made again from the lines put back (RestoredImages,
// OrderTaxLineRewrite.h). Sold and shipped quantities (NJucdRuikei, NJucdHaraiRuikei), the
// finished flags and remaining amount that follow from them, and the writers' stamps are not what
// an image keeps: they follow the live slips. The order server forgets the images of an order it
// updates or deletes: the clerk's order stands. Runs inside the calling method's business call,
// through the order slip table component.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/tools/FirstById.h"
#include "server/framework/ErrorText.h"

namespace framework {

class OrderLineRaises;

// NJucdImageState of an image, as the table above gives them.
inline constexpr int16_t kImageChanged = 0;
inline constexpr int16_t kImageDeleted = 1;
inline constexpr int16_t kImageMade = 2;
inline constexpr int16_t kImageLeft = 3;

// The image column naming the slip an image belongs to.
inline constexpr std::string_view kSalesImageColumn = "NJucdImageNDfhID";
inline constexpr std::string_view kShipmentImageColumn = "NJucdImageNSykhID";

// The slip an image belongs to: its sales and its shipment image column.
struct ImageOwner {
  com::Variant salesSlip;
  com::Variant shipmentSlip;
};

// Who asks: the caller's user context and error text, and the module's code for a component that
// cannot be created. The references must outlive the object.
struct ImageCaller {
  const std::string& userContext;
  ErrorText& errorText;
  com::HRESULT refusal;
};

class OrderLineImages {
 public:
  // Reads the lines of order `orderId` as they stand before a take-over changes them (nothing
  // for order 0).
  OrderLineImages(const ImageCaller& caller, int32_t orderId);
  // The same from the order's lines as the caller holds them stored (all of them; left at their
  // end).
  OrderLineImages(const ImageCaller& caller, int32_t orderId, ado::Recordset& lines);
  // After the take-over: keeps the lines it changed beyond what was sold or shipped, deleted or
  // made, for the slip `ownerId` named in `ownerColumn`, merged with what that slip kept before.
  // The lines as they stand become the starting point of a next Keep.
  void Keep(std::string_view ownerColumn, int32_t ownerId);
  // The same with the lines as they stand from the caller (all of them, as stored now). With
  // `ownerIsNew` the slip was written by the caller's call, so it has kept nothing before (ids
  // are never given twice) and nothing is read of it.
  void Keep(std::string_view ownerColumn, int32_t ownerId, ado::Recordset& lines,
            bool ownerIsNew = false);

 private:
  // The order's lines as read: their columns once, and each line's values by its id, a raised
  // line's as its own order (OrderLineRaises.h). The values are the rows of the recordset they
  // were taken from, shared with it where it allows (it copies its rows before it changes them),
  // else a copy; `held` keeps them alive, `own` the raised lines' own values.
  struct Lines {
    std::vector<std::string> columns;
    ado::SharedRows held;
    std::list<std::vector<com::Variant>> own;
    nuvtools::FirstById<std::span<const com::Variant>> rows;  // by line id
  };
  Lines Read() const;
  Lines LinesOf(ado::Recordset& rows) const;
  void KeepAfter(std::string_view ownerColumn, int32_t ownerId, Lines after,
                 bool ownerIsNew = false);

  ImageCaller caller_;
  int32_t orderId_;
  Lines before_;
};

// The open amount (NJucdZan) of an order line put back when something was sold or shipped of it
// since its image was kept.
using OrderLineRemainder = std::function<com::Currency(const ado::Recordset& line)>;
// The amounts of an order line after its quantity changed (OrderLineRaises.h).
using OrderLineRecalc = std::function<void(ado::Recordset& line, com::Currency ownQuantity)>;

// What a take-back of a slip's images did: whether anything was put back, and whether the
// order's tax lines are to be made again from its lines as they now stand: a goods line put back
// was raised to (or given back from) what is delivered of it since (its figures then differ from
// the image's), or the tax lines standing are those a later slip made, from the lines as it saw
// them before the take-back put them back.
struct RestoredImages {
  bool restored = false;
  bool remakeTaxLines = false;
};

// Puts back what slip `ownerId` (named in `ownerColumn`) changed on its order beyond what it sold
// or shipped, and forgets it. A line put back keeps what was sold and shipped of it since, and is
// raised where that is more than the order it is put back to (`recalc` its amounts).
RestoredImages RestoreOrderLineImages(const ImageCaller& caller, std::string_view ownerColumn,
                                      int32_t ownerId, const OrderLineRemainder& remainder,
                                      const OrderLineRecalc& recalc);

}  // namespace framework
