/*
 * Brings an order's stored tax lines into step with a newly made set, matching the two by
 * NJucdEda. Stored lines are first copied into a map of one-row recordsets. A made line that finds
 * a partner updates it if needed and takes it out of the map, and one without a partner is
 * inserted. Whatever remains in the map at the end is deleted. Inserted lines may also need an
 * image, so the slip behind the existing tax lines is looked up through their ids, the same lookup
 * that answers SlipMadeOrderTaxLines.
 */
#include "server/framework/OrderTaxLineRewrite.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/SameValue.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/OrderLineImages.h"
#include "server/framework/SlipKinds.h"

namespace framework {
namespace {

// What a stored tax line keeps of its own whatever is made: its id, the day it was first put in,
// and what the writers stamp.
bool KeptOfTheStored(std::string_view column) {
  // These columns are skipped in the comparison as well, so a made line differing only in them
  // causes no write.
  return column == "NJucdID" || column == "NJucdInputDate" || column == "NJucdUpdateTime" ||
         column == "NJucdProgramClass" || column == "NJucdVendorType";
}

// Throws on a missing recordset even when the call reports success, so callers can use the result
// directly.
ado::RecordsetPtr LineLayout() {
  ado::RecordsetPtr rows;
  CheckComResult(nuvschema::MakeNJucdRecordset(rows));
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// A one-row copy of the current row of `from` in the order line layout.
ado::RecordsetPtr CopyOf(const ado::Recordset& from) {
  // The copy has its own cursor and values, so it stays usable while the source moves on to other
  // rows. Columns the source lacks are not set.
  ado::RecordsetPtr copy = LineLayout();
  copy->AddNew();
  for (int32_t i = 0; i < copy->FieldCount(); ++i) {
    const std::string& name = copy->Field(i).name;
    if (from.FieldIndex(name) >= 0)
      copy->SetValue(i, from.GetValue(name));
  }
  copy->Update();
  copy->MoveFirst();
  return copy;
}

// The rewrite updates and deletes only what this query returns, so the kind condition is what
// keeps the order's goods lines out of its reach.
ado::RecordsetPtr StoredTaxLines(const std::string& userContext,
                                 components::ITableQueryFactory& query, int32_t orderId) {
  return ComponentQuery::Rows(query, database::kTableNJucd)
      .Equal("NJucdNHedID", com::Variant(orderId))
      .Equal("NJucdMkbn", com::Variant(kTaxLine))
      .SortBy("NJucdEda")
      .Open(userContext, 3, 3, 3);
}

// The slip whose images keep one of the tax lines `ids` of order `orderId` as made, the latest
// where several do; none where the tax lines are the order's own.
std::optional<ImageOwner> MakerOf(const std::string& userContext,
                                  components::ITableQueryFactory& query, int32_t orderId,
                                  const std::set<int32_t>& ids) {
  // Without stored tax lines no image can match, so the query is spared.
  if (ids.empty())
    return std::nullopt;
  const ado::RecordsetPtr made = ComponentQuery::Rows(query, database::kTableNJucdImage)
                                     .Equal("NJucdNHedID", com::Variant(orderId))
                                     .Equal("NJucdImageState", com::Variant(kImageMade))
                                     .Equal("NJucdMkbn", com::Variant(kTaxLine))
                                     .SortBy("NJucdImageID")
                                     .Open(userContext, 3, 3, 3);
  // Rows come in rising image id and each match overwrites the last, so the highest id wins: with
  // matching images 5 and 9, the slip of image 9 is returned.
  std::optional<ImageOwner> maker;
  if (made->IsBOF() && made->IsEOF())
    return maker;
  for (made->MoveFirst(); !made->IsEOF(); made->MoveNext()) {
    // Images of tax lines no longer stored are passed over; they say nothing about who made the
    // present ones.
    if (ids.contains(nuvtools::LongValue(*made, "NJucdID")))
      maker = ImageOwner{made->GetValue(kSalesImageColumn), made->GetValue(kShipmentImageColumn)};
  }
  return maker;
}

// Leaves the cursor past the last row, so a caller that still needs a row must move it back.
std::set<int32_t> IdsOf(ado::Recordset& lines) {
  std::set<int32_t> ids;
  if (lines.IsBOF() && lines.IsEOF())
    return ids;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext())
    ids.insert(nuvtools::LongValue(lines, "NJucdID"));
  return ids;
}

// The stored line on the current row of `line` kept as made by `maker`.
void KeepAsMade(const std::string& userContext, components::IRecordWriter& writer,
                const ImageOwner& maker, const ado::Recordset& line) {
  ado::RecordsetPtr image;
  CheckComResult(nuvschema::MakeEmptyRecordset("NJucdImage", image));
  if (!image)
    throw ComFailure(com::E_POINTER, std::nullopt);
  image->AddNew();
  for (int32_t i = 0; i < image->FieldCount(); ++i) {
    const std::string& name = image->Field(i).name;
    if (line.FieldIndex(name) >= 0)
      image->SetValue(i, line.GetValue(name));
  }
  // Set after the copy loop so that the slip and the state win over values of the same name in the
  // line.
  image->SetValue(kSalesImageColumn, maker.salesSlip);
  image->SetValue(kShipmentImageColumn, maker.shipmentSlip);
  image->SetValue("NJucdImageState", com::Variant(kImageMade));
  image->Update();
  image->MoveFirst();
  // The new image's id is not needed here, hence the null pointer for it.
  CheckComResult(
      writer.InsertRecords(userContext, database::kTableNJucdImage, image.get(), 0, 1, nullptr));
}

// Inserts the made line on the current row of `made`, kept as made by `maker` where one is given.
void AddTaxLine(const std::string& userContext, components::IRecordWriter& writer,
                const ado::Recordset& made, const std::optional<ImageOwner>& maker) {
  // The made row is copied so that the id can be filled in below without altering the caller's
  // recordset.
  const ado::RecordsetPtr added = CopyOf(made);
  int32_t id = 0;
  CheckComResult(writer.InsertRecords(userContext, database::kTableNJucd, added.get(), 0, 1, &id));
  if (!maker)
    return;
  added->MoveFirst();
  // The image must carry the id the insert has just given, because MakerOf recognises a slip's tax
  // lines by NJucdID.
  added->SetValue("NJucdID", com::Variant(id));
  added->Update();
  KeepAsMade(userContext, writer, *maker, *added);
}

}  // namespace

bool SlipMadeOrderTaxLines(const std::string& userContext, components::ITableQueryFactory& query,
                           int32_t orderId) {
  const ado::RecordsetPtr stored = StoredTaxLines(userContext, query, orderId);
  return MakerOf(userContext, query, orderId, IdsOf(*stored)).has_value();
}

void RewriteOrderTaxLines(const std::string& userContext, components::ITableQueryFactory& query,
                          components::IRecordWriter& writer, int32_t orderId,
                          ado::Recordset& made) {
  const ado::RecordsetPtr stored = StoredTaxLines(userContext, query, orderId);
  std::map<int16_t, ado::RecordsetPtr> byNumber;
  if (!(stored->IsBOF() && stored->IsEOF())) {
    for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext())
      byNumber.emplace(nuvtools::ShortValue(*stored, "NJucdEda"), CopyOf(*stored));
  }
  // Who made the stored tax lines, looked up at the first line added.
  bool makerRead = false;
  // Empty is also a valid finding, that no slip made the lines, so makerRead is needed to tell it
  // from a lookup not yet done.
  std::optional<ImageOwner> maker;
  if (!(made.IsBOF() && made.IsEOF())) {
    for (made.MoveFirst(); !made.IsEOF(); made.MoveNext()) {
      const auto found = byNumber.find(nuvtools::ShortValue(made, "NJucdEda"));
      if (found == byNumber.end()) {
        if (!makerRead) {
          // Nothing has been deleted yet at this point, so the ids of all the stored tax lines
          // count, including those about to go.
          maker = MakerOf(userContext, query, orderId, IdsOf(*stored));
          makerRead = true;
        }
        AddTaxLine(userContext, writer, made, maker);
        continue;
      }
      ado::Recordset& line = *found->second;
      bool changed = false;
      for (int32_t i = 0; i < line.FieldCount(); ++i) {
        const std::string& name = line.Field(i).name;
        // A column missing from the made layout keeps its stored value instead of being cleared.
        if (KeptOfTheStored(name) || made.FieldIndex(name) < 0 ||
            com::SameValue(line.ValueRef(i), made.GetValue(name)))
          continue;
        line.SetValue(i, made.GetValue(name));
        changed = true;
      }
      if (changed) {
        // The stamps were skipped above and are taken over only with a real change, so an
        // unchanged line keeps its old ones.
        for (const char* stamp : {"NJucdProgramClass", "NJucdVendorType"})
          line.SetValue(stamp, made.GetValue(stamp));
        line.Update();
        line.MoveFirst();
        CheckComResult(writer.UpdateRecords(userContext, database::kTableNJucd, &line));
      }
      // Taken out whether or not it was written; otherwise the closing loop would delete a line
      // that is still wanted.
      byNumber.erase(found);
    }
  }
  // Only stored lines whose number was not made again are left here. Each is deleted through a key
  // row that carries just its id.
  for (const auto& [number, line] : byNumber) {
    const ado::RecordsetPtr key = LineLayout();
    ado::AppendRow(*key, {{"NJucdID", line->GetValue("NJucdID")}});
    key->MoveFirst();
    CheckComResult(writer.DeleteRecords(userContext, database::kTableNJucd, key.get()));
  }
}

}  // namespace framework
