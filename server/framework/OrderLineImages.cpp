#include "server/framework/OrderLineImages.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/ado/DataType.h"
#include "platform/ado/RowStore.h"
#include "platform/ado/VisitRows.h"
#include "platform/com/SameValue.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/OrderLineRaises.h"
#include "server/framework/OrderTaxLineRewrite.h"
#include "server/framework/SlipKinds.h"

namespace framework {
namespace {

using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;

// The line's own columns that scale with its quantity: a take-back that cannot put the line back
// whole (a later slip changed it since) moves them by what the slip moved them.
bool MovesWithQuantity(std::string_view column) {
  static const std::set<std::string_view, std::less<>> kColumns = {
      "NJucdSuryo", "NJucdKingaku", "NJucdGenka",   "NJucdBaika",
      "NJucdArari", "NJucdSotozei", "NJucdUchizei", "NJucdHasu"};
  return kColumns.contains(column);
}

// Columns an image neither compares nor puts back (named in the schema).
bool FollowsTheSlips(std::string_view column) {
  static const std::set<std::string_view, std::less<>> kColumns(
      std::begin(nuvschema::columns::kNJucdFollowsTheSlips),
      std::end(nuvschema::columns::kNJucdFollowsTheSlips));
  return kColumns.contains(column);
}

struct Tables {
  com::ComPtr<components::ITableQueryFactory> query;
  com::ComPtr<components::IRecordWriter> writer;
};

Tables OpenTables(const ImageCaller& caller) {
  return {CreateComponent<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent,
                                                          caller.errorText, caller.refusal),
          CreateComponent<components::IRecordWriter>(components::kClsidOrderSlipTableComponent,
                                                     caller.errorText, caller.refusal)};
}

// An empty recordset of the schema layout `name`; its failure as a COM error.
ado::RecordsetPtr Layout(std::string_view name) {
  ado::RecordsetPtr rows;
  CheckComResult(nuvschema::MakeEmptyRecordset(std::string(name), rows));
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// A one-row copy of the current row of `rows` in the layout `layout`.
ado::RecordsetPtr CopyRow(const ado::Recordset& rows, std::string_view layout) {
  ado::RecordsetPtr copy = Layout(layout);
  copy->AddNew();
  for (int32_t i = 0; i < copy->FieldCount(); ++i)
    copy->SetValue(i, rows.GetValue(copy->Field(i).name));
  copy->Update();
  copy->MoveFirst();
  return copy;
}

ado::RecordsetPtr CopyLine(const ado::Recordset& rows) {
  return CopyRow(rows, "NJucd");
}

ado::RecordsetPtr OwnImages(const ImageCaller& caller, const Tables& tables,
                            std::string_view ownerColumn, int32_t ownerId) {
  return ComponentQuery::Rows(*tables.query, database::kTableNJucdImage)
      .Equal(ownerColumn, com::Variant(ownerId))
      .SortBy("NJucdImageID")
      .Open(caller.userContext, 3, 3, 3);
}

// The places in `columns` of the columns that are the line's own (not those that follow the
// slips).
std::vector<size_t> OwnColumns(const std::vector<std::string>& columns) {
  std::vector<size_t> own;
  own.reserve(columns.size());
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!FollowsTheSlips(columns[i]))
      own.push_back(i);
  }
  return own;
}

// Whether a line's values differ in a column that is the line's own (`own`, OwnColumns). Rows
// still shared with the read (the line untouched) are the same values.
bool ChangedShape(const std::vector<size_t>& own, std::span<const com::Variant> before,
                  std::span<const com::Variant> after) {
  if (before.data() == after.data())
    return false;
  for (const size_t i : own) {
    if (!com::SameValue(before[i], after[i]))
      return true;
  }
  return false;
}

// Images of lines in the image layout, each column found once; the layout is made at the first
// image (a keep mostly makes none).
class ImageRows {
 public:
  ImageRows(std::string_view ownerColumn, int32_t ownerId, const std::vector<std::string>& columns)
      : ownerColumn_(ownerColumn), ownerId_(ownerId), columns_(columns) {}
  void Add(int16_t state, std::span<const com::Variant> line) {
    if (!rows_) {
      rows_ = Layout("NJucdImage");
      for (const std::string& column : columns_)
        at_.push_back(rows_->FieldIndex(column));
    }
    ado::AppendRow(*rows_, [&](ado::Recordset& row) {
      // A slip of one kind names no slip of the other.
      row.SetValue(kSalesImageColumn, com::Variant(int32_t{0}));
      row.SetValue(kShipmentImageColumn, com::Variant(int32_t{0}));
      row.SetValue(ownerColumn_, com::Variant(ownerId_));
      row.SetValue("NJucdImageState", com::Variant(state));
      for (size_t i = 0; i < at_.size(); ++i) {
        if (at_[i] >= 0)
          row.SetValue(at_[i], line[i]);
      }
    });
  }
  bool empty() const { return !rows_ || rows_->RecordCount() == 0; }
  // REQUIRES: !empty().
  ado::Recordset& rows() { return *rows_; }

 private:
  ado::RecordsetPtr rows_;
  std::string_view ownerColumn_;
  int32_t ownerId_;
  const std::vector<std::string>& columns_;
  std::vector<int32_t> at_;  // each line column's place among the image's, -1 for none
};

// What a slip kept of an order's lines: by line id, its image's id and state, and the image of
// the line as the slip left it (0 for none).
struct KeptImage {
  int32_t image = 0;
  int16_t state = kImageChanged;
  int32_t left = 0;
};
using KeptImages = std::map<int32_t, KeptImage>;

KeptImages ReadKept(const ImageCaller& caller, const Tables& tables, std::string_view ownerColumn,
                    int32_t ownerId, int32_t orderId) {
  KeptImages kept;
  const ado::RecordsetPtr own = OwnImages(caller, tables, ownerColumn, ownerId);
  if (own->IsBOF() && own->IsEOF())
    return kept;
  for (own->MoveFirst(); !own->IsEOF(); own->MoveNext()) {
    if (LongValue(*own, "NJucdNHedID") != orderId)
      continue;
    KeptImage& k = kept[LongValue(*own, "NJucdID")];
    const int16_t state = ShortValue(*own, "NJucdImageState");
    if (state == kImageLeft) {
      k.left = LongValue(*own, "NJucdImageID");
    } else {
      k.image = LongValue(*own, "NJucdImageID");
      k.state = state;
    }
  }
  return kept;
}

// A goods line whose sold or shipped quantities moved since its image was kept is finished as
// they make it: by the flag of `image` (if any) where it agrees, else by the stored line's, else
// finished once they reach its quantity.
void SetFinished(ado::Recordset& edited, const ado::Recordset& stored,
                 const ado::Recordset* image) {
  if (ShortValue(edited, "NJucdMkbn") != 0)
    return;
  const com::Currency ordered = AmountValue(edited, "NJucdSuryo");
  const com::Currency sold = AmountValue(edited, "NJucdRuikei");
  const com::Currency shipped = AmountValue(edited, "NJucdHaraiRuikei");
  const bool reached = ordered != com::Currency() &&
                       nuvtools::CurrencyAbs(sold + shipped) >= nuvtools::CurrencyAbs(ordered);
  const auto agrees = [&](const ado::Recordset& row) {
    return (ShortValue(row, "NJucdSumiFlg") != 0) == reached;
  };
  const ado::Recordset* from = image != nullptr && agrees(*image) ? image
                               : agrees(stored)                   ? &stored
                                                                  : nullptr;
  if (from != nullptr) {
    edited.SetValue("NJucdSumiFlg", from->GetValue("NJucdSumiFlg"));
    edited.SetValue("NJucdSumiFlgType", from->GetValue("NJucdSumiFlgType"));
    return;
  }
  const int16_t type = !reached                     ? 0
                       : shipped == com::Currency() ? 50
                       : sold == com::Currency()    ? 25
                                                    : 2;
  edited.SetValue("NJucdSumiFlg", com::Variant(static_cast<int16_t>(reached ? 1 : 0)));
  edited.SetValue("NJucdSumiFlgType", com::Variant(type));
}

// How a put-back line is finished: its own order raised where more is delivered of it since
// than it then orders (the raise then stands in place of the image's own order).
struct PutBackRaise {
  OrderLineRaises& raises;
  const OrderLineRecalc& recalc;
  bool raised = false;  // a line's figures followed what was delivered of it
};

// `edited` (a line as its own order) raised as what is delivered of it asks, and forgotten as
// raised before: answers whether it was raised.
bool RaiseAsDelivered(PutBackRaise& raise, ado::Recordset& edited) {
  raise.raises.Forget(LongValue(edited, "NJucdID"));
  if (ShortValue(edited, "NJucdMkbn") != 0)
    return false;
  const bool raised = raise.raises.Follow(edited, DeliveredOf(edited), true, raise.recalc);
  raise.raised = raise.raised || raised;
  return raised;
}

// The image's line put back over the stored line `stored`, keeping what was sold and shipped of
// it since.
void PutBack(const ImageCaller& caller, const Tables& tables, const ado::Recordset& image,
             ado::Recordset& stored, const OrderLineRemainder& remainder, PutBackRaise& raise) {
  const ado::RecordsetPtr edited = CopyLine(stored);
  for (int32_t i = 0; i < edited->FieldCount(); ++i) {
    const std::string& name = edited->Field(i).name;
    if (!FollowsTheSlips(name) || name == "NJucdSumiFlg" || name == "NJucdSumiFlgType")
      edited->SetValue(i, image.GetValue(name));
  }
  edited->Update();
  const bool raised = RaiseAsDelivered(raise, *edited);
  const bool movedSince =
      raised || !(stored.GetValue("NJucdRuikei") == image.GetValue("NJucdRuikei")) ||
      !(stored.GetValue("NJucdHaraiRuikei") == image.GetValue("NJucdHaraiRuikei"));
  if (movedSince)
    SetFinished(*edited, stored, &image);
  edited->SetValue("NJucdZan",
                   movedSince ? com::Variant(remainder(*edited)) : image.GetValue("NJucdZan"));
  edited->Update();
  // The whole row is written: a column the line held empty (NULL) is put back empty too, which
  // a field-table update never writes.
  edited->MoveFirst();
  CheckComResult(
      tables.writer->UpdateRecords(caller.userContext, database::kTableNJucd, edited.get()));
}

void DeleteRow(const ImageCaller& caller, const Tables& tables, int32_t table, const char* key,
               int32_t id, std::string_view layout) {
  const ado::RecordsetPtr row = Layout(layout);
  ado::AppendRow(*row, {{key, com::Variant(id)}});
  row->MoveFirst();
  CheckComResult(tables.writer->DeleteRecords(caller.userContext, table, row.get()));
}

void SetImageState(const ImageCaller& caller, const Tables& tables, int32_t imageId,
                   int16_t state) {
  // Only the key and the state: the writer rewrites every column the row has.
  const ado::RecordsetPtr row =
      ado::MakeRecordset({{"NJucdImageID", ado::adInteger}, {"NJucdImageState", ado::adSmallInt}});
  ado::AppendRow(
      *row, {{"NJucdImageID", com::Variant(imageId)}, {"NJucdImageState", com::Variant(state)}});
  row->MoveFirst();
  CheckComResult(
      tables.writer->UpdateRecords(caller.userContext, database::kTableNJucdImage, row.get()));
}

// The order line's own columns (those an image compares and puts back).
const std::vector<std::string>& OwnLineColumns() {
  static const std::vector<std::string> kColumns = [] {
    std::vector<std::string> columns;
    const ado::RecordsetPtr line = Layout("NJucd");
    for (int32_t i = 0; i < line->FieldCount(); ++i) {
      if (!FollowsTheSlips(line->Field(i).name))
        columns.push_back(line->Field(i).name);
    }
    return columns;
  }();
  return kColumns;
}

bool SameOwnValues(const ado::Recordset& a, const ado::Recordset& b) {
  for (const std::string& column : OwnLineColumns()) {
    if (!com::SameValue(a.GetValue(column), b.GetValue(column)))
      return false;
  }
  return true;
}

bool IsAmount(const com::Variant& value) {
  return !value.IsNull() && !value.IsEmpty();
}

// `value` of `column` with a slip's change from `asLeft` back to `before` taken out of it: the
// quantity and the amounts that follow it move by what the slip moved them; any other column
// goes back where it still holds what the slip left, and keeps a later change.
com::Variant WithoutChange(std::string_view column, const com::Variant& value,
                           const com::Variant& asLeft, const com::Variant& before) {
  if (MovesWithQuantity(column) && IsAmount(value) && IsAmount(asLeft) && IsAmount(before))
    return com::Variant(value.ToCy() + (before.ToCy() - asLeft.ToCy()));
  return com::SameValue(value, asLeft) ? before : value;
}

// The stored order line `lineId` on its row, or null when it is gone.
ado::RecordsetPtr StoredLine(const ImageCaller& caller, const Tables& tables, int32_t lineId) {
  ado::RecordsetPtr stored = ComponentQuery::Rows(*tables.query, database::kTableNJucd)
                                 .Equal("NJucdID", com::Variant(lineId))
                                 .Open(caller.userContext, 3, 3, 3);
  if (stored->IsBOF() && stored->IsEOF())
    return {};
  stored->MoveFirst();
  return stored;
}

// The images of line `lineId` kept after image `imageId` (by any slip), in the order kept.
ado::RecordsetPtr LaterImages(const ImageCaller& caller, const Tables& tables, int32_t lineId,
                              int32_t imageId) {
  const ado::RecordsetPtr all = ComponentQuery::Rows(*tables.query, database::kTableNJucdImage)
                                    .Equal("NJucdID", com::Variant(lineId))
                                    .SortBy("NJucdImageID")
                                    .Open(caller.userContext, 3, 3, 3);
  ado::RecordsetPtr later = Layout("NJucdImage");
  if (all->IsBOF() && all->IsEOF())
    return later;
  for (all->MoveFirst(); !all->IsEOF(); all->MoveNext()) {
    // A line's own order is no slip's image.
    if (LongValue(*all, "NJucdImageID") <= imageId ||
        ShortValue(*all, "NJucdImageState") == kOwnOrderState)
      continue;
    later->AddNew();
    for (int32_t i = 0; i < later->FieldCount(); ++i)
      later->SetValue(i, all->GetValue(later->Field(i).name));
    later->Update();
  }
  return later;
}

// The stored line, which a later slip changed since the slip kept `image` (the line before it)
// and `asLeft` (the line as it left it), without the slip's own change; what was sold and shipped
// of it stays.
void TakeOutOf(const ImageCaller& caller, const Tables& tables, const ado::Recordset& image,
               const ado::Recordset& asLeft, const ado::Recordset& stored,
               const OrderLineRemainder& remainder, PutBackRaise& raise) {
  const ado::RecordsetPtr edited = CopyLine(stored);
  for (const std::string& column : OwnLineColumns())
    edited->SetValue(column, WithoutChange(column, stored.GetValue(column), asLeft.GetValue(column),
                                           image.GetValue(column)));
  edited->Update();
  RaiseAsDelivered(raise, *edited);
  SetFinished(*edited, stored, nullptr);
  edited->SetValue("NJucdZan", com::Variant(remainder(*edited)));
  edited->Update();
  edited->MoveFirst();
  CheckComResult(
      tables.writer->UpdateRecords(caller.userContext, database::kTableNJucd, edited.get()));
}

// The same for the current row of `later`, an image another slip kept of the line since.
void TakeOutOfImage(const ImageCaller& caller, const Tables& tables, const ado::Recordset& image,
                    const ado::Recordset& asLeft, const ado::Recordset& later) {
  const ado::RecordsetPtr edited = CopyRow(later, "NJucdImage");
  bool changed = false;
  for (const std::string& column : OwnLineColumns()) {
    const com::Variant value = WithoutChange(column, later.GetValue(column),
                                             asLeft.GetValue(column), image.GetValue(column));
    if (!com::SameValue(value, later.GetValue(column))) {
      edited->SetValue(column, value);
      changed = true;
    }
  }
  if (!changed)
    return;
  edited->Update();
  edited->MoveFirst();
  CheckComResult(
      tables.writer->UpdateRecords(caller.userContext, database::kTableNJucdImage, edited.get()));
}

// Image `imageId` handed to the slip named by `owner`.
void SetImageOwner(const ImageCaller& caller, const Tables& tables, int32_t imageId,
                   const ImageOwner& owner) {
  const ado::RecordsetPtr row =
      ado::MakeRecordset({{"NJucdImageID", ado::adInteger},
                          {std::string(kSalesImageColumn), ado::adInteger},
                          {std::string(kShipmentImageColumn), ado::adInteger}});
  ado::AppendRow(*row, {{"NJucdImageID", com::Variant(imageId)},
                        {kSalesImageColumn, owner.salesSlip},
                        {kShipmentImageColumn, owner.shipmentSlip}});
  row->MoveFirst();
  CheckComResult(
      tables.writer->UpdateRecords(caller.userContext, database::kTableNJucdImage, row.get()));
}

// The slip that made the order's tax lines anew over lines the slip being taken back made, and
// its first image of that: the tax lines the slip deleted before then are that slip's to put
// back.
struct TaxHeir {
  ImageOwner owner;
  int32_t since = 0;
};

// An image of the slip being taken back, as read.
struct Image {
  int32_t id;
  int32_t line;
  int16_t state;
  ado::RecordsetPtr row;
};

// The take-back of one slip's images, stage by stage: the lines it made go, the lines it deleted
// come back, the lines it changed are put back (or their change taken out), and its images are
// forgotten as each is done.
class ImageRestore {
 public:
  ImageRestore(const ImageCaller& caller, std::string_view ownerColumn, int32_t ownerId,
               const OrderLineRecalc& recalc)
      : caller_(caller), tables_(OpenTables(caller)), recalc_(recalc) {
    const ado::RecordsetPtr rows = OwnImages(caller_, tables_, ownerColumn, ownerId);
    if (rows->IsBOF() && rows->IsEOF())
      return;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      Image image{LongValue(*rows, "NJucdImageID"), LongValue(*rows, "NJucdID"),
                  ShortValue(*rows, "NJucdImageState"), CopyRow(*rows, "NJucdImage")};
      if (image.state == kImageLeft)
        left_.emplace(image.line, image.row);
      images_.push_back(std::move(image));
    }
    raises_.emplace(caller_, OrderId());
  }

  bool Empty() const { return images_.empty(); }
  // Whether a line put back was raised or given back as what is delivered of it asks.
  bool Raised() const { return raise_ && raise_->raised; }

  // Whether the order's tax lines standing now are a slip's make.
  bool SlipTaxLinesStand() const {
    return SlipMadeOrderTaxLines(caller_.userContext, *tables_.query, OrderId());
  }

  bool OrderStored() const {
    return ComponentQuery::Count(*tables_.query, database::kTableNJuch)
               .Equal("NJuchID", com::Variant(OrderId()))
               .OpenCount(caller_.userContext, 3, 3, 3) > 0;
  }

  void ForgetAll() const {
    for (const Image& image : images_)
      Forget(image);
  }

  // Deletes the lines the slip made. Where a later slip deleted one, that slip made the tax lines
  // anew over it, so the tax lines this slip deleted until then are its to put back: answers it.
  // A line the slip made whose delete it holds too (handed to it by the later slip's take-back)
  // neither goes nor comes back.
  std::optional<TaxHeir> DeleteMadeLines() const {
    std::optional<TaxHeir> heir;
    for (const Image& image : images_) {
      if (image.state != kImageMade)
        continue;
      if (StoredLine(caller_, tables_, image.line)) {
        raises_->Forget(image.line);
        DeleteRow(caller_, tables_, database::kTableNJucd, "NJucdID", image.line, "NJucd");
      } else {
        for (const Image& own : images_) {
          if (own.state == kImageDeleted && own.line == image.line)
            unmade_.insert(own.id);
        }
        const ado::RecordsetPtr later = LaterImages(caller_, tables_, image.line, image.id);
        for (later->MoveFirst(); !later->IsEOF(); later->MoveNext()) {
          if (ShortValue(*later, "NJucdImageState") != kImageDeleted ||
              IsOwn(LongValue(*later, "NJucdImageID")))
            continue;
          const int32_t deleted = LongValue(*later, "NJucdImageID");
          if (!heir)
            heir = TaxHeir{ImageOwner{later->GetValue(kSalesImageColumn),
                                      later->GetValue(kShipmentImageColumn)},
                           deleted};
          heir->since = std::min(heir->since, deleted);
          DeleteRow(caller_, tables_, database::kTableNJucdImage, "NJucdImageID", deleted,
                    "NJucdImage");
        }
      }
      Forget(image);
    }
    return heir;
  }

  // Puts the lines the slip deleted back (over a line of their id stored since), but the tax lines
  // an heir of DeleteMadeLines takes over: those the slip deleted before the heir made its own.
  // Tax lines the slip deleted after (the heir's, when the slip made the tax lines anew again)
  // come back, as the tax lines the slip made then go.
  void PutBackDeletedLines(const std::optional<TaxHeir>& heir,
                           const OrderLineRemainder& remainder) const {
    for (const Image& image : images_) {
      if (image.state != kImageDeleted)
        continue;
      if (unmade_.contains(image.id)) {
        Forget(image);
        continue;
      }
      if (heir && image.id < heir->since && ShortValue(*image.row, "NJucdMkbn") == kTaxLine) {
        SetImageOwner(caller_, tables_, image.id, heir->owner);
        continue;
      }
      if (const ado::RecordsetPtr stored = StoredOwnLine(image.line)) {
        PutBack(caller_, tables_, *image.row, *stored, remainder, Raise());
      } else {
        const ado::RecordsetPtr line = CopyLine(*image.row);
        CheckComResult(tables_.writer->InsertRecords(caller_.userContext, database::kTableNJucd,
                                                     line.get(), components::kInsertKeepingIds, 1,
                                                     nullptr));
      }
      Forget(image);
    }
  }

  // Puts the lines the slip changed back where they still hold what it left, else takes its own
  // change out of them; and out of the images later slips kept of them, which saw it.
  void PutBackChangedLines(const OrderLineRemainder& remainder) const {
    for (const Image& image : images_) {
      if (image.state != kImageChanged)
        continue;
      const auto found = left_.find(image.line);
      const ado::Recordset* asLeft = found == left_.end() ? nullptr : found->second.get();
      if (const ado::RecordsetPtr stored = StoredOwnLine(image.line)) {
        if (asLeft == nullptr || SameOwnValues(*stored, *asLeft))
          PutBack(caller_, tables_, *image.row, *stored, remainder, Raise());
        else
          TakeOutOf(caller_, tables_, *image.row, *asLeft, *stored, remainder, Raise());
      }
      if (asLeft != nullptr)
        TakeOutOfLaterImages(image, *asLeft);
      Forget(image);
    }
  }

  void ForgetLeft() const {
    for (const Image& image : images_) {
      if (image.state == kImageLeft)
        Forget(image);
    }
  }

 private:
  int32_t OrderId() const { return LongValue(*images_.front().row, "NJucdNHedID"); }
  // The stored line `lineId` as its own order (a raised line's figures its own ones), or null.
  ado::RecordsetPtr StoredOwnLine(int32_t lineId) const {
    ado::RecordsetPtr stored = StoredLine(caller_, tables_, lineId);
    if (stored)
      raises_->SetOwnFigures(*stored);
    return stored;
  }
  PutBackRaise& Raise() const {
    if (!raise_)
      raise_.emplace(PutBackRaise{*raises_, recalc_});
    return *raise_;
  }

  void TakeOutOfLaterImages(const Image& image, const ado::Recordset& asLeft) const {
    const ado::RecordsetPtr later = LaterImages(caller_, tables_, image.line, image.id);
    for (later->MoveFirst(); !later->IsEOF(); later->MoveNext()) {
      if (ShortValue(*later, "NJucdImageState") != kImageMade &&
          !IsOwn(LongValue(*later, "NJucdImageID")))
        TakeOutOfImage(caller_, tables_, *image.row, asLeft, *later);
    }
  }

  bool IsOwn(int32_t imageId) const {
    return std::any_of(images_.begin(), images_.end(),
                       [&](const Image& image) { return image.id == imageId; });
  }

  void Forget(const Image& image) const {
    DeleteRow(caller_, tables_, database::kTableNJucdImage, "NJucdImageID", image.id, "NJucdImage");
  }

  const ImageCaller& caller_;
  Tables tables_;
  const OrderLineRecalc& recalc_;
  std::vector<Image> images_;
  std::map<int32_t, ado::RecordsetPtr> left_;  // the lines as the slip left them, by line id
  // The deletes the slip holds of lines it made itself (DeleteMadeLines).
  mutable std::set<int32_t> unmade_;
  // The own orders of the order's raised lines, changed as lines are put back.
  mutable std::optional<OrderLineRaises> raises_;
  mutable std::optional<PutBackRaise> raise_;
};

}  // namespace

OrderLineImages::OrderLineImages(const ImageCaller& caller, int32_t orderId)
    : caller_(caller), orderId_(orderId) {
  if (orderId_ != 0)
    before_ = Read();
}

OrderLineImages::OrderLineImages(const ImageCaller& caller, int32_t orderId, ado::Recordset& lines)
    : caller_(caller), orderId_(orderId) {
  if (orderId_ != 0)
    before_ = LinesOf(lines);
}

OrderLineImages::Lines OrderLineImages::Read() const {
  const Tables tables = OpenTables(caller_);
  const ado::RecordsetPtr rows = ComponentQuery::Rows(*tables.query, database::kTableNJucd)
                                     .Equal("NJucdNHedID", com::Variant(orderId_))
                                     .Open(caller_.userContext, 3, 3, 3);
  return LinesOf(*rows);
}

OrderLineImages::Lines OrderLineImages::LinesOf(ado::Recordset& rows) const {
  Lines lines;
  lines.columns.reserve(static_cast<size_t>(rows.FieldCount()));
  for (int32_t i = 0; i < rows.FieldCount(); ++i)
    lines.columns.push_back(rows.Field(i).name);
  if (rows.IsBOF() && rows.IsEOF())
    return lines;
  lines.rows.Reserve(static_cast<size_t>(rows.RecordCount()));
  const int32_t id = rows.FieldIndex("NJucdID");
  // Shared, each row's values are where the recordset holds them; otherwise (a change pending, a
  // row deleted) they are copied.
  lines.held = ado::ShareRows(rows);
  std::shared_ptr<std::vector<ado::Row>> copy;
  if (!lines.held) {
    copy = std::make_shared<std::vector<ado::Row>>();
    lines.held = copy;
  }
  std::vector<int32_t> copied;  // the copied rows' ids, placed once the copy stops growing
  ado::VisitRows(rows, [&](std::span<const com::Variant> values) {
    const int32_t line = LongValue(id >= 0 ? values[static_cast<size_t>(id)] : rows.ValueRef(id));
    if (copy) {
      copy->push_back(ado::Row{{values.begin(), values.end()}});
      copied.push_back(line);
    } else {
      lines.rows.Add(line, values);
    }
  });
  for (size_t i = 0; i < copied.size(); ++i)
    lines.rows.Add(copied[i], (*copy)[i].values);
  lines.rows.Seal();
  // A raised line as its own order: its figures the own ones, in values of its own.
  const OrderLineRaises raises(caller_, orderId_);
  if (raises.empty())
    return lines;
  const std::vector<int32_t> figures = OrderLineRaises::FigurePlaces(lines.columns);
  nuvtools::FirstById<std::span<const com::Variant>> asOwn;
  for (const auto& [line, values] : lines.rows) {
    const std::vector<com::Variant>* own = raises.OwnFigures(line);
    if (own == nullptr) {
      asOwn.Add(line, values);
      continue;
    }
    std::vector<com::Variant>& copied = lines.own.emplace_back(values.begin(), values.end());
    for (size_t f = 0; f < figures.size(); ++f) {
      if (figures[f] >= 0)
        copied[static_cast<size_t>(figures[f])] = (*own)[f];
    }
    asOwn.Add(line, copied);
  }
  asOwn.Seal();
  lines.rows = std::move(asOwn);
  return lines;
}

void OrderLineImages::Keep(std::string_view ownerColumn, int32_t ownerId) {
  if (orderId_ != 0)
    KeepAfter(ownerColumn, ownerId, Read());
}

void OrderLineImages::Keep(std::string_view ownerColumn, int32_t ownerId, ado::Recordset& lines,
                           bool ownerIsNew) {
  if (orderId_ != 0)
    KeepAfter(ownerColumn, ownerId, LinesOf(lines), ownerIsNew);
}

void OrderLineImages::KeepAfter(std::string_view ownerColumn, int32_t ownerId, Lines after,
                                bool ownerIsNew) {
  const Tables tables = OpenTables(caller_);
  // What the slip kept before matters only for a line deleted or changed in shape: most keeps
  // find none, and read nothing of it.
  std::optional<KeptImages> kept;
  const auto keptOf = [&](int32_t id) -> const KeptImage* {
    if (!kept)
      kept = ownerIsNew ? KeptImages() : ReadKept(caller_, tables, ownerColumn, ownerId, orderId_);
    const auto found = kept->find(id);
    return found == kept->end() ? nullptr : &found->second;
  };
  const auto forgetLeft = [&](const KeptImage& k) {
    if (k.left != 0)
      DeleteRow(caller_, tables, database::kTableNJucdImage, "NJucdImageID", k.left, "NJucdImage");
  };
  ImageRows images(ownerColumn, ownerId, before_.columns);
  const std::vector<size_t> shape = OwnColumns(before_.columns);
  for (const auto& [id, line] : before_.rows) {
    const std::span<const com::Variant>* now = after.rows.Find(id);
    if (now != nullptr && !ChangedShape(shape, line, *now))
      continue;
    const KeptImage* const image = keptOf(id);
    const bool imaged = image != nullptr && image->image != 0;
    if (now == nullptr) {
      if (!imaged) {
        images.Add(kImageDeleted, line);
      } else if (image->state == kImageMade) {
        // Made and deleted by the same slip: nothing of it to put back.
        DeleteRow(caller_, tables, database::kTableNJucdImage, "NJucdImageID", image->image,
                  "NJucdImage");
      } else if (image->state == kImageChanged) {
        SetImageState(caller_, tables, image->image, kImageDeleted);
      }
      if (image != nullptr)
        forgetLeft(*image);
      continue;
    }
    if (!imaged) {
      images.Add(kImageChanged, line);
    } else if (image->state != kImageChanged) {
      continue;
    } else {
      forgetLeft(*image);
    }
    images.Add(kImageLeft, *now);
  }
  for (const auto& [id, line] : after.rows) {
    if (before_.rows.Find(id) == nullptr)
      images.Add(kImageMade, line);
  }
  before_ = std::move(after);
  if (images.empty())
    return;
  const int32_t count = images.rows().RecordCount();
  images.rows().MoveFirst();
  CheckComResult(tables.writer->InsertRecords(caller_.userContext, database::kTableNJucdImage,
                                              &images.rows(), 0, count, nullptr));
}

RestoredImages RestoreOrderLineImages(const ImageCaller& caller, std::string_view ownerColumn,
                                      int32_t ownerId, const OrderLineRemainder& remainder,
                                      const OrderLineRecalc& recalc) {
  ImageRestore restore(caller, ownerColumn, ownerId, recalc);
  if (restore.Empty())
    return {};
  // An order deleted since has nothing to put back into.
  if (!restore.OrderStored()) {
    restore.ForgetAll();
    return {};
  }
  const std::optional<TaxHeir> heir = restore.DeleteMadeLines();
  restore.PutBackDeletedLines(heir, remainder);
  restore.PutBackChangedLines(remainder);
  restore.ForgetLeft();
  return {true, restore.Raised() || restore.SlipTaxLinesStand()};
}

}  // namespace framework
