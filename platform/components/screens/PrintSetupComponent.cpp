#include "platform/components/screens/PrintSetupComponent.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/components/interfaces/ExportInterfaces.h"
#include "platform/components/screens/FormDrawer.h"
#include "platform/components/screens/FormFiles.h"
#include "platform/components/screens/GeneralDataFile.h"
#include "platform/components/screens/PageDrawer.h"
#include "platform/components/screens/PageSetupStore.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"

namespace components {
namespace {

constexpr int32_t kAssumedHeaderFields = 6;  // a slip's or a list's header block
constexpr com::HRESULT kWrongThread = com::MakeHResult(0x8001010E);  // RPC_E_WRONG_THREAD

int32_t NumberOf(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? 0 : value.ToI4();
}

HRESULT NullOutput() {
  return ComponentCall::Report(PrintSetupComponent::kInfo, IPrintSetup::kIid, com::E_POINTER,
                               "The print engine was given no place for its answer");
}

// Shows a written preview; the clerk's windows live on the user-interface thread.
void ShowFile(const std::string& path) {
  if (ui::IsUiThread()) {
    ui::CurrentInteraction().OpenDocument(path);
  } else {
    ui::PostTask([path] { ui::CurrentInteraction().OpenDocument(path); });
  }
}

}  // namespace

const FormDescription* PrintSetupComponent::FormOf(int32_t format) {
  auto found = forms_.find(format);
  if (found == forms_.end()) {
    try {
      found = forms_.emplace(format, FormFiles::Find(programId_, format)).first;
    } catch (const FormError& error) {
      ThrowFailure(com::E_FAIL, std::string("The print form cannot be used: ") + error.what());
    }
  }
  return found->second ? &*found->second : nullptr;
}

ui::PrintSettings PrintSetupComponent::PageSettingsFor(int32_t format) {
  if (auto kept = PageSetupStore::Kept(programId_))
    return *kept;
  if (const FormDescription* form = FormOf(format))
    return ui::PaperOfSize(form->paperWidth, form->paperHeight);
  return ui::PrintSettings{};
}

void PrintSetupComponent::DrawPage(ui::CDC& dc, const ui::CRect& area, int32_t dpi,
                                   const PrintedPage& page) {
  if (const FormDescription* form = FormOf(page.formatId)) {
    FormDrawer(*form, title_).Draw(dc, page, nullptr);
  } else {
    PageDrawer(title_, conditionText_).Draw(dc, area, dpi, page);
  }
}

void PrintSetupComponent::RequirePrepared() const {
  if (!PageSetupStore::IsValidProgramId(programId_))
    ThrowFailure(com::E_FAIL, "The print run was not prepared for a program");
}

HRESULT PrintSetupComponent::Prepare(ado::Recordset* conditions, const std::string& programId,
                                     int32_t outputKind) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (!PageSetupStore::IsValidProgramId(programId))
      ThrowFailure(com::E_INVALIDARG, "\"" + programId + "\" is no program id");
    const std::lock_guard lock(mutex_);
    programId_ = programId;
    outputKind_ = outputKind;
    conditions_ = ado::RecordsetPtr(conditions);
    previewSource_ = nullptr;
    title_ = programId;
    conditionText_.clear();
    bodyFormat_ = 0;
    forms_.clear();
    image_ = nullptr;
    reader_.reset();
    pages_.clear();
    readAll_ = false;
    aborted_ = false;
    dataWidths_.clear();
    if (outputKind == kFileOutput) {
      if (conditions == nullptr || conditions->IsEOF() || conditions->IsBOF())
        ThrowFailure(com::E_INVALIDARG, "The general data output has no output settings");
      const com::Variant path = conditions->GetValue("s_outputpath");
      dataPath_ = path.IsNull() || path.IsEmpty() ? std::string() : path.ToText();
      if (dataPath_.empty())
        ThrowFailure(com::E_INVALIDARG, "The general data output names no file");
      dataForm_ = NumberOf(*conditions, "s_hanyomode");
      dataCharCode_ = NumberOf(*conditions, "s_hanyooutputtype");
    }
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::GetBodyRows(int32_t, int32_t formId, const std::string& title,
                                         ado::Recordset* format, int32_t* rows) {
  if (rows == nullptr)
    return NullOutput();
  *rows = 0;
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    RequirePrepared();
    if (!title.empty())
      title_ = title;
    bodyFormat_ = formId;
    if (outputKind_ == kFileOutput) {
      // The format's items give the fixed widths; a file has no pages to fill.
      dataWidths_.clear();
      if (format != nullptr && !format->IsBOF() && !format->IsEOF()) {
        for (format->MoveFirst(); !format->IsEOF(); format->MoveNext())
          dataWidths_.push_back(NumberOf(*format, "ItemLength"));
        format->MoveFirst();
      }
      *rows = std::numeric_limits<int16_t>::max();
      return com::S_OK;
    }
    if (const FormDescription* form = FormOf(formId)) {
      *rows = form->BodyRows();
      return com::S_OK;
    }
    const ui::CPrintDC page(PageSetupStore::Load(programId_));
    *rows =
        PageDrawer::BodyRowsFitting(page.PageRect(), ui::CPrintDC::kPrintDpi, kAssumedHeaderFields);
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::GetPrinter(com::Variant* printer) {
  if (printer == nullptr)
    return NullOutput();
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    RequirePrepared();
    const ui::PrintSettings settings = PageSettingsFor(bodyFormat_);
    com::SafeArray pair(com::VT_VARIANT, 2);
    pair.PutElement(0, com::Variant(int32_t{0}));
    pair.PutElement(
        1, com::Variant(settings.paper + (settings.landscape ? ",landscape" : ",portrait")));
    *printer = com::Variant(std::move(pair));
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::SetImage(INUVOOutputImage* image) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    RequirePrepared();
    if (image == nullptr)
      ThrowFailure(com::E_POINTER, "No print image was given");
    image_ = OutputImagePtr(image);
    reader_ = std::make_unique<OutputImagePages>(image_);
    pages_.clear();
    readAll_ = false;
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::PrintPage(intptr_t dc, intptr_t, int32_t page, int32_t* more) {
  if (more != nullptr)
    *more = 0;
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    RequirePrepared();
    if (!reader_)
      ThrowFailure(com::E_FAIL, "The print run has no image");
    if (dc == 0 && outputKind_ == kFileOutput) {
      WriteGeneralData();
    } else if (dc == 0) {
      PrintWhole();
    } else {
      DrawPageOn(*reinterpret_cast<ui::CDC*>(dc), page, more);
    }
    return com::S_OK;
  });
}

// The run's whole image into a PDF file, read whole first: a page tells of how many it is.
void PrintSetupComponent::PrintWhole() {
  ReadAll();
  // The first page names the format, and so the sheet, before the file is made.
  const PrintedPage* first = pages_.empty() ? nullptr : &pages_.front();
  ui::PrintSettings settings = PageSettingsFor(first ? first->formatId : bodyFormat_);
  const bool preview = outputKind_ == IPrintSetup::kPreview;
  if (outputKind_ == IPrintSetup::kPrint && ui::IsUiThread()) {
    ui::PrintRequest request;
    request.documentName = title_;
    request.defaults = settings;
    request.defaults.outputFile = PageSetupStore::NewOutputFile(programId_, false);
    const auto chosen = ui::CurrentInteraction().PrintDialog(request);
    // The name was taken by making the file empty: given back when the print goes elsewhere or
    // not at all, so that no empty file stays in the print folder.
    if (!chosen || chosen->outputFile != request.defaults.outputFile) {
      std::error_code ignored;
      std::filesystem::remove(request.defaults.outputFile, ignored);
    }
    if (!chosen)
      return;  // the clerk cancelled: nothing is printed
    settings = *chosen;
  } else {
    settings.outputFile = PageSetupStore::NewOutputFile(programId_, preview);
  }
  auto document = std::make_unique<ui::CPrintDC>(settings);
  if (document->StartDoc(title_) < 0)
    ThrowFailure(com::E_FAIL, "The print file " + settings.outputFile + " cannot be written");
  const ui::CRect area = document->PageRect();
  try {
    for (const PrintedPage& page : pages_) {
      if (aborted_)
        ThrowFailure(com::E_ABORT, "The print was broken off");
      document->StartPage();
      DrawPage(*document, area, ui::CPrintDC::kPrintDpi, page);
      document->EndPage();
    }
  } catch (...) {
    document->AbortDoc();  // no half-printed file stays behind
    throw;
  }
  document_ = std::move(document);
  file_ = settings.outputFile;
}

// Every body row of every page, one line each, into the file at once.
void PrintSetupComponent::WriteGeneralData() {
  std::string text;
  try {
    while (auto page = reader_->NextPage()) {
      if (aborted_)
        ThrowFailure(com::E_ABORT, "The output was broken off");
      for (const auto& row : page->rows)
        text += FormatGeneralDataLine(row, dataForm_, dataWidths_) + "\r\n";
    }
    WriteGeneralDataFile(dataPath_, EncodeGeneralData(text, dataCharCode_));
  } catch (const GeneralDataError& error) {
    ThrowFailure(com::E_FAIL, error.what());
  }
  lastFile_ = dataPath_;
}

// Page `page` (from 1) onto a caller's context; the image is read whole at the first page, for
// the count of pages each page tells.
void PrintSetupComponent::DrawPageOn(ui::CDC& dc, int32_t page, int32_t* more) {
  ReadAll();
  if (page < 1 || !ReadUpTo(static_cast<size_t>(page)))
    return;
  const int32_t dpi = std::max(1, dc.GetDeviceCaps(ui::LOGPIXELSY));
  const ui::CRect area{0, 0, dc.GetDeviceCaps(ui::HORZRES), dc.GetDeviceCaps(ui::VERTRES)};
  DrawPage(dc, area, dpi, pages_[static_cast<size_t>(page) - 1]);
  if (more != nullptr)
    *more = ReadUpTo(static_cast<size_t>(page) + 1) ? 1 : 0;
}

bool PrintSetupComponent::ReadUpTo(size_t count) {
  while (pages_.size() < count && !readAll_) {
    if (aborted_)
      ThrowFailure(com::E_ABORT, "The print was broken off");
    auto next = reader_->NextPage();
    if (!next) {
      readAll_ = true;
      break;
    }
    pages_.push_back(std::move(*next));
  }
  return pages_.size() >= count;
}

void PrintSetupComponent::ReadAll() {
  ReadUpTo(std::numeric_limits<size_t>::max());
  FormDrawer::CountDocumentPages(pages_, [this](int32_t format) { return FormOf(format); });
}

void PrintSetupComponent::FinishDocument() {
  if (!document_)
    return;
  const bool written = document_->EndDoc() > 0;
  document_.reset();
  if (!written)
    ThrowFailure(com::E_FAIL, "The print file " + file_ + " could not be written");
  lastFile_ = file_;
  if (outputKind_ == IPrintSetup::kPreview)
    ShowFile(file_);
}

HRESULT PrintSetupComponent::EndDoc() {
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    FinishDocument();
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::PageSetup(const std::string& programId) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (!PageSetupStore::IsValidProgramId(programId))
      ThrowFailure(com::E_INVALIDARG, "\"" + programId + "\" is no program id");
    if (!ui::IsUiThread())
      ThrowFailure(kWrongThread, "The page setup is asked on the screens' thread");
    ui::PrintSettings settings = PageSetupStore::Load(programId);
    if (ui::CurrentInteraction().PageSetupDialog(ui::HWND{}, settings))
      PageSetupStore::Save(programId, settings);
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::Close() {
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    // A document printed but not ended is kept: the pages are the clerk's.
    FinishDocument();
    image_ = nullptr;
    reader_.reset();
    pages_.clear();
    readAll_ = false;
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::SetPreviewSource(ado::Recordset* conditions) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    previewSource_ = ado::RecordsetPtr(conditions);
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::Abort() {
  aborted_ = true;
  return ComponentCall::Run(kInfo, kIid, [&] {
    // Under way on another thread, the run stops before its next page; here the document
    // under way is dropped.
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (lock.owns_lock() && document_) {
      document_->AbortDoc();
      document_.reset();
    }
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::SetConditionText(const std::string& text) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    conditionText_ = text;
    return com::S_OK;
  });
}

HRESULT PrintSetupComponent::GetLastFile(std::string* file) {
  if (file == nullptr)
    return com::E_POINTER;
  *file = LastFile();
  return com::S_OK;
}

std::string PrintSetupComponent::LastFile() const {
  const std::lock_guard lock(mutex_);
  return lastFile_;
}

}  // namespace components
