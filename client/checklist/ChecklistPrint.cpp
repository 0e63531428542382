/*
 * Drives the print engine through one output image at a time for both printing and preview.
 * HandOver makes the image and passes it the output conditions, the report format, the search
 * conditions and the period text, in that order. Print then outputs the image and gives it up in
 * the same call, while PreparePreview keeps it for the PreviewPage calls until EndPreview. The
 * held image is also what Busy reports, so a path that left it behind would block every later
 * print.
 */
#include "client/checklist/ChecklistPrint.h"

#include "client/checklist/J6361Doc.h"
#include "client/common/ComCheck.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/SlipPrintRun.h"
#include "platform/tools/DateText.h"

namespace j6361 {
namespace {

using nuvclient::Check;

int32_t ItemLong(const nuvrs::CWrapRs& rows, std::string_view key) {
  // A missing recordset, one without a current row, an unknown field and an empty or null value
  // all count as 0, which PeriodText shows as a blank date.
  ado::Recordset* set = rows.get();
  if (set == nullptr || set->IsBOF() || set->IsEOF() || set->FieldIndex(key) < 0)
    return 0;
  const com::Variant value = set->GetValue(key);
  return value.IsEmpty() || value.IsNull() ? 0 : value.ToI4();
}

}  // namespace

ChecklistReportForm ChecklistReportForm::Of(Screen screen, int16_t layout) {
  struct Row {
    int32_t slipFormat;
    const char* slipTitle;
    int32_t listFormat;
    const char* listTitle;
    components::OutputTypeEnum type;
    const char* label;
  };
  static constexpr Row kRows[] = {
      {2901, "売上伝票チェックリスト", 9821, "売上伝票チェックリスト(一覧)",
       components::OUTPUT_TYPE_J6361, "売上年月日"},
      {7301, "仕入伝票チェックリスト", 9851, "仕入伝票チェックリスト(一覧)",
       components::OUTPUT_TYPE_P6361, "仕入年月日"},
      {8701, "出荷伝票チェックリスト", 9871, "出荷伝票チェックリスト(一覧)",
       components::OUTPUT_TYPE_P9461, "出荷年月日"}};
  // The index must follow the order of kRows. A screen outside the three gets 3 and leaves with an
  // empty form: format 0, no title and no period label.
  const size_t index = screen == Screen::kSales      ? 0
                       : screen == Screen::kPurchase ? 1
                       : screen == Screen::kShipment ? 2
                                                     : 3;
  if (index > 2)
    return {};
  const Row& row = kRows[index];
  if (layout == 0)
    return {row.slipFormat, row.slipTitle, row.type, row.label};
  if (layout == 1)
    return {row.listFormat, row.listTitle, row.type, row.label};
  return {0, row.listTitle, components::OUTPUT_TYPE_NONE, row.label};
}

std::string ChecklistPrint::PeriodText(const std::string& label) const {
  const auto date = [](int32_t value) {
    return value > 0 ? nuvtools::FormatDate("%Y/%02M/%02D", value) : std::string();
  };
  const nuvrs::CWrapRs& conditions = document_.conditions();
  return label + " " + date(ItemLong(conditions, "sh_proceedsstart")) + " 〜 " +
         date(ItemLong(conditions, "sh_proceedsend"));
}

bool ChecklistPrint::HandOver(int32_t kind, const ChecklistReportForm& form) {
  // An image still held is let go before a new one is asked for, so if the creation throws, image_
  // is empty rather than left from an earlier run.
  image_ = nullptr;
  image_ = slipkit::CreateComponent<components::INUVOOutputImage>(components::kClsidPrintOutput);
  Check(image_->SetOutputType(form.outputType));
  nuvclient::CNuvoHSijiIo* store = document_.store();
  if (store == nullptr)
    throw com::ComError(com::E_POINTER, "条件指示がありません。");
  const ado::RecordsetPtr output = store->GetHSijiData(nuvclient::CNuvoHSijiIo::kOutput);
  Check(engine_->SetPrintConditions(output.get(), document_.program().programIdUtf8(), kind));
  ado::RecordsetPtr format;
  // The format recordset is needed only to work out how many body lines fit a page. It is released
  // once on either path, and the rethrow leaves the error box to the caller.
  try {
    Check(image_->GetFormatInfo(form.formatId, 0, &format));
    int32_t rows = 0;
    Check(engine_->GetBodyLineCount(1, form.formatId, form.title, format.get(), &rows));
    Check(image_->SetMaxBodyCount(form.formatId, rows));
  } catch (const com::ComError&) {
    slipkit::ReleaseFormat(format);
    throw;
  }
  slipkit::ReleaseFormat(format);
  // The search conditions as the list was read with them (the stored ones, every key present).
  nuvrs::CWrapRs& conditions = document_.conditions();
  conditions.first();
  if (image_->SetConditionInfo(slipkit::kCheckListConditionType, conditions.get()) != com::S_OK)
    return false;
  Check(engine_->SetConditionText(PeriodText(form.periodLabel)));
  // Check lets some results through that are not S_OK. Those mean an image without anything to
  // output, so they come back as false instead of as an error.
  const com::HRESULT generated = image_->GenerateOutputImage();
  Check(generated);
  return generated == com::S_OK;
}

bool ChecklistPrint::Print(int32_t kind, int16_t layout) {
  // A held image makes this return before EndImageRun below, so a print asked for during a preview
  // leaves the preview's image alone.
  if (Busy() || !engine_)
    return false;
  bool done = false;
  try {
    if (HandOver(kind, ChecklistReportForm::Of(document_.program().screen, layout))) {
      Check(engine_->SetOutputImage(image_.get()));
      int32_t more = 0;
      const com::HRESULT printed = engine_->Output(0, 0, 0, &more);
      // Broken off at the clerk's request (a close while it printed): nothing to say.
      if (printed != com::E_ABORT) {
        Check(printed);
        done = true;
      }
    }
  } catch (const com::ComError& error) {
    document_.ShowComError(error, &view_);
  }
  // The run ends on every path, and no image is held afterwards.
  slipkit::EndImageRun(engine_.get(), image_);
  // The clerk is told only after the image has been given up, so Busy is already false while the
  // view reports where the output went.
  if (done)
    slipkit::TellWhereItWent(view_, *engine_);
  return done;
}

bool ChecklistPrint::PreparePreview(int16_t layout) {
  if (!engine_)
    return false;
  // A new preparation lifts the block that a failed page of an earlier preview left behind.
  pageFailed_ = false;
  try {
    if (HandOver(components::IPrintSetup::kPreview,
                 ChecklistReportForm::Of(document_.program().screen, layout))) {
      Check(engine_->SetOutputImage(image_.get()));
      return true;
    }
    document_.ShowMessage(slipkit::kNothingToPrint, ui::MB_OK | ui::MB_ICONINFORMATION, &view_);
  } catch (const com::ComError& error) {
    document_.ShowComError(error, &view_);
  }
  EndPreview();
  return false;
}

bool ChecklistPrint::PreviewPage(ui::CDC& dc, int32_t page) {
  // After one failed page the remaining calls return at once, otherwise each further page request
  // would open the same error box again.
  if (pageFailed_ || !engine_ || !Busy())
    return false;
  try {
    return slipkit::PreviewPage(*engine_, dc, page);
  } catch (const com::ComError& error) {
    pageFailed_ = true;
    document_.ShowComError(error, &view_);
    return false;
  }
}

void ChecklistPrint::EndPreview() {
  slipkit::EndImageRun(engine_.get(), image_);
}

std::string ChecklistPrint::LastFile() const {
  return engine_ ? slipkit::LastPrintedFile(*engine_) : std::string();
}

}  // namespace j6361
