/*
 * Drives a slip import from a text file in two passes that share the reader, the item list and the
 * split values. CheckImportFile settles the character code, PrepareTransfer copies the file and
 * counts its lines, and CheckLine writes faulty lines to the error list. After RewindInput,
 * ProcessLine hands the lines on to be gathered into slips. previousResult_ carries one line's
 * outcome to the next and decides whether the slip being gathered may still be registered. The
 * Check...Code methods look codes up through MasterLookup and mark a refused line with a check
 * code.
 */
#include "client/transfer/HanyoBase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "client/transfer/AccountChecks.h"
#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/JucSlipRows.h"
#include "client/transfer/LineChecks.h"
#include "client/transfer/SlipImport.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/database/DatabaseError.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/NumericValues.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "server/order/NJucRegistResults.h"
#include "server/sales/NDfRegistResults.h"
#include "server/shipment/NSykRegistResults.h"

namespace transfer {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMsgNoFileName = 1623;
constexpr int32_t kMsgCannotOpen = 1626;
constexpr int32_t kMsgCannotRead = 1627;
constexpr int32_t kMsgNoData = 1628;
constexpr int32_t kMsgCharCode = 2214;
constexpr int32_t kMsgNameTooLong = 4043;
constexpr int32_t kMsgNoErrorList = 9064;
constexpr size_t kMaxPath = 260;
// The check codes are the import's own.
using slipimport::kCodeRange;

constexpr std::string_view kVersionName = "データバージョン";
constexpr std::string_view kCharacterAt = "%d文字目に";
constexpr std::string_view kFourByte = "受け入れできない文字(４バイト文字)が使用されています";
// A byte sequence the file's character code does not read (a Shift-JIS file read as UTF-8).
constexpr std::string_view kUnreadable = "読み取れない文字(文字コードの誤り)が使用されています";
constexpr std::string_view kLineTooLong = "項目の長さが不正です";
constexpr std::string_view kVersionDiffers = "データバージョンが異なります";
constexpr std::string_view kVersionRefused = "受入不可能なデータバージョンが使用されています";
constexpr std::string_view kNotANumber = "数字以外の文字が使用されています";

// An optional number left empty is 0 to the number checks.
std::string_view NumberOrZero(std::string_view value) {
  return value.empty() ? std::string_view("0") : value;
}

// Puts the position in place of %d, so position 5 gives a message starting with "5文字目に".
std::string CharacterMessage(int32_t position, std::string_view what) {
  std::string text(kCharacterAt);
  text.replace(text.find("%d"), 2, std::to_string(position));
  return text + std::string(what);
}

// The first bytes of the file and whether it is UTF-8 with non-ASCII bytes throughout.
bool ReadHead(const std::string& path, bool decide, std::string& head, bool& highUtf8) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open())
    return false;
  head.resize(kHeadBytes);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than kHeadBytes leaves head at the bytes really read, without trailing zeros
  // that could be taken for content.
  head.resize(static_cast<size_t>(in.gcount()));
  highUtf8 = false;
  if (decide) {
    // Reading a short file to its end sets the stream's fail bit, and seekg does nothing until
    // that is cleared.
    in.clear();
    in.seekg(0);
    highUtf8 = IsUtf8WithHighBytes(in);
  }
  return !in.bad();
}

}  // namespace

CHanyoBase::CHanyoBase()
    : settings_(DefaultSettings()),
      serviceFlag_(win::Registry::GetDwordOr(win::RegistryRoot::LocalMachine,
                                             "SOFTWARE\\Nuv\\NUVO\\CLIENT", "Asp", 0)) {}

// The reader is closed before the copy is removed, because Windows normally refuses to delete a
// file that is still open and RemoveTransferCopy ignores such a failure.
CHanyoBase::~CHanyoBase() {
  reader_.Close();
  RemoveTransferCopy();
  errorList_.Close();
}

// The base registers nothing. Its 0 is neither 6 nor 10, so RejectLine would count it as a failed
// registration and answer 8.
int32_t CHanyoBase::RegisterSlip(std::string_view /*line*/, std::string& /*out*/) {
  return 0;
}

// The result is false in every case, so a caller can set the message and leave in one statement.
bool CHanyoBase::FailWith(int32_t message) {
  errorText_ = nvoresource::MessageText(message);
  return false;
}

SettingsOwner CHanyoBase::Owner() const {
  return {sideId_, GetProgramId(), GetDirection()};
}

// Tests run from cheap to costly, and the first that fails sets errorText_. charCode_ and bom_ are
// assigned only at the end, so a refused file leaves the earlier values in place.
bool CHanyoBase::CheckImportFile() {
  const std::string& path = settings_.importFile;
  if (path.empty())
    return FailWith(kMsgNoFileName);
  // The length is counted in UTF-16 units, as Windows counts a path, so a Japanese character of
  // three UTF-8 bytes counts as one.
  if (!com::text::IsValidUtf8(path) || com::text::Utf16Length(path) > kMaxPath)
    return FailWith(kMsgNameTooLong);
  std::error_code error;
  // Only a plain file: a folder or a device opens for reading too, but is no import file.
  if (!fs::is_regular_file(path, error))
    return FailWith(kMsgCannotOpen);
  const auto size = fs::file_size(path, error);
  if (error)
    return FailWith(kMsgCannotRead);
  if (size == 0)
    return FailWith(kMsgNoData);
  std::string head;
  bool highUtf8 = false;
  // The UTF-8 scan of the file's content is needed only when the setting names none of the three
  // codes; otherwise highUtf8 stays false.
  const bool decide = settings_.charCode != kSettingUtf8 && settings_.charCode != kSettingUtf16 &&
                      settings_.charCode != kSettingShiftJis;
  if (!ReadHead(path, decide, head, highUtf8))
    return FailWith(kMsgCannotOpen);
  bool bom = false;
  const int32_t code = DecideCharCode(head, settings_.charCode, bom, highUtf8);
  if (code != kCharCodeAnsi && code != kCharCodeUtf16Le && code != kCharCodeUtf8)
    return FailWith(kMsgCharCode);
  try {
    SaveSettings(settings_);
  } catch (const win::ProfileError&) {
    // The last values shown next time are a convenience; the run does not depend on them.
  }
  charCode_ = code;
  bom_ = bom;
  return true;
}

// Resets what an earlier run left, then makes the run's files. An import file without lines still
// returns true, with lineCount 0 and the message in errorText_, so the caller has to look at the
// count too.
bool CHanyoBase::PrepareTransfer(int32_t& lineCount) {
  itemsVersion_.reset();
  codeWidths_.clear();
  passFirstAllowedDate_.reset();
  lineCount = 0;
  dataVersion_ = 0;
  lineNumber_ = 0;
  ClearSlipKey();
  detailCount_ = 0;
  errors_.clear();
  reader_.Close();
  errorList_.Close();
  // This must come before runFiles_ is replaced below: the old path is the only record of the
  // earlier copy.
  RemoveTransferCopy();
  runFiles_ = ReserveRunFiles(GetProgramId().empty() ? sideId_ : GetProgramId());
  // The error list goes to the log folder: a list that cannot be made there says so, with the
  // folder, not that the import file cannot be read.
  if (runFiles_.number == 0 || !errorList_.Open(runFiles_.errorList)) {
    FailWith(kMsgNoErrorList);
    errorText_ += "\n" + ErrorListFolder();
    return false;
  }
  std::error_code error;
  // Both passes read this copy, so a change to the user's file between them does not reach the
  // run.
  fs::copy_file(settings_.importFile, runFiles_.transfer, fs::copy_options::overwrite_existing,
                error);
  if (error || !reader_.Open(runFiles_.transfer, charCode_, bom_))
    return FailWith(kMsgCannotRead);
  while (reader_.Next())
    ++lineCount;
  reader_.Rewind();
  if (lineCount == 0)
    errorText_ = nvoresource::MessageText(kMsgNoData);
  return true;
}

// Line numbers start again from 0, so a line has the same number in the transfer pass as in the
// check pass.
void CHanyoBase::RewindInput() {
  // The check pass closed the transfer file; the transfer pass reads it again from the top.
  if (!reader_.IsOpen() && !runFiles_.transfer.empty())
    reader_.Open(runFiles_.transfer, charCode_, bom_);
  reader_.Rewind();
  lineNumber_ = 0;
}

std::optional<RawLine> CHanyoBase::ReadLine() {
  return reader_.Next();
}

void CHanyoBase::CloseInput() {
  reader_.Close();
}

// Clearing the path makes a second call do nothing, which lets PrepareTransfer, EndRun and the
// destructor each call it.
void CHanyoBase::RemoveTransferCopy() {
  if (runFiles_.transfer.empty())
    return;
  std::error_code ignored;
  fs::remove(runFiles_.transfer, ignored);
  runFiles_.transfer.clear();
}

std::optional<std::string> CHanyoBase::PutCheckCode(std::string_view line, int32_t code) const {
  return transfer::PutCheckCode(line, settings_.separatorForm, code);
}

void CHanyoBase::AddLineError(int32_t position, std::string name, std::string message) {
  errors_.push_back({position, std::move(name), std::move(message)});
}

// Gives nullopt when the line could not be split into values, so CheckLine looks for no slip key.
// Each test relies on the ones before it: the text must be readable before its items are counted,
// and the count must fit before the line is split.
std::optional<int32_t> CHanyoBase::FindLineErrors(const RawLine& line) {
  const std::string& text = line.text;
  if (line.overlong) {
    AddLineError(0, "", std::string(kLineTooLong));
    return std::nullopt;
  }
  if (line.invalidAt != 0) {
    AddLineError(0, "", CharacterMessage(line.invalidAt, kUnreadable));
    return std::nullopt;
  }
  if (const int32_t at = FirstFourByteChar(text); at != 0) {
    AddLineError(0, "", CharacterMessage(at, kFourByte));
    return std::nullopt;
  }
  std::string message;
  if (!CheckItemCount(text, settings_.separatorForm, items_, message)) {
    AddLineError(0, "", message);
    return std::nullopt;
  }
  SplitLineInto(text, settings_.separatorForm, items_, values_);
  const auto lineVersion = ParseDataVersion(text);
  // The first line with a readable version sets it for the pass. With version 2 set, a later line
  // of version 1 is refused, while a line whose version cannot be read is not refused here.
  if (dataVersion_ == 0) {
    dataVersion_ = lineVersion.value_or(0);
  } else if (lineVersion && *lineVersion != dataVersion_) {
    AddLineError(0, std::string(kVersionName), std::string(kVersionDiffers));
    return 1;
  }
  if (!CheckDataVersion()) {
    AddLineError(1, std::string(kVersionName), std::string(kVersionRefused));
    // Forgetting the refused version lets the next line set one; otherwise a bad first line would
    // make correct lines after it differ.
    dataVersion_ = 0;
    return 1;
  }
  const int32_t result = CheckItems();
  if (result != kLineHasErrors)
    return result;
  return 1;
}

void CHanyoBase::ItemsOfVersion(int32_t version) {
  // A pass's lines share their item list: it is built again only for another version.
  if (itemsVersion_ == version)
    return;
  items_.clear();
  // The version is noted only after the build, so a build that throws leaves no half-filled list
  // marked as current.
  itemsVersion_.reset();
  // BuildItemList gets a copy, so itemsVersion_ holds the version asked for whatever happens to
  // the argument.
  int32_t built = version;
  BuildItemList(built, items_);
  itemsVersion_ = version;
}

// Returns the line's result when it has no errors; otherwise writes the gathered errors as one
// entry and returns kLineHasErrors. The line is counted first, so refused lines keep the numbering
// in step with the file.
int32_t CHanyoBase::CheckLine(const RawLine& line) {
  ++lineNumber_;
  values_.clear();
  // Until a line has set the pass's version, the line's own version chooses the items; an
  // unreadable one counts as 0.
  ItemsOfVersion(dataVersion_ != 0 ? dataVersion_ : ParseDataVersion(line.text).value_or(0));
  std::string slipKey;
  const auto found = FindLineErrors(line);
  if (found && *found != kLineHasErrors)
    return *found;
  if (found) {
    // A key of 0 means no slip number, and the entry is then written with an empty key.
    const int32_t key = GetSlipKey();
    if (key != 0)
      slipKey = std::to_string(key);
  }
  errorList_.Write(lineNumber_, slipKey, errors_);
  errors_.clear();
  return kLineHasErrors;
}

// The failure is written under lineNumber_, so this belongs after the line has been counted by
// CheckLine or ProcessLine. Errors already gathered for the line are dropped.
void CHanyoBase::RecordLineFailure(std::string_view message) {
  errors_.clear();
  AddLineError(0, "", std::string(message));
  errorList_.Write(lineNumber_, "", errors_);
  errors_.clear();
}

bool CHanyoBase::CheckDataVersion() {
  std::vector<int32_t> versions;
  GetDataVersions(versions);
  if (std::find(versions.begin(), versions.end(), dataVersion_) != versions.end())
    return true;
  errorText_ = kVersionRefused;
  return false;
}

// Gathers errors over the whole line, at most one for an item, so the user sees the faulty items
// together. The detail count is checked only when no item failed.
int32_t CHanyoBase::CheckItems() {
  PrepareValues();
  // The date checks ask the attributes once a pass (a failed reading is asked again).
  if (attributes_ && !passFirstAllowedDate_)
    passFirstAllowedDate_ = attributes_->FirstAllowedDate();
  const DateBounds dates{attributes_ ? *passFirstAllowedDate_ : firstAllowedDate_,
                         lastAllowedDate_};
  int32_t position = 0;
  const ImportItem* last = nullptr;
  bool failed = false;
  for (size_t i = 0; i < items_.size() && i < values_.size(); ++i) {
    const ImportItem& item = items_[i];
    if (!item.used)
      continue;
    // The position counts used items only, to match the fields in the file. In a purchase-order
    // line of version 1, items 45 to 50 are unused, so item 51 is reported at position 45.
    ++position;
    last = &item;
    std::string& value = values_[i];
    std::string message;
    // The first test to refuse the value decides the message. The branches with an empty body are
    // refusals too: their check has already written the message.
    if (item.rule == kRuleRequired && value.empty()) {
      message = kMissingValue;
    } else if (!CheckLength(value, item.length)) {
      message = kLineTooLong;
    } else if (const int32_t digits =
                   item.kind == kKindNumeric
                       ? CheckDigits(value, item.decimalsAllowed, item.minusAllowed)
                       : kDigitsValid;
               digits != kDigitsValid) {
      message = digits == kDigitsNotANumber ? kNotANumber : kBadDigitsValue;
    } else if (item.valueType != 0 && !CheckValueType(value, item, dates, message)) {
    } else if ((item.rule == kRuleRequired || item.rule == kRuleOptionalChecked) &&
               !CheckItemValue(value, item, message)) {
    } else {
      // Reached only when no test refused the value; the other branches fall through to the error
      // entry below.
      continue;
    }
    AddLineError(position, item.name, message);
    failed = true;
  }
  if (failed)
    return kLineHasErrors;
  std::string message;
  const int32_t result = CheckDetailCount(message);
  // A refused detail count belongs to no single item, so it is reported at the last used item of
  // the line.
  if (result == 1 && last != nullptr)
    AddLineError(position, last->name, message);
  return result;
}

// On refusal, out receives the line with the range code put in, or keeps its text when
// PutCheckCode gives nothing. CheckUnitPrice and CheckAmount work the same way.
bool CHanyoBase::CheckQuantity(std::string_view value, int32_t decimals, std::string& out,
                               std::string_view line) const {
  if (QuantityInRange(NumberOrZero(value), decimals))
    return true;
  out = PutCheckCode(line, kCodeRange).value_or(out);
  return false;
}

bool CHanyoBase::CheckUnitPrice(std::string_view value, int32_t decimals, std::string& out,
                                std::string_view line) const {
  if (UnitPriceInRange(NumberOrZero(value), decimals))
    return true;
  out = PutCheckCode(line, kCodeRange).value_or(out);
  return false;
}

bool CHanyoBase::CheckAmount(std::string_view value, std::string& out,
                             std::string_view line) const {
  if (AmountInRange(NumberOrZero(value)))
    return true;
  out = PutCheckCode(line, kCodeRange).value_or(out);
  return false;
}

// Takes one line of the transfer pass. The order matters: the values are split before the line is
// judged, codes are normalised before slips are compared or masters asked, and a line of a refused
// slip is dropped before any lookup. The result is 3 for an ignored line, 0 for a dropped one, and
// otherwise that of RejectLine or AddLineToSlip.
int32_t CHanyoBase::ProcessLine(const RawLine& line, std::string& out, std::string& pending) {
  // The version is the one the check pass settled; BeginTransfer leaves dataVersion_ alone for
  // this reason.
  ItemsOfVersion(dataVersion_);
  SplitLineInto(line.text, settings_.separatorForm, items_, values_);
  ++lineNumber_;
  addingLine_ = false;
  if (IsIgnoredLine())
    return 3;
  NormaliseCodes();
  // A slip's lines read what they share once, as its first line found it.
  if (!IsSameSlip())
    ForgetSlipReads();
  // This line continues a slip that already failed. Setting previousResult_ to 0 keeps
  // CanRegisterPending false, so the slip's remaining lines are dropped in the same way.
  if (IsSameSlip() && !CanRegisterPending()) {
    out = PutCheckCode(line.text, 0).value_or(out);
    previousResult_ = 0;
    return 0;
  }
  if (!CheckSlipNumber(line.text, out))
    return RejectLine(line, false, pending);
  if (!CheckMasters(line.text, out))
    return RejectLine(line, true, pending);
  // The flag is set only around AddLineToSlip; clearing it at the top of the method also covers an
  // earlier call that threw.
  addingLine_ = true;
  const int32_t result = AddLineToSlip();
  addingLine_ = false;
  if (result == 4 || result == 7 || result == 10)
    out = PutCheckCode(line.text, 7).value_or(out);
  previousResult_ = result;
  return result;
}

// Refuses a line, but first registers the earlier slip if this line begins a new one, since no
// later line would complete it. In either case the refused slip's key is remembered and
// previousResult_ becomes 2, so ProcessLine drops the rest of that slip.
int32_t CHanyoBase::RejectLine(const RawLine& line, bool mastersFailed, std::string& pending) {
  if (!IsSameSlip() && HasPendingSlip() && CanRegisterPending()) {
    std::string ignored;
    const int32_t registered = RegisterSlip(line.text, ignored);
    // The earlier slip is cleared before RememberSlipKey, so that the key kept is that of the
    // refused line.
    ResetSlip();
    detailCount_ = 0;
    RememberSlipKey();
    previousResult_ = 2;
    // 6 means the earlier slip was stored: one success and one failure, for the refused line, are
    // counted. Any other result counts two failures, the earlier slip and this line.
    if (registered == 6) {
      ++registered_;
      ++failures_;
      pending.clear();
      return 7;
    }
    failures_ += 2;
    return registered == 10 ? 10 : 8;
  }
  if (mastersFailed)
    ClearTaxGroups();
  RememberSlipKey();
  ++failures_;
  previousResult_ = 2;
  return 2;
}

// The slip is still whole only after results 1, 5, 6 and 9. The 0 and 2 set for dropped and
// refused lines are not among them.
bool CHanyoBase::CanRegisterPending() const {
  return previousResult_ == 1 || previousResult_ == 5 || previousResult_ == 6 ||
         previousResult_ == 9;
}

// The flag is assigned each time, so a different failure clears an earlier duplicate. It is read
// by TakeFailedSlipLetter.
void CHanyoBase::NoteRefusal(com::HRESULT hr) {
  // The slip servers' refusal of a taken number, or the table's unique index where two callers
  // stored it at once.
  numberTaken_ = hr == database::DB_E_DUPLICATE || hr == nuvndfregist::NDFREG_E_REPETITION_KEY ||
                 hr == nuvnjucregist::NJUCREG_E_REPETITION_KEY ||
                 hr == nuvnsykregist::NSYKREG_E_REPETITION_KEY;
}

// Reading also clears the flag: after a duplicate the first call gives 'R', and the next gives 'F'
// unless another duplicate was noted.
char CHanyoBase::TakeFailedSlipLetter() {
  const char letter = numberTaken_ ? 'R' : 'F';
  numberTaken_ = false;
  return letter;
}

// Drops the gathered slip with its totals but leaves the slip key and previousResult_, so later
// lines can still be compared with it.
void CHanyoBase::DropPendingSlip() {
  ResetSlip();
  ClearTaxGroups();
  detailCount_ = 0;
  slipTotals_ = {};
}

void CHanyoBase::ForgetPassReads() {
  ForgetSlipReads();
  if (masters_)
    masters_->ForgetPassReads();
}

// Clears what the check pass left behind, since both passes use the same slip key, detail count
// and item list.
void CHanyoBase::BeginTransfer() {
  ForgetPassReads();
  itemsVersion_.reset();
  codeWidths_.clear();
  ClearSlipKey();
  detailCount_ = 0;
  slipTotals_ = {};
  ClearTaxGroups();
  ResetSlip();
}

// Ends the run whatever its outcome. The transfer copy goes too, so another pass needs
// PrepareTransfer first; the master lookup object stays, emptied of its results.
void CHanyoBase::EndRun() {
  ClearSlipKey();
  detailCount_ = 0;
  lookups_ = {};
  slipTotals_ = {};
  ClearTaxGroups();
  if (masters_)
    masters_->ClearResults();
  ForgetPassReads();
  codeWidths_.clear();
  expansionDigits_ = {};
  previousResult_ = 0;
  ResetTypeState();
  reader_.Close();
  RemoveTransferCopy();
}

void CHanyoBase::OpenMasters() {
  masters_ = std::make_unique<MasterLookup>(GetProgramId());
}

// The lookup object is made on first use, so callers need not call OpenMasters beforehand.
MasterLookup& CHanyoBase::Masters() {
  if (!masters_)
    OpenMasters();
  return *masters_;
}

const std::string& CHanyoBase::Value(int32_t item) const {
  return jucrows::Item(values_, item);
}

LookupResults& CHanyoBase::Lookups() {
  return Masters().results();
}

// A failure here does not stop the import: when the component, the query or the rows are missing,
// taxCodes_ is left empty.
void CHanyoBase::LoadTaxRates() {
  taxRates_ = LoadTaxRateTable();
  taxCodes_.clear();
  try {
    com::ComPtr<components::IMasterQuery> master;
    if (com::FAILED(com::CreateInstance(components::kClsidTaxCodeMasterComponent, master)))
      return;
    components::QueryConditionsPtr query;
    ado::RecordsetPtr rows;
    if (com::FAILED(master->GetQuery(components::kQueryTaxCodes, query)) ||
        com::FAILED(master->Open(query.get(), "", 3, 3, 3, rows)) || !rows ||
        rows->RecordCount() == 0)
      return;
    taxCodes_ = nuvschema::ReadTaxCodeRecords(*rows);
  } catch (const com::ComError&) {
    // The table keeps what was read; a code it lacks is classed by its form.
  }
}

// False means the items could not be read. A company without expansion items is no failure: the
// result is true and the digits stay 0.
bool CHanyoBase::LoadExpansionDigits() {
  // Kinds 11-13, 21-23 and 31-33 in that order.
  constexpr std::array<int16_t, 9> kKinds = {11, 12, 13, 21, 22, 23, 31, 32, 33};
  expansionDigits_ = {};
  try {
    com::ComPtr<components::IExpansionItems> items;
    ado::RecordsetPtr rows;
    if (com::FAILED(com::CreateInstance(components::kClsidExpansionItems, items)) ||
        com::FAILED(items->GetItems(1, 0, 0, rows)))
      return false;
    if (!rows || rows->RecordCount() == 0)
      return true;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      const int16_t kind = nuvtools::ShortValue(*rows, "HanExpItemSkbn");
      const auto at = std::find(kKinds.begin(), kKinds.end(), kind);
      // The place in kKinds is the place in expansionDigits_, so kind 21 goes to index 3. Rows of
      // other kinds are skipped.
      if (at != kKinds.end())
        expansionDigits_[static_cast<size_t>(at - kKinds.begin())] =
            nuvtools::ShortValue(*rows, "HanExpItemKeta");
    }
  } catch (const com::ComError&) {
    return false;
  }
  return true;
}

void CHanyoBase::AddToTaxGroup(int16_t taxKind, const TaxedLine& line) {
  transfer::AddToTaxGroup(taxGroups_, taxKind, taxCodes_, line);
}

// The lookup outcome doubles as the check code: anything but kLookupFound is put into the line as
// it stands.
bool CHanyoBase::Looked(int32_t outcome, std::string& out, std::string_view line) const {
  if (outcome == kLookupFound)
    return true;
  out = PutCheckCode(line, outcome).value_or(out);
  return false;
}

bool CHanyoBase::CheckNSmsmCode(std::string_view code, int32_t date, std::string& out,
                                std::string_view line) {
  return Looked(Masters().Product(code, date), out, line);
}

bool CHanyoBase::CheckEmployeeCode(std::string_view code, int32_t date, std::string& out,
                                   std::string_view line) {
  return Looked(Masters().Employee(code, date), out, line);
}

bool CHanyoBase::CheckSoshikiCode(std::string_view code, int32_t date, std::string& out,
                                  std::string_view line) {
  return Looked(Masters().Department(code, date), out, line);
}

bool CHanyoBase::CheckNEmsCode(std::string_view code, int32_t date, std::string& out,
                               std::string_view line) {
  return Looked(Masters().Warehouse(code, date), out, line);
}

bool CHanyoBase::CheckTaxRate(std::string_view code, std::string& out, std::string_view line) {
  return Looked(Masters().TaxRate(code), out, line);
}

bool CHanyoBase::CheckPjCode(int32_t level, std::string_view code, std::string& out,
                             std::string_view line) {
  return Looked(Masters().Project(level, code), out, line);
}

bool CHanyoBase::CheckNTmsmCode(std::string_view code, int32_t date, std::string& out,
                                std::string_view line) {
  return Looked(Masters().Customer(code, date, static_cast<int16_t>(GetSlipKind())), out, line);
}

bool CHanyoBase::CheckNRmsmCode(std::string_view code, int32_t date, std::string& out,
                                std::string_view line) {
  return Looked(Masters().Supplier(code, date, static_cast<int16_t>(GetSlipKind())), out, line);
}

bool CHanyoBase::CheckNTmsmCode2(std::string_view code, int32_t date, std::string& out,
                                 std::string_view line) {
  return Looked(Masters().QueryCustomer(code, date), out, line);
}

bool CHanyoBase::CheckNRmsmCode2(std::string_view code, int32_t date, std::string& out,
                                 std::string_view line, bool supplier) {
  return Looked(Masters().QueryPartner(code, date, static_cast<int16_t>(GetSlipKind()), supplier),
                out, line);
}

bool CHanyoBase::CheckAccountCode(std::string_view code, int32_t date, std::string& out,
                                  std::string_view line, bool partnerIsCustomer,
                                  int32_t subAccountRule, int32_t slipKind) {
  return Looked(CheckAccount(Masters(), code, date, {partnerIsCustomer, subAccountRule, slipKind}),
                out, line);
}

// Takes no account code: it judges the results that earlier lookups left in Masters(), so those
// must already have run for the same line.
bool CHanyoBase::CheckHKKmkEntry(std::string_view taxCode, int32_t date, int32_t entryKind,
                                 std::string& out, std::string_view line) {
  return Looked(CheckEntry(Masters().results(), GetProgramId(), taxCode, date, entryKind), out,
                line);
}

// Pads a code with zeros on the left to the width the company uses: "12" with width 5 becomes
// "00012". An empty code, one with a character other than 0 to 9, or one already as long as the
// width comes back unchanged.
std::string CHanyoBase::ZeroPadCode(std::string_view value, int32_t codeKind, int32_t group,
                                    int32_t date, int32_t level, int32_t length) const {
  std::string code(value);
  if (code.empty())
    return code;
  int32_t width = 0;
  // Levels 0 to 2 are project levels with lengths of their own, and they win over a given length.
  // The company's attributes are asked only when neither applies.
  if (level >= 0 && level <= 2) {
    width = projectCodeLengths_[static_cast<size_t>(level)];
  } else if (length > 0) {
    width = length;
  } else if (attributes_) {
    // The company's code lengths are read once a pass for each code kind and date.
    const auto key = std::make_tuple(level == 4 ? -1 : codeKind, group, date);
    auto known = codeWidths_.find(key);
    if (known == codeWidths_.end()) {
      // A kind that is not zero-filled is remembered as width 0, which later leaves its codes
      // unpadded without asking again.
      const int32_t read = level == 4 ? attributes_->DepartmentCodeLength(date)
                           : attributes_->IsZeroFilled(codeKind, group, date)
                               ? attributes_->CodeLength(codeKind, group, date)
                               : 0;
      known = codeWidths_.emplace(key, read).first;
    }
    width = known->second;
  }
  const bool digits =
      std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (width < 1 || !digits || static_cast<int32_t>(code.size()) >= width)
    return code;
  return std::string(static_cast<size_t>(width) - code.size(), '0') + code;
}

// Returns false without attributes or when the first allowed date cannot be read. In the second
// case the attributes stay set, and CheckItems asks them for the date again.
bool CHanyoBase::SetCompanyObject(std::shared_ptr<CodeAttributes> attributes,
                                  int32_t lastAllowedDate) {
  attributes_ = std::move(attributes);
  lastAllowedDate_ = lastAllowedDate;
  if (!attributes_)
    return false;
  try {
    firstAllowedDate_ = attributes_->FirstAllowedDate();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void CHanyoBase::SaveSettings(HanyoSettings& settings) {
  ExchangeSettings(settings, true, Owner());
}

void CHanyoBase::LoadSettings(HanyoSettings& settings) {
  ExchangeSettings(settings, false, Owner());
}

// More than a getter: each call reads the stored settings into settings_, so changes made there
// but not saved can be lost.
HanyoSettings& CHanyoBase::GetSettings() {
  LoadSettings(settings_);
  return settings_;
}

// An import takes only the file, character code and separator from the screen and keeps its other
// settings. An export takes everything except the import file, which is put back from the copy
// made first.
void CHanyoBase::TakeScreenSettings(const HanyoSettings& screen) {
  const HanyoSettings kept = settings_;
  if (GetDirection() == kDirectionImport) {
    settings_.importFile = screen.importFile;
  } else if (GetDirection() == kDirectionExport) {
    settings_ = screen;
    settings_.importFile = kept.importFile;
  }
  settings_.charCode = screen.charCode;
  settings_.separatorForm = screen.separatorForm;
}

}  // namespace transfer
