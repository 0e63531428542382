/*
 * Decides when a delivered quantity should replace what an order line orders, and when the line's
 * own order comes back. The own figures live in two places, a row of the image table and the map
 * kept_. The constructor fills the map from the table, and Keep and Drop then change both
 * together, so later lookups need no query. Plan only decides, while Apply writes the figures into
 * the caller's recordset; no writer call here stores the order line itself. Figure vectors follow
 * the order of Figures(), so an index means the same column throughout.
 */
#include "server/framework/OrderLineRaises.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ado/AppendRow.h"
#include "platform/com/SameValue.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"

namespace framework {
namespace {

using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr int16_t kOrderReceived = 80;

std::span<const std::string_view> Figures() {
  return nuvschema::columns::kNJucdRaisedFigures;
}

// The quantity is the first raised figure.
constexpr size_t kQuantity = 0;

ado::RecordsetPtr ImageLayout() {
  ado::RecordsetPtr rows;
  CheckComResult(nuvschema::MakeEmptyRecordset("NJucdImage", rows));
  // A success code without a recordset becomes an exception too, so callers can dereference the
  // result untested.
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// The figures of the current row of `line`, in NJucdRaisedFigures order.
std::vector<com::Variant> FiguresOf(const ado::Recordset& line) {
  // Figures are held as variants, not amounts, so a null column can be put back as null instead of
  // 0.
  std::vector<com::Variant> figures;
  figures.reserve(Figures().size());
  for (const std::string_view column : Figures())
    figures.push_back(line.GetValue(column));
  return figures;
}

// Kept figures may be null because they are copied as they stood; here such a figure counts as
// zero.
com::Currency Amount(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? com::Currency() : value.ToCy();
}

}  // namespace

// With NJucdRuikei 6 and NJucdHaraiRuikei 3, a line of kind 80 gives 9 and a line of another kind
// gives 6.
com::Currency DeliveredOf(const ado::Recordset& line) {
  const com::Currency sold = AmountValue(line, "NJucdRuikei");
  if (ShortValue(line, "NJucdDkbn") != kOrderReceived)
    return sold;
  return nuvtools::CurrencyAdd(sold, AmountValue(line, "NJucdHaraiRuikei"));
}

OrderLineRaises::OrderLineRaises(const ImageCaller& caller, int32_t orderId)
    : caller_(caller), orderId_(orderId) {
  if (orderId_ == 0)
    return;
  const auto query = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, caller_.errorText, caller_.refusal);
  // The state condition matters because the same table also holds images kept for slips, which
  // must not be read as own orders.
  const ado::RecordsetPtr rows = ComponentQuery::Rows(*query, database::kTableNJucdImage)
                                     .Equal("NJucdNHedID", com::Variant(orderId_))
                                     .Equal("NJucdImageState", com::Variant(kOwnOrderState))
                                     .Open(caller_.userContext, 3, 3, 3);
  // Both flags at once mean there are no rows, so there is no first row to move to.
  if (rows->IsBOF() && rows->IsEOF())
    return;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
    kept_[LongValue(*rows, "NJucdID")] = {LongValue(*rows, "NJucdImageID"), FiguresOf(*rows)};
}

// The pointer leads into kept_, so it must not be used after the line's entry is dropped or
// replaced.
const std::vector<com::Variant>* OrderLineRaises::OwnFigures(int32_t lineId) const {
  const auto found = kept_.find(lineId);
  return found == kept_.end() ? nullptr : &found->second.figures;
}

com::Currency OrderLineRaises::OwnQuantity(const ado::Recordset& line) const {
  const std::vector<com::Variant>* own = OwnFigures(LongValue(line, "NJucdID"));
  return own != nullptr ? Amount((*own)[kQuantity]) : AmountValue(line, "NJucdSuryo");
}

// Take an own order of 10. Not yet raised, 12 delivered gives Raise if mayRaise is set. Once the
// line stands at 12, 15 delivered gives Raise, 12 gives None, and 10 or less gives GiveBack.
RaiseMove OrderLineRaises::Plan(const ado::Recordset& line, com::Currency delivered,
                                bool mayRaise) const {
  const std::vector<com::Variant>* own = OwnFigures(LongValue(line, "NJucdID"));
  const com::Currency quantity = AmountValue(line, "NJucdSuryo");
  const com::Currency ordered = OwnQuantity(line);
  // The comparison is strict: a delivery equal to the own order is not beyond it, so it ends an
  // existing raise.
  const bool beyond = nuvtools::CurrencyAbs(delivered) > nuvtools::CurrencyAbs(ordered);
  if (own == nullptr)
    return beyond && mayRaise ? RaiseMove::Raise : RaiseMove::None;
  if (!beyond)
    return RaiseMove::GiveBack;
  return quantity == delivered ? RaiseMove::None : RaiseMove::Raise;
}

bool OrderLineRaises::Apply(RaiseMove move, ado::Recordset& line, com::Currency delivered,
                            const OrderLineRecalc& recalc) {
  if (move == RaiseMove::None)
    return false;
  // Taken before any write, so the answer reflects the net change. Going from 12 to 15 passes
  // through the own 10, yet only the figures at 12 and at 15 are compared.
  const std::vector<com::Variant> before = FiguresOf(line);
  const int32_t id = LongValue(line, "NJucdID");
  if (move == RaiseMove::GiveBack) {
    // The figures must be restored first, since Drop erases the map entry they are read from.
    SetOwnFigures(line);
    Drop(id);
  } else {
    // Only the first raise keeps the line. Keeping it again would replace the own order with
    // already raised figures and insert a second image.
    if (!Raised(id))
      Keep(line);
    // Has nothing to change right after Keep; on a line raised earlier it undoes that raise, so
    // the new one starts from the own figures.
    SetOwnFigures(line);
    const com::Currency own = AmountValue(line, "NJucdSuryo");
    line.SetValue("NJucdSuryo", com::Variant(delivered));
    line.SetValue("NJucdHako",
                  com::Variant(CCalcBaika::CalcCaseCount(
                      ShortValue(line, "NJucdIri"), ShortValue(line, "NJucdHako"), delivered)));
    // The row already holds the delivered quantity when the callback runs, which is why the own
    // quantity is passed to it separately.
    line.Update();
    recalc(line, own);
  }
  const std::vector<com::Variant> after = FiguresOf(line);
  return !std::equal(
      before.begin(), before.end(), after.begin(), after.end(),
      [](const com::Variant& a, const com::Variant& b) { return com::SameValue(a, b); });
}

bool OrderLineRaises::Follow(ado::Recordset& line, com::Currency delivered, bool mayRaise,
                             const OrderLineRecalc& recalc) {
  return Apply(Plan(line, delivered, mayRaise), line, delivered, recalc);
}

// Takes the same steps as GiveBack in Apply, but answers true for a raised line even if no figure
// differed.
bool OrderLineRaises::TakeOwnBack(ado::Recordset& line) {
  const int32_t id = LongValue(line, "NJucdID");
  if (!Raised(id))
    return false;
  SetOwnFigures(line);
  Drop(id);
  return true;
}

// The test is required because Drop expects an entry to exist. The line's figures are not touched.
void OrderLineRaises::Forget(int32_t lineId) {
  if (Raised(lineId))
    Drop(lineId);
}

void OrderLineRaises::SetOwnFigures(ado::Recordset& line) const {
  const std::vector<com::Variant>* own = OwnFigures(LongValue(line, "NJucdID"));
  if (own == nullptr)
    return;
  for (size_t i = 0; i < Figures().size(); ++i) {
    // Only differing values are set; a null kept figure is written back as null.
    if (!com::SameValue(line.GetValue(Figures()[i]), (*own)[i]))
      line.SetValue(Figures()[i], (*own)[i]);
  }
  line.Update();
}

// The result is indexed by figure and holds column positions: for columns NJucdID, NJucdSuryo it
// starts with 1, the quantity being the first figure.
std::vector<int32_t> OrderLineRaises::FigurePlaces(std::span<const std::string> columns) {
  std::vector<int32_t> places;
  places.reserve(Figures().size());
  for (const std::string_view figure : Figures()) {
    const auto at = std::find(columns.begin(), columns.end(), figure);
    places.push_back(at == columns.end() ? -1 : static_cast<int32_t>(at - columns.begin()));
  }
  return places;
}

void OrderLineRaises::Keep(const ado::Recordset& line) {
  const ado::RecordsetPtr row = ImageLayout();
  // Fields are matched by name, because the image layout has columns the line lacks; those are not
  // filled by the loop.
  ado::AppendRow(*row, [&](ado::Recordset& image) {
    for (int32_t i = 0; i < image.FieldCount(); ++i) {
      const std::string& name = image.Field(i).name;
      if (line.FieldIndex(name) >= 0)
        image.SetValue(i, line.GetValue(name));
    }
    // Set after the copy so that they win over values taken from the line. Zero in both slip
    // columns marks an image that belongs to no slip.
    image.SetValue(kSalesImageColumn, com::Variant(int32_t{0}));
    image.SetValue(kShipmentImageColumn, com::Variant(int32_t{0}));
    image.SetValue("NJucdImageState", com::Variant(kOwnOrderState));
  });
  row->MoveFirst();
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidOrderSlipTableComponent, caller_.errorText, caller_.refusal);
  // Receives the new image's id, which Drop later needs to delete that row.
  int32_t id = 0;
  CheckComResult(
      writer->InsertRecords(caller_.userContext, database::kTableNJucdImage, row.get(), 0, 1, &id));
  // Reached only when the insert succeeded, so the map never lists an image that was not stored.
  kept_[LongValue(line, "NJucdID")] = {id, FiguresOf(line)};
}

// The line must have an entry in kept_, as the iterator is used without a test.
void OrderLineRaises::Drop(int32_t lineId) {
  const auto found = kept_.find(lineId);
  const ado::RecordsetPtr key = ImageLayout();
  ado::AppendRow(*key, {{"NJucdImageID", com::Variant(found->second.image)}});
  key->MoveFirst();
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidOrderSlipTableComponent, caller_.errorText, caller_.refusal);
  CheckComResult(writer->DeleteRecords(caller_.userContext, database::kTableNJucdImage, key.get()));
  // Erased last: if the delete fails, the exception leaves the entry in place, matching the row
  // still stored.
  kept_.erase(found);
}

}  // namespace framework
