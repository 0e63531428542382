/*
 * Exports the slips of one kind to a file by driving two components, a producer that selects the
 * slips and a print engine that writes them. RunExport settles the file path, creates both
 * components, lets Drive run them in a fixed sequence, then closes and releases them on success
 * and failure alike. Two one-row recordsets, built from the screen's settings, carry the selection
 * and the output choices to the components. The output object is shared with AbortOutput, so it is
 * set, closed, aborted and released under mutex_, while Drive works without that lock.
 */
#include "client/transfer/HanyoOut.h"

#include <filesystem>

#include "client/common/ComCheck.h"
#include "client/common/MessageBoxes.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"

namespace transfer {

namespace {

using nuvschema::FieldDefinition;

constexpr char kExportCaption[] = "汎用データの受入・作成";
constexpr int32_t kMsgOverwrite = 2751;
constexpr int32_t kMsgNoExportFile = 651;
// BuildOutputSettings picks between these two by ServiceFlag(): 0 there gives 1 here, anything
// else gives 0.
constexpr int16_t kOutputSelectFile = 1;
constexpr int16_t kOutputSelectHosted = 0;
constexpr int32_t kFormatMode = 1;
constexpr int16_t kConditionSlips = 0;
constexpr int16_t kConditionOutput = 4;
constexpr int32_t kExtendedOutputKind = 25;

// Each row holds kind, name, output type and format id. The name is also used at run time: Drive
// passes it to GetBodyRows and puts it at the head of the condition text.
constexpr CHanyoOut::KindInfo kKinds[] = {
    {90, "見積伝票", 1091, 2316}, {80, "受注伝票", 1098, 2416}, {50, "売上伝票", 1038, 2931},
    {60, "入金伝票", 1040, 3716}, {85, "発注伝票", 1080, 7026}, {10, "仕入伝票", 1039, 7316},
    {20, "支払伝票", 1041, 8016}, {30, "出荷伝票", 1042, 8716}, {25, "販売出荷伝票", 1207, 4803},
};

// Text columns are nullable and updatable. The numeric entries in the tables below give only a
// name and a size, 2 for an int16_t value and 4 for an int32_t one, and take the other members'
// defaults.
constexpr FieldDefinition Text(std::string_view name, int32_t characters) {
  return {name, characters, ado::adFldUpdatable | ado::adFldIsNullable, ado::adVarWChar};
}

// The names must match those set in BuildExportConditions, which writes each of these columns by
// name.
constexpr FieldDefinition kConditionFields[] = {
    {"sh_dkbn", 2},          {"sh_startdate", 4},       {"sh_enddate", 4},
    {"sh_denpstart", 4},     {"sh_denpend", 4},         Text("sh_bumcodefrom", 8),
    Text("sh_bumcodeto", 8), Text("sh_chargefrom", 14), Text("sh_chargeto", 14),
    Text("sh_codefrom", 14), Text("sh_codeto", 14),     Text("sh_shohinfrom", 14),
    Text("sh_shohinto", 14),
};

constexpr FieldDefinition kOutputFields[] = {
    {"s_output", 2},    Text("s_outputpath", 261), {"s_outputselect", 2},
    {"s_hanyomode", 2}, {"s_hanyooutputtype", 2},
};

using nuvclient::Check;

// The failing component's own text, else the system's text of the code.
std::string Described(com::HRESULT hr) {
  const auto info = com::GetErrorInfo();
  // An error object with an empty description counts as none, so the clerk does not get a blank
  // message.
  return info && !info->description.empty() ? info->description
                                            : com::ComError::DescribeHResult(hr);
}

// Despite its name this creates only the columns. The caller adds the row with addnew, fills it
// and ends with update.
ado::RecordsetPtr MakeRow(std::span<const FieldDefinition> fields) {
  ado::RecordsetPtr rows;
  Check(nuvschema::MakeRecordsetFromDefinition(fields, rows));
  return rows;
}

bool AskYesNo(const std::string& text) {
  return nuvclient::AskYesNo({}, kExportCaption, text);
}

// Thrown by Drive as an error text, so an empty selection reaches the clerk through the same
// warning as a failed step.
constexpr char kNothingMatched[] = "作成条件に該当する伝票がありません。";

void Tell(const std::string& text, uint32_t icon) {
  nuvclient::ShowTextBox({}, kExportCaption, text, ui::MB_OK | icon);
}

void Warn(const std::string& text) {
  Tell(text, ui::MB_ICONWARNING);
}

// The side of an entry screen's program id ("" for one no export serves).
std::string SideOf(std::string_view programId) {
  // The two lists are disjoint, so "J5240" gives "JX500" and "P5240" gives "PX500". An id in
  // neither list falls through to the empty side id.
  for (const char* id : {"J4720", "J5240", "J6360", "J8440", "J9460"}) {
    if (programId == id)
      return "JX500";
  }
  for (const char* id : {"P5240", "P6360", "P8440", "P9460"}) {
    if (programId == id)
      return "PX500";
  }
  return {};
}

// Throws rather than returning an empty pointer, so callers can use the result unchecked. A
// creation that reports success but leaves no object is treated as E_FAIL.
template <class I>
com::ComPtr<I> CreateExportPart(const com::CLSID& clsid) {
  com::ComPtr<I> object;
  const com::HRESULT hr = com::CreateInstance(clsid, object);
  // The thrown code is E_FAIL whatever creation returned; the original code shows only through the
  // text that Described makes from it.
  if (com::FAILED(hr) || !object)
    throw com::ComError(com::E_FAIL, Described(com::FAILED(hr) ? hr : com::E_FAIL));
  return object;
}

}  // namespace

// The side is derived from the member, because the parameter has already been moved from when the
// body runs.
CHanyoOut::CHanyoOut(std::string programId) : exportProgramId_(std::move(programId)) {
  sideId_ = SideOf(exportProgramId_);
}

CHanyoOut::~CHanyoOut() {
  ReleaseComponents();
}

const CHanyoOut::KindInfo* CHanyoOut::FindKind(int16_t kind) {
  // A kind not in the table gives null, which RunExport turns into a message to the clerk.
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind)
      return &info;
  }
  return nullptr;
}

void CHanyoOut::BuildExportConditions() {
  const HanyoSettings& s = settings();
  // Each run starts from a fresh recordset, so no range of an earlier run can remain in the row.
  conditions_ = MakeRow(kConditionFields);
  conditions_.addnew();
  // The ranges go as the screen holds them: the producer binds them as values.
  conditions_.set_value("sh_dkbn", com::Variant(s.exportSlipKind));
  conditions_.set_value("sh_startdate", com::Variant(s.dateFrom));
  conditions_.set_value("sh_enddate", com::Variant(s.dateTo));
  conditions_.set_value("sh_denpstart", com::Variant(s.slipFrom));
  conditions_.set_value("sh_denpend", com::Variant(s.slipTo));
  conditions_.set_value("sh_bumcodefrom", com::Variant(s.departmentFrom));
  conditions_.set_value("sh_bumcodeto", com::Variant(s.departmentTo));
  conditions_.set_value("sh_chargefrom", com::Variant(s.employeeFrom));
  conditions_.set_value("sh_chargeto", com::Variant(s.employeeTo));
  conditions_.set_value("sh_codefrom", com::Variant(s.partnerFrom));
  conditions_.set_value("sh_codeto", com::Variant(s.partnerTo));
  conditions_.set_value("sh_shohinfrom", com::Variant(s.productFrom));
  conditions_.set_value("sh_shohinto", com::Variant(s.productTo));
  conditions_.update();
}

void CHanyoOut::BuildOutputSettings() {
  const HanyoSettings& s = settings();
  outputSettings_ = MakeRow(kOutputFields);
  outputSettings_.addnew();
  outputSettings_.set_value("s_output",
                            com::Variant(static_cast<int16_t>(components::kFileOutput)));
  // The path is read from settings(), not from RunExport's local copy, which is why RunExport
  // hands that copy to TakeScreenSettings before Drive runs.
  outputSettings_.set_value("s_outputpath", com::Variant(s.exportFile));
  outputSettings_.set_value(
      "s_outputselect", com::Variant(ServiceFlag() != 0 ? kOutputSelectHosted : kOutputSelectFile));
  // Narrowed to 16 bits because the column is declared with size 2; the character code below is
  // treated the same way.
  outputSettings_.set_value("s_hanyomode", com::Variant(static_cast<int16_t>(s.separatorForm)));
  // The client-wide character code of exports, not the per-area file's.
  const int32_t charCode = win::GetPrivateProfileInt("HANYO", "CharCode", 0, "NUVO.CFG");
  outputSettings_.set_value("s_hanyooutputtype", com::Variant(static_cast<int16_t>(charCode)));
  outputSettings_.update();
}

void CHanyoOut::RunExport() {
  // Works on a copy, so the early returns below leave the held settings as they were.
  HanyoSettings run = settings();
  // The question is asked only for a local run whose file already exists. A "no" ends the run
  // before any component is created or any setting saved.
  if (ServiceFlag() == 0 && !run.exportFile.empty() && std::filesystem::exists(run.exportFile) &&
      !AskYesNo(nvoresource::MessageText(kMsgOverwrite)))
    return;
  // A path of nothing but blanks becomes empty here and so gets the missing-file message below.
  nuvtools::NormalizeInPlace(run.exportFile, nuvtools::kNormalizeTrim);
  if (run.exportFile.empty()) {
    Warn(nvoresource::MessageText(kMsgNoExportFile));
    return;
  }
  TakeScreenSettings(run);
  // A null result is not tested until inside the try block, so an unknown kind is reported and
  // cleaned up like any other failed run.
  const KindInfo* kind = FindKind(run.exportSlipKind);
  ReleaseComponents();
  {
    // Both objects are made in locals first. If the second cannot be created, the exception
    // releases the first and the members stay null. The lock is then held only for the moves, not
    // for the creation.
    auto producer =
        CreateExportPart<components::IExportImage>(components::kClsidExportImageProducer);
    auto output = CreateExportPart<components::IPrintSetup>(components::kClsidPrintSetup);
    const std::lock_guard lock(mutex_);
    producer_ = std::move(producer);
    output_ = std::move(output);
    SetHoldsOutputObject(true);
  }
  // Stays 0 when Drive throws, which suppresses the success message further down.
  int32_t written = 0;
  try {
    if (kind == nullptr)
      throw com::ComError(com::E_INVALIDARG, "この伝票の種類は作成できません。");
    // Drive runs without the lock; holding it here would make AbortOutput wait until the output
    // had finished.
    written = Drive(*kind);
  } catch (const com::ComError& error) {
    Warn(error.what());
  }
  {
    // Closing happens after failures too, and under the lock so that an abort cannot overlap it.
    // The block must end before ReleaseComponents, which locks the same non-recursive mutex.
    const std::lock_guard lock(mutex_);
    output_->EndDoc();
    output_->Close();
  }
  ReleaseComponents();
  if (written > 0 && ServiceFlag() == 0)
    Tell(std::to_string(written) + "件の伝票を " + run.exportFile + " に作成しました。",
         ui::MB_ICONINFORMATION);
  // Reached after a failed run as well, so the clerk's ranges and the trimmed path are kept for
  // the next attempt.
  SaveSettings(run);
  conditions_.init();
  outputSettings_.init();
}

// The order matters: the rows are built before they are passed on, the page size and conditions
// are set before the image is generated, and the image is handed over before printing. A failed
// Check leaves by exception, so the later steps do not run.
int32_t CHanyoOut::Drive(const KindInfo& kind) {
  BuildExportConditions();
  BuildOutputSettings();
  // Kind 25 passes its output type as a plain number through SetOutputTypeEx; the other kinds cast
  // theirs to OutputTypeEnum.
  if (kind.kind == kExtendedOutputKind)
    Check(producer_->SetOutputTypeEx(kind.outputType));
  else
    Check(producer_->SetOutputType(static_cast<components::OutputTypeEnum>(kind.outputType)));
  Check(output_->Prepare(outputSettings_.get(), sideId_, components::kFileOutput));
  ado::RecordsetPtr format;
  Check(producer_->GetFormatInfo(kind.formatId, 0, &format));
  int32_t rows = 0;
  // The print engine derives the detail rows per page from the format, and the producer is given
  // that number next, so both work with the same page size.
  Check(output_->GetBodyRows(kFormatMode, kind.formatId, kind.name, format.get(), &rows));
  Check(producer_->SetMaxBodyCount(kind.formatId, rows));
  Check(producer_->SetConditionInfo(kConditionSlips, conditions_.get()));
  Check(producer_->SetConditionInfo(kConditionOutput, outputSettings_.get()));
  const HanyoSettings& s = settings();
  // For kind 50 with dates 20240401 and 20240430 the text is "売上伝票日付 20240401～20240430"; the dates
  // appear as the bare integers.
  Check(output_->SetConditionText(std::string(kind.name) + "日付 " + std::to_string(s.dateFrom) +
                                  "～" + std::to_string(s.dateTo)));
  Check(producer_->GenerateOutputImage());
  // A page a slip: with none, the clerk is told and no empty file is made (nor one replaced).
  int16_t found = 0;
  Check(producer_->get_HeaderCount(&found));
  if (found == 0)
    throw com::ComError(com::E_FAIL, kNothingMatched);
  // The producer already stands on the first slip, so counting starts at 1 and adds one for each
  // successful Next: with three slips, Next succeeds twice and the result is 3.
  int32_t slips = 1;
  while (com::SUCCEEDED(producer_->Next()))
    ++slips;
  // The counting loop has moved the producer to the end; without this the output would not start
  // from the first slip.
  Check(producer_->Reset());
  Check(output_->SetImage(producer_.get()));
  Check(output_->PrintPage(0, 0, 0, nullptr));
  return slips;
}

bool CHanyoOut::AbortOutput() {
  // Holding the lock during the call keeps RunExport from closing or releasing the object in the
  // middle of Abort. With no run active the answer is false.
  const std::lock_guard lock(mutex_);
  if (!output_)
    return false;
  return com::SUCCEEDED(output_->Abort());
}

void CHanyoOut::ReleaseComponents() {
  // Must not be called with mutex_ held. Repeated calls do no harm, as the pointers are simply set
  // to null again; RunExport relies on this at its start and end, and the destructor calls it once
  // more.
  const std::lock_guard lock(mutex_);
  producer_ = nullptr;
  output_ = nullptr;
  SetHoldsOutputObject(false);
}

}  // namespace transfer
