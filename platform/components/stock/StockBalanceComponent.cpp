#include "platform/components/stock/StockBalanceComponent.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/VisitRows.h"
#include "platform/components/stock/StockBook.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "platform/tools/NumericValues.h"

namespace components {
namespace {

constexpr char kInTransit[] = "NZmsShip";

struct KindEffect {
  const char* header;  // column prefix of the kind's header and lines
  const char* line;
  const char* figure;  // the balance the kind's goods lines change
  int sign;            // +1 adds the quantity, -1 takes it
  // The balance that takes the quantity the other way (goods shipped move from the stock into
  // transit); nullptr: none.
  const char* counterFigure = nullptr;
};

// What a slip kind's goods lines do to the balances; nullptr figure: nothing.
KindEffect EffectOf(int16_t kind) {
  switch (kind) {
    case 10:
      return {"NDfh", "NDf", "NZmsZai", +1};
    case 30:
    case 50:
      return {"NDfh", "NDf", "NZmsZai", -1};
    case 71:
    case 72:
      return {"NDfh", "NDf", "NZmsZai", +1};
    case 25:
      return {"NSykh", "NSykd", "NZmsZai", -1, kInTransit};
    case 80:
      return {"NJuch", "NJucd", "NZmsJzan", +1};
    case 85:
      return {"NJuch", "NJucd", "NZmsHzan", +1};
    default:
      return {nullptr, nullptr, nullptr, 0};
  }
}

int SignOfSwitch(int16_t stockSwitch) {
  if (stockSwitch != -1 && stockSwitch != 0)
    ThrowFailure(com::E_INVALIDARG,
                 "A stock switch is -1 or 0, not " + std::to_string(stockSwitch));
  return stockSwitch == -1 ? +1 : -1;
}

// The lines of one product in one warehouse change one balance row: their quantities are summed
// first, so the slip reads and writes each row once however many lines it has. In the order the
// rows first appear on the slip; `sign` is the direction the quantities count in.
struct Balance {
  int32_t product;
  int32_t warehouse;
  com::Currency amount;
};

// The balances in the order they first appear, each product and warehouse's place in them kept
// ordered by them: a slip's few balances are found without a tree node apiece, the last one found
// looked at first, then the one after it (lines that go round their products in turn).
class Sums {
 public:
  void Add(int32_t product, int32_t warehouse, com::Currency amount) {
    const auto holds = [&](size_t at) {
      return balances_[at].product == product && balances_[at].warehouse == warehouse;
    };
    if (!balances_.empty()) {
      const size_t next = last_ + 1 < balances_.size() ? last_ + 1 : 0;
      if (!holds(last_) && holds(next))
        last_ = next;
      if (holds(last_)) {
        balances_[last_].amount += amount;
        return;
      }
    }
    const std::pair<int32_t, int32_t> key{product, warehouse};
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), key,
                                     [](const Position& p, const auto& k) { return p.first < k; });
    if (at != positions_.end() && at->first == key) {
      last_ = at->second;
      balances_[last_].amount += amount;
      return;
    }
    last_ = balances_.size();
    positions_.insert(at, {key, last_});
    balances_.push_back({product, warehouse, amount});
  }
  std::vector<Balance> Take() { return std::move(balances_); }

 private:
  using Position = std::pair<std::pair<int32_t, int32_t>, size_t>;
  std::vector<Balance> balances_;
  std::vector<Position> positions_;
  size_t last_ = 0;
};

// A whole number as NumericValues.h reads it, one of the column's own type read straight.
int32_t Long(const com::Variant& value) {
  return value.vt() == com::VT_I4 ? value.i4() : nuvtools::LongValue(value);
}

// The goods lines counted: all, only those that invoice a shipment line (NDfNSykdID not 0), or
// only those that do not.
enum class Invoicing { All, ShipmentLines, OtherLines };

std::vector<Balance> SumByBalance(ado::Recordset& lines, const std::string& prefix, int sign,
                                  Invoicing invoicing) {
  // Each column is found once for all lines; one the lines lack fails where it is first read.
  struct Column {
    std::string name;
    int32_t index;
  };
  const auto column = [&](std::string name) {
    const int32_t index = lines.FieldIndex(name);
    return Column{std::move(name), index};
  };
  // Each line's values are fetched once (RowValues), its columns read from them.
  std::span<const com::Variant> row;
  const auto valueOf = [&](const Column& c) -> const com::Variant& {
    if (c.index < 0)
      static_cast<void>(lines.GetValue(c.name));  // throws
    return row[static_cast<size_t>(c.index)];
  };
  const Column kindColumn = column(prefix + "Mkbn");
  const Column productColumn = column(prefix + "NSmsmOldID");
  const Column shipmentColumn = column("NDfNSykdID");
  const Column quantityColumn = column(prefix + "Suryo");
  const Column warehouseColumn = column(prefix + "NEmsSoOldID");
  Sums sums;
  if (lines.IsBOF() && lines.IsEOF())
    return {};
  const auto count = [&] {
    const com::Variant& lineKind = valueOf(kindColumn);
    const int32_t product = Long(valueOf(productColumn));
    const bool goods =
        lineKind.IsNull() || (lineKind.vt() == com::VT_I2 ? lineKind.i2() : lineKind.ToI2()) == 0;
    if (!goods || product == 0)
      return;
    if (invoicing != Invoicing::All &&
        (Long(valueOf(shipmentColumn)) != 0) != (invoicing == Invoicing::ShipmentLines))
      return;
    const com::Variant& quantity = valueOf(quantityColumn);
    if (quantity.IsNull())
      return;
    com::Currency amount = quantity.vt() == com::VT_CY ? quantity.cy() : quantity.ToCy();
    if (sign < 0)
      amount = -amount;
    const int32_t warehouse = Long(valueOf(warehouseColumn));
    sums.Add(product, warehouse, amount);
  };
  // The lines are read where they are held (ado::VisitRows) where every column is there; a
  // column the lines lack fails on the cursor's row, as the walk row by row fails.
  const bool found = kindColumn.index >= 0 && productColumn.index >= 0 &&
                     quantityColumn.index >= 0 && warehouseColumn.index >= 0 &&
                     (invoicing == Invoicing::All || shipmentColumn.index >= 0);
  if (found) {
    ado::VisitRows(lines, [&](std::span<const com::Variant> values) {
      row = values;
      count();
    });
  } else {
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      row = lines.RowValues();
      count();
    }
  }
  lines.MoveFirst();
  return sums.Take();
}

}  // namespace

HRESULT StockBalanceComponent::ApplySlip(int16_t slipKind, ado::Recordset* header,
                                         ado::Recordset* lines, int16_t stockSwitch,
                                         const std::string& /*programClass*/,
                                         int16_t /*vendorType*/, const std::string& /*text*/) {
  return ComponentCall::Run(kInfo, IStockBalanceSlip::kIid, [&] {
    const int direction = SignOfSwitch(stockSwitch);
    if (header == nullptr || lines == nullptr)
      ThrowFailure(com::E_POINTER, "No slip to apply to the stock");
    const KindEffect effect = EffectOf(slipKind);
    if (effect.figure == nullptr)
      return com::S_OK;
    if (header->IsBOF() && header->IsEOF())
      ThrowFailure(com::E_INVALIDARG, "The slip header has no row");
    if (header->IsBOF() || header->IsEOF())
      header->MoveFirst();
    // An unreflected slip, or a retired one, does not count in the balances.
    const com::Variant conditionClass =
        header->GetValue(std::string(effect.header) + "ConditionClass");
    if (conditionClass.IsNull() || conditionClass.ToI2() != 1)
      return com::S_OK;

    // Goods a sales slip invoices from a shipment left the stock when they were shipped: they
    // leave the goods in transit instead.
    const bool invoicesShipments = slipKind == 50 && lines->FieldIndex("NDfNSykdID") >= 0;
    const int sign = effect.sign * direction;
    const std::vector<Balance> balances = SumByBalance(
        *lines, effect.line, sign, invoicesShipments ? Invoicing::OtherLines : Invoicing::All);
    const std::vector<Balance> invoiced =
        invoicesShipments ? SumByBalance(*lines, effect.line, sign, Invoicing::ShipmentLines)
                          : std::vector<Balance>();
    const auto add = [&] {
      // A row is written even when its lines cancel out, so it exists from the slip on as before.
      // The rows' changes are held together, each row naming its own.
      const size_t perBalance = effect.counterFigure != nullptr ? 2 : 1;
      std::vector<StockBook::Change> changes;
      changes.reserve(balances.size() * perBalance + invoiced.size());
      for (const Balance& balance : balances) {
        changes.push_back({effect.figure, balance.amount});
        if (effect.counterFigure != nullptr)
          changes.push_back({effect.counterFigure, -balance.amount});
      }
      for (const Balance& balance : invoiced)
        changes.push_back({kInTransit, balance.amount});
      std::vector<StockBook::Row> rows;
      rows.reserve(balances.size() + invoiced.size());
      const std::span<const StockBook::Change> held(changes);
      size_t at = 0;
      for (const Balance& balance : balances) {
        rows.push_back({balance.product, balance.warehouse, held.subspan(at, perBalance)});
        at += perBalance;
      }
      for (const Balance& balance : invoiced)
        rows.push_back({balance.product, balance.warehouse, held.subspan(at++, 1)});
      StockBook::Add(rows);
    };
    // The rows of a slip change together; one row's change is one step by itself.
    if (balances.size() + invoiced.size() == 1) {
      add();
      return com::S_OK;
    }
    auto session = database::Database::ThreadSession();
    database::Transaction transaction(*session);
    add();
    transaction.Commit();
    return com::S_OK;
  });
}

HRESULT StockBalanceComponent::ApplyDelta(ado::Recordset* row, int32_t reserved,
                                          int16_t stockSwitch) {
  return ComponentCall::Run(kInfo, IStockBalanceDelta::kIid, [&] {
    const int direction = SignOfSwitch(stockSwitch);
    if (reserved != 0)
      ThrowFailure(com::E_INVALIDARG, "The reserved argument is 0");
    if (row == nullptr)
      ThrowFailure(com::E_POINTER, "No balance delta");
    if (row->IsBOF() || row->IsEOF())
      ThrowFailure(com::E_INVALIDARG, "The balance delta has no current row");
    std::vector<StockBook::Change> changes;
    for (const char* figure : {"NZmsZai2", "NZmsHzan2"}) {
      const com::Variant value = row->GetValue(figure);
      if (value.IsNull() || value.IsEmpty())
        continue;
      const com::Currency amount = value.ToCy();
      changes.push_back({figure, direction > 0 ? amount : -amount});
    }
    StockBook::Add(nuvtools::LongValue(row->GetValue("NZmsNSmsmOldID")),
                   nuvtools::LongValue(row->GetValue("NZmsNEmsSoOldID")), changes);
    return com::S_OK;
  });
}

}  // namespace components
