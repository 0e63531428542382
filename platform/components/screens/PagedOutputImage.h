// PagedOutputImage: what the screens' print output objects share (PrintInterfaces.h): an image
// made whole as a list of pages, read one page at a time. Page 1 becomes current on the first
// Next; a page is anything with a `rows` list (the body rows it holds). The deriving object
// makes the pages by the output type, and answers the conditions and the records of a page.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/PrintInterfaces.h"

namespace components {

// `Interface` is the object's interface: INUVOOutputImage or one that derives from it.
template <class Page, class Interface = INUVOOutputImage>
class PagedOutputImage : public Interface {
 public:
  HRESULT get_BeginOfPage(int16_t* value) override {
    return Put(value, current_ == 1 ? kVariantTrue : kVariantFalse);
  }
  HRESULT get_EndOfPage(int16_t* value) override {
    const bool end = current_ >= static_cast<int32_t>(pages_.size());
    return Put(value, end ? kVariantTrue : kVariantFalse);
  }
  HRESULT get_CurrentPage(int32_t* value) override { return Put(value, current_); }
  HRESULT get_HeaderCount(int16_t* value) override {
    return Put(value, static_cast<int16_t>(Current() != nullptr ? 1 : 0));
  }
  HRESULT get_BodyCount(int16_t* value) override {
    const Page* page = Current();
    return Put(value, static_cast<int16_t>(page != nullptr ? page->rows.size() : 0));
  }
  HRESULT get_CurrentFormatID(int32_t* value) override { return Put(value, formatId_); }
  HRESULT get_SendPaper(int16_t* value) override { return Put(value, kVariantFalse); }
  HRESULT SetOutputType(OutputTypeEnum outputType) override {
    outputType_ = outputType;
    return com::S_OK;
  }
  HRESULT GetFormatInfo(int32_t formatId, int32_t, ado::RecordsetPtr* format) override {
    if (format == nullptr)
      return com::E_POINTER;
    *format = nullptr;  // the forms are the print engine's; no format record travels
    formatId_ = formatId;
    return com::S_OK;
  }
  HRESULT SetMaxBodyCount(int32_t formatId, int32_t maxBodyCount) override {
    return ComponentCall::Run(Info(), Interface::kIid, [&] {
      // A page without rows would never end a run.
      if (maxBodyCount < 1)
        ThrowFailure(com::E_INVALIDARG, "A page must hold at least one body row");
      formatId_ = formatId;
      maxBody_ = maxBodyCount;
      return com::S_OK;
    });
  }
  HRESULT Reset() override {
    current_ = 0;
    pages_.clear();
    return com::S_OK;
  }
  HRESULT Next() override {
    if (current_ >= static_cast<int32_t>(pages_.size()))
      return com::E_FAIL;
    ++current_;
    return com::S_OK;
  }

 protected:
  // The object's name in its failures.
  virtual const ComponentInfo& Info() const = 0;
  // The current page; null before the first Next and for an image without pages.
  const Page* Current() const {
    if (current_ < 1 || current_ > static_cast<int32_t>(pages_.size()))
      return nullptr;
    return &pages_[static_cast<size_t>(current_) - 1];
  }

  OutputTypeEnum outputType_ = OUTPUT_TYPE_NONE;
  std::vector<Page> pages_;
  int32_t current_ = 0;  // 0 before the first page
  int32_t formatId_ = 0;
  int32_t maxBody_ = 0;

 private:
  template <class T>
  static HRESULT Put(T* out, T value) {
    if (out == nullptr)
      return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }
};

}  // namespace components
