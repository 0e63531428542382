/*
 * Expands a set into product rows: the set master rows become components, their products are
 * fetched in one read, and each usable match is built into a row of the result layout. The row
 * must be built before its quantity is set, because pieces per box and product kind are read back
 * from the result row. A caller meets three answers: a single row with code 700, an empty
 * recordset when no component is usable, or the component rows.
 */
#include "server/sales/read/NDfReadSetProducts.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "schemagen/columns/masters.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadDigitRules.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadProductLine.h"
#include "server/sales/read/NDfReadProductLookup.h"
#include "server/sales/read/NDfReadProductRow.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::AmountValue;

constexpr int32_t kNoSet = 700;
constexpr int16_t kProductKindExempt = 4;
// The most boxes a line holds, either way.
constexpr int64_t kMostBoxes = 9999;

// One component of the set as the set master row gives it.
struct Component {
  int32_t product = 0;
  int16_t stocked = 0;  // NSetJsk
  int16_t boxes = 0;    // NSetHako per set
  Currency quantity;    // NSetSuryo per set
  int16_t digits = 0;   // NSetSketa
};

// The kinds that accept components with NSetJsk 0 and products that are not ordinary; other kinds
// face the stricter tests in Usable.
bool IsListedKind(int16_t kind) {
  return IsSalesSideKind(kind) || IsPurchaseSideKind(kind);
}

// Expects the layout still empty, so that the code row is the only one in the answer.
ado::RecordsetPtr NoSet(ado::RecordsetPtr result) {
  result->AddNew();
  result->SetValue("NSmsmResult", Variant(kNoSet));
  result->Update();
  result->MoveFirst();
  return result;
}

// Whether the slip may use the component's product (tests a to e).
bool Usable(int16_t kind, const ado::Recordset& instruction, const Component& component,
            const ado::Recordset& product, int32_t referenceDate) {
  const bool listed = IsListedKind(kind);
  if (!listed && component.stocked == 0)
    return false;
  // Names the NSmsmSyskbn value that shuts a product out, not the one it needs: a sales-side kind
  // refuses 2 and accepts 1. Every other kind, unlisted ones included, refuses 1.
  const int16_t side = IsSalesSideKind(kind) ? 2 : 1;
  if (LongValue(product, "NSmsmSyskbn") == side)
    return false;
  const int16_t productKind = ShortValue(product, "NSmsmMkbn");
  // Unlisted kinds take only products whose NSmsmMkbn and NSmsmZkbn are both 0.
  if (!listed && (productKind != 0 || ShortValue(product, "NSmsmZkbn") != 0))
    return false;
  if (kind == 85 && productKind == 3)
    return false;
  const bool exempt = productKind == kProductKindExempt;
  if (!exempt && !ClassificationsHold(product, referenceDate))
    return false;
  if (kind == 50) {
    const int32_t second = LongValue(instruction, "NDfhYmd3");
    // The products were read at the reference date, so the second date needs its own test of
    // period and classifications. A second date that is no valid date drops these tests instead of
    // refusing the component.
    if (nuvtools::IsValidDate(second)) {
      if (!PeriodHolds(LongValue(product, "NSmsmRealStartDate"),
                       LongValue(product, "NSmsmRealEndDate"), second))
        return false;
      if (!exempt && !ClassificationsHold(product, second))
        return false;
    }
  }
  return true;
}

// Writes NDfHako and NDfSuryo of the row for the number of sets and commits it; nothing for a
// component without boxes or quantity.
void SetComponentQuantity(const Component& component, Currency sets, ado::Recordset& result) {
  // Returning without a commit is fine here, since the caller updates the row again after its last
  // writes.
  if (component.boxes == 0 && component.quantity == Currency())
    return;
  Currency quantity;
  int16_t fromDigits = 0;
  bool inRange = true;
  if (component.boxes == 0) {
    // An overflow is only noted here; the shared end of the method then writes 0 to both columns.
    inRange = com::SUCCEEDED(nuvtools::TryCurrencyMultiply(component.quantity, sets, quantity));
    fromDigits = component.digits;
  } else {
    Currency boxes;
    // Too many boxes leave the zeros the caller put in the row. The bound also guarantees that the
    // box count fits the 16-bit integer it is cast to below.
    if (com::FAILED(nuvtools::TryCurrencyMultiply(Currency::Int(component.boxes), sets, boxes)) ||
        boxes > Currency::Int(kMostBoxes) || boxes < Currency::Int(-kMostBoxes))
      return;
    const int32_t perBox = ShortValue(result, "NSmsmIri");
    // A raw value divisible by the scale is a whole number. With NSetHako 2, 3 sets and 12 pieces
    // per box, NDfHako becomes 6 and the quantity 72.
    if (boxes.raw() % Currency::kScale == 0) {
      const auto wholeBoxes = static_cast<int16_t>(boxes.raw() / Currency::kScale);
      result.SetValue("NDfHako", Variant(wholeBoxes));
      quantity = Currency::Int(int64_t{wholeBoxes} * perBox);
    } else {
      // Part of a box is no box count: the line counts its pieces instead, all of them.
      quantity = nuvtools::CurrencyMultiply(boxes, Currency::Int(perBox));
      fromDigits = static_cast<int16_t>(nuvtools::CurrencyDecimalPlaces(quantity));
    }
  }
  // NDfHako may already hold a count by now, so a quantity that cannot be fitted must reset both
  // columns, or the boxes would contradict the quantity.
  if (!inRange || !FitQuantityDigits(quantity, fromDigits, result)) {
    result.SetValue("NDfHako", Variant(int16_t{0}));
    result.SetValue("NDfSuryo", Variant(Currency()));
  }
  result.Update();
}

std::vector<Component> ComponentsOf(ado::Recordset& set) {
  std::vector<Component> components;
  for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
    Component component;
    component.product = LongValue(set, "NSetNSmsmOldID");
    // Rows without a product are dropped, so a set made up of such rows yields no components and
    // later an empty answer, not code 700.
    if (component.product == 0)
      continue;
    component.stocked = ShortValue(set, "NSetJsk");
    component.boxes = ShortValue(set, "NSetHako");
    component.quantity = AmountValue(set, "NSetSuryo");
    component.digits = ShortValue(set, "NSetSketa");
    components.push_back(component);
  }
  return components;
}

// The products of the set's components at the reference date, in one read.
ado::RecordsetPtr ReadComponentProducts(ReadCall& call, components::IProductReader& products,
                                        const std::vector<Component>& components,
                                        int32_t referenceDate) {
  // Two components may name the same product; its id is then passed twice, and each component
  // still gets its own row from the matching loop.
  std::vector<int32_t> ids;
  ids.reserve(components.size());
  for (const Component& component : components)
    ids.push_back(component.product);
  ado::RecordsetPtr product =
      framework::ReadProductsAt(products, call.userContext, ids, referenceDate);
  // Turning a missing recordset into an error here lets the caller dereference the answer without
  // a test.
  if (!product)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return product;
}

// A component row of a listed kind's set: an ordinary product goes back (NDfKu 1) with a
// negative set count, a price-only product turns its prices; answers whether the row takes a
// quantity (ordinary and exempt products).
bool CountsInListedSet(ado::Recordset& result, Currency setCount) {
  // Read from the result row, not the product master: a component with NSetJsk 0 is built as kind
  // 4 there, so an ordinary product can arrive here as exempt and still take its quantity.
  const int16_t productKind = ShortValue(result, "NSmsmMkbn");
  const bool negative = setCount < Currency();
  if (productKind == 0) {
    if (negative)
      result.SetValue("NDfKu", Variant(int16_t{1}));
    return true;
  }
  if (productKind == 1 || productKind == 2) {
    if (negative) {
      // These rows carry no quantity, so the minus sign of the set count has to go into the
      // prices: at -2 sets a price of 500 becomes -500.
      for (std::string_view price : nuvschema::columns::kNSmsmSetPrices)
        result.SetValue(price, Variant(-AmountValue(result, price)));
    }
    return false;
  }
  return productKind == kProductKindExempt;
}

}  // namespace

ado::RecordsetPtr LookupSetProduct(ReadCall& call, int16_t kind, const ado::Recordset& instruction,
                                   int32_t referenceDate) {
  auto sets = CreateComponent<components::ITableQueryFactory>(components::kClsidSetMasterComponent,
                                                              call.errorText);
  auto products = CreateComponent<components::IProductReader>(
      components::kClsidProductMasterComponent, call.errorText);

  ado::RecordsetPtr set = framework::ComponentQuery::Rows(*sets, database::kTableNSet)
                              .Equal("NSetCode", instruction.GetValue("NSetCode"))
                              .ReferenceDate(referenceDate)
                              .SortBy("NSetEda")
                              .Open(call.userContext, 3, 3, 3);
  ado::RecordsetPtr result = EmptyLayout(call, "NSmsmResult");
  if (set->IsEOF())
    return NoSet(result);
  set->MoveFirst();
  if (kind == 50) {
    const int32_t second = LongValue(instruction, "NDfhYmd3");
    // The period on the first set row speaks for the whole set.
    if (nuvtools::IsValidDate(second) && !PeriodHolds(LongValue(*set, "NSetRealStartDate"),
                                                      LongValue(*set, "NSetRealEndDate"), second))
      return NoSet(result);
  }

  const std::vector<Component> components = ComponentsOf(*set);
  if (components.empty())
    return result;
  const ado::RecordsetPtr product =
      ReadComponentProducts(call, *products, components, referenceDate);
  if (product->IsEOF())
    return result;

  const Currency setCount = AmountValue(instruction, "NSetSuryo");
  const bool listed = IsListedKind(kind);
  // Copied by value, because boxes and quantity may be cleared below without touching the list.
  // Looping over components outside and products inside keeps the rows in NSetEda order, whatever
  // order the product read answers in.
  for (Component component : components) {
    for (product->MoveFirst(); !product->IsEOF(); product->MoveNext()) {
      if (LongValue(*product, "NSmsmOldID") != component.product ||
          !Usable(kind, instruction, component, *product, referenceDate))
        continue;
      // Only an ordinary product is counted: the others get no quantity.
      if (ShortValue(*product, "NSmsmMkbn") != 0) {
        component.boxes = 0;
        component.quantity = Currency();
      }
      result->AddNew();
      result->SetValue("NSmsmResult", Variant(int32_t{0}));
      // Zeros go in first because SetComponentQuantity can return without writing either column.
      result->SetValue("NDfHako", Variant(int16_t{0}));
      result->SetValue("NDfSuryo", Variant(Currency()));
      ProductLine line{call, kind, instruction, referenceDate, *product, *result};
      BuildProductRow(line, listed && component.stocked == 0 ? int16_t{4} : int16_t{0});
      // For unlisted kinds CountsInListedSet is not called at all, so a negative set count changes
      // neither NDfKu nor the prices there.
      if (!listed || CountsInListedSet(*result, setCount))
        SetComponentQuantity(component, setCount, *result);
      // Comes after the prices may have changed sign, so that the bounds apply to their final
      // values.
      BoundRowPrices(*result);
      WritePurchaseTaxRate(call, *product, instruction, *result);
      result->Update();
    }
  }
  // With every component refused there is no row to move to, and MoveFirst on an empty recordset
  // would fail.
  if (result->RecordCount() > 0)
    result->MoveFirst();
  return result;
}

}  // namespace nuvndfregist
