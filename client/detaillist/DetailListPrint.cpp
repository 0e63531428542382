/*
 * Drives a list's output through two components: an engine that prints and an image that holds the
 * generated pages. A run makes the components, hands over the conditions, generates the image,
 * gives it to the engine and then outputs it, and each step relies on the one before. Output does
 * this in one call, while a preview spreads it over PreparePreview, PreviewPage and EndPreview.
 * The held image doubles as the busy mark, so it must be let go when a run ends. COM errors are
 * caught in the public run methods and shown there.
 */
#include "client/detaillist/DetailListPrint.h"

#include <algorithm>

#include "client/common/ComCheck.h"
#include "client/common/MessageBoxes.h"
#include "client/detaillist/DetailValues.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/SlipPrintRun.h"
#include "platform/components/interfaces/DetailListInterfaces.h"
#include "platform/tools/DateText.h"
#include "platform/ui/Interaction.h"

namespace j6390 {
namespace {

// The same groupings for which IsSlipWise answers false; GetFormatId adds one to the format for
// them, so the two lists have to agree.
constexpr int16_t kProductGroupings[] = {20, 11, 12, 13, 14, 44, 45, 46};

using nuvclient::Check;

components::OutputTypeEnum OutputTypeOf(Screen screen) {
  switch (screen) {
    case Screen::kPurchase:
      return components::OUTPUT_TYPE_P6390;
    case Screen::kShipment:
      return components::OUTPUT_TYPE_P9470;
    default:
      return components::OUTPUT_TYPE_J6390;
  }
}

// A copy of the current row of `rows` with rows of its own: what the print is handed may be
// changed without touching the screen's own display items (a clone would share them).
ado::RecordsetPtr DetachedCopy(ado::Recordset& rows) {
  std::vector<ado::FieldInfo> fields;
  for (int32_t f = 0; f < rows.FieldCount(); ++f)
    fields.push_back(rows.Field(f));
  ado::RecordsetPtr copy = ado::MakeRecordset(fields);
  // Without a current row the copy has the fields but no row, which is why HandOver tests IsEOF
  // before it touches a value.
  if (!rows.IsBOF() && !rows.IsEOF()) {
    std::vector<com::Variant> values(rows.RowValues().begin(), rows.RowValues().end());
    copy->AppendRow(values);
  }
  copy->MoveFirst();
  return copy;
}

// A missing recordset, row or column and an empty or null value all come back as 0, which
// PeriodText prints as a blank date.
int32_t ItemLong(ado::Recordset* rows, std::string_view key) {
  if (rows == nullptr || rows->IsBOF() || rows->IsEOF() || rows->FieldIndex(key) < 0)
    return 0;
  const com::Variant value = rows->GetValue(key);
  return value.IsEmpty() || value.IsNull() ? 0 : value.ToI4();
}

// The period a run prints under its title.
std::string PeriodText(int32_t start, int32_t end) {
  const auto date = [](int32_t value) {
    return value > 0 ? nuvtools::FormatDate("%Y/%02M/%02D", value) : std::string();
  };
  return "集計期間 " + date(start) + " 〜 " + date(end);
}

}  // namespace

int32_t DetailListPrint::GetFormatId(int32_t kind) const {
  // Returns before the product step below, so kind 7 stays 0 under a product grouping too.
  if (kind == 7)
    return 0;
  const bool second = kind == 5;
  int32_t format = 0;
  switch (document_.screen()) {
    case Screen::kPurchase:
      format = second ? 7431 : 7401;
      break;
    case Screen::kShipment:
      format = second ? 8751 : 8721;
      break;
    default:
      format = second ? 3041 : 3021;
      break;
  }
  // Either the grouping or betumeisaiType 20 selects the neighbouring format. The shipment list
  // with kind 5 and grouping 20 gives 8751 + 1 = 8752; the purchase list with kind 2 and
  // betumeisaiType 20 gives 7402.
  const int16_t grouping = condition_.GetGotoType();
  if (std::find(std::begin(kProductGroupings), std::end(kProductGroupings), grouping) !=
          std::end(kProductGroupings) ||
      condition_.GetBetumeisaiType() == 20)
    ++format;
  return format;
}

// The engine is made once and kept for later runs, while the image is new for each run.
void DetailListPrint::MakeComponents() {
  if (!engine_)
    engine_ = slipkit::CreateComponent<components::IPrintSetup>(components::kClsidPrintSetup);
  // Letting the old image go first means that a failed creation leaves image_ null, and Busy then
  // answers false.
  image_ = nullptr;
  image_ =
      slipkit::CreateComponent<components::INUVOOutputImage>(components::kClsidDetailListOutput);
}

// Needs both components from MakeComponents and must finish before Generate. A failure is thrown
// to the caller, which shows it and ends the run.
void DetailListPrint::HandOver(int32_t format, int32_t kind) {
  ado::RecordsetPtr formatRows;
  Check(image_->GetFormatInfo(format, 0, &formatRows));
  ado::RecordsetPtr main, display, output;
  condition_.GetRecordset(main, CCondition::kMain);
  condition_.GetRecordset(display, CCondition::kDisplay);
  condition_.GetRecordset(output, CCondition::kOutput);
  if (!main || !display || !output)
    throw com::ComError(com::E_POINTER, "条件指示がありません。");
  Check(image_->SetOutputType(OutputTypeOf(document_.screen())));
  Check(engine_->SetPrintConditions(output.get(), document_.programId(), kind));
  // Project items the document does not use are set to 0 below, so the work is done on a detached
  // copy and the screen's own settings keep their values.
  ado::RecordsetPtr items = DetachedCopy(*display);
  static constexpr const char* kProjectItems[] = {"sh_item_pj1code", "sh_item_pj2code",
                                                  "sh_item_pj3code"};
  for (size_t n = 0; n < 3; ++n) {
    if (!document_.projectItemsInUse()[n] && !items->IsEOF() &&
        items->FieldIndex(kProjectItems[n]) >= 0)
      items->SetValue(kProjectItems[n], com::Variant(int32_t{0}));
  }
  if (!items->IsEOF())
    items->Update();
  // The document, the engine and the image all receive this same adjusted copy, not the screen's
  // display recordset.
  document_.conditionHolder() = items;
  Check(engine_->SetDisplayItems(items.get()));
  items->MoveFirst();
  int32_t rows = 0;
  // The engine works out how many body lines fit the format, and the image has to know that number
  // before it generates.
  Check(engine_->GetBodyLineCount(1, format, document_.title(), formatRows.get(), &rows));
  Check(image_->SetMaxBodyCount(format, rows));
  formatRows = nullptr;
  // The image reads the kind from the output conditions; the stored choice comes back after.
  const bool hasOutput =
      !output->IsBOF() && !output->IsEOF() && output->FieldIndex("s_output") >= 0;
  const com::Variant kept = hasOutput ? output->GetValue("s_output") : com::Variant();
  if (hasOutput) {
    output->SetValue("s_output", com::Variant(kind));
    output->Update();
  }
  // A destructor does the restoring, so the stored choice also returns when one of the
  // SetConditionInfo calls below throws. The guard refers to output and kept, which are declared
  // earlier and therefore outlive it. Its exceptions are swallowed because one leaving a
  // destructor would terminate the program.
  struct Restore {
    ado::Recordset* rows;
    const com::Variant& value;
    bool active;
    ~Restore() {
      if (!active)
        return;
      try {
        rows->SetValue("s_output", value);
        rows->Update();
      } catch (const std::exception&) {
        // The value was taken from this row; putting it back cannot be refused.
      }
    }
  } restore{output.get(), kept, hasOutput};
  Check(image_->SetConditionInfo(0, main.get()));
  Check(image_->SetConditionInfo(2, items.get()));
  Check(image_->SetConditionInfo(1, output.get()));
}

bool DetailListPrint::Generate() {
  const com::HRESULT hr = image_->GenerateOutputImage();
  // S_FALSE is a success code and passes this check, so the comparison below is what separates an
  // empty list from a generated image.
  Check(hr);
  return hr == com::S_OK;
}

void DetailListPrint::ShowNothingListed() const {
  nuvclient::ShowTextBox(view_.GetSafeHwnd(), document_.title(), MessageText(897),
                         ui::MB_OK | ui::MB_ICONINFORMATION);
}

void DetailListPrint::ShowError(const com::ComError& error) const {
  ShowComError(view_.GetSafeHwnd(), document_.title(), error, error.hr() != kInformationCode);
}

bool DetailListPrint::Output(int32_t kind) {
  // A preview that is still open holds the image too, so a print is refused until EndPreview.
  if (Busy())
    return false;
  bool done = false;
  try {
    MakeComponents();
    HandOver(GetFormatId(kind), kind);
    ado::RecordsetPtr main;
    condition_.GetRecordset(main, CCondition::kMain);
    Check(engine_->SetConditionText(
        PeriodText(ItemLong(main.get(), "sh_startdate"), ItemLong(main.get(), "sh_enddate"))));
    // S_FALSE: the conditions list nothing; a failure is the component's.
    if (Generate()) {
      Check(engine_->SetOutputImage(image_.get()));
      int32_t more = 0;
      Check(engine_->Output(0, 0, 0, &more));
      done = true;
    } else {
      ShowNothingListed();
    }
  } catch (const com::ComError& error) {
    ShowError(error);
  }
  // The run ends on every path, and no image is held afterwards.
  slipkit::EndImageRun(engine_.get(), image_);
  // Set only after the engine's Output call has succeeded, so an empty list or a failed run
  // reports no destination.
  if (done)
    slipkit::TellWhereItWent(view_, *engine_);
  return done;
}

// On success the image is deliberately left held for PreviewPage. Both unsuccessful paths call
// EndPreview themselves.
bool DetailListPrint::PreparePreview() {
  pageFailed_ = false;
  try {
    MakeComponents();
    HandOver(GetFormatId(components::IPrintSetup::kPreview), components::IPrintSetup::kPreview);
    if (!Generate()) {
      ShowNothingListed();
      EndPreview();
      return false;
    }
    Check(engine_->SetOutputImage(image_.get()));
    return true;
  } catch (const com::ComError& error) {
    ShowError(error);
    EndPreview();
    return false;
  }
}

bool DetailListPrint::PreviewPage(ui::CDC& dc, int32_t page) {
  // After one failed page the flag stops the rest, so the same error box does not appear again for
  // each page; PreparePreview clears it.
  if (pageFailed_ || !engine_)
    return false;
  try {
    int32_t more = 0;
    // The address of the CDC object itself is passed as an integer, not a device handle, so dc
    // must stay alive during the call.
    Check(engine_->Output(reinterpret_cast<intptr_t>(&dc), 0, page, &more));
    return more != 0;
  } catch (const com::ComError& error) {
    pageFailed_ = true;
    ShowError(error);
    return false;
  }
}

void DetailListPrint::EndPreview() {
  slipkit::EndImageRun(engine_.get(), image_);
}

void DetailListPrint::PageSetup() {
  try {
    // Page set-up may come before the first run; an engine made here is then reused by
    // MakeComponents.
    if (!engine_)
      engine_ = slipkit::CreateComponent<components::IPrintSetup>(components::kClsidPrintSetup);
    Check(engine_->PageSetup(document_.programId()));
  } catch (const com::ComError& error) {
    ShowError(error);
  }
}

void DetailListPrint::Abort() {
  if (engine_)
    engine_->AbortOutput();
}

std::string DetailListPrint::LastFile() const {
  return engine_ ? slipkit::LastPrintedFile(*engine_) : std::string();
}

}  // namespace j6390
