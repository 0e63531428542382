// The prints of a slip screen's form: the engine the form keeps for the screen's life, and the
// output image one run of the form (a print or the framework's preview) holds while it runs. One
// run at a time: a run asked for while another holds its image does nothing. A failure is told
// through the screen's message service. The slip just registered prints on objects of its own
// (RunOnOwnEngine), never on these.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <utility>

#include "client/slipkit/SlipPrintRun.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"

namespace ui {
class CDC;
}

namespace slipkit {

template <class Image>
class FormPrints {
 public:
  // Without an engine every run tells E_POINTER when it is asked for.
  explicit FormPrints(PrintFailure tell) : tell_(std::move(tell)) {
    com::CreateInstance(components::kClsidPrintSetup, engine_);
  }
  FormPrints(const FormPrints&) = delete;
  FormPrints& operator=(const FormPrints&) = delete;

  components::IPrintSetup* engine() const { return engine_.get(); }
  const PrintFailure& tell() const { return tell_; }

  // Whether a run holds its image.
  bool Running() const {
    const std::lock_guard guard(lock_);
    return static_cast<bool>(image_);
  }
  // Blocks the calling thread (never the user-interface thread) until no image is held (true)
  // or `stop` is requested (false).
  bool WaitUntilReleased(std::stop_token stop) const {
    std::unique_lock guard(lock_);
    return released_.wait(guard, stop, [this] { return !image_; });
  }

  // `body` on the form's engine and a fresh image, held while it runs (RunGuarded, which closes
  // the run). False, nothing run, while another run holds its image or when no image can be made.
  bool Run(const std::function<void(components::IPrintSetup&, Image&)>& body) {
    com::ComPtr<Image> image = Hold();
    if (!image)
      return false;
    RunGuarded(engine_.get(), tell_, [&] { body(*engine_, *image); });
    Release();
    return true;
  }

  // The framework's preview of the check list from the screen's stored print instructions
  // (slipkit::PrepareStoredPreview) on a fresh image, held until EndPreview: `setUp` and
  // `beforeImage` get the image. False, the run ended, when there is nothing to show, a failure
  // was told, no image can be made or another run holds its image.
  bool PreparePreview(nuvclient::CNuvoHSijiIo& store, const CheckListForm& form,
                      const std::function<void(Image&)>& setUp,
                      const std::function<void()>& nothingFound,
                      const std::function<void(Image&)>& beforeImage = {}) {
    com::ComPtr<Image> image = Hold();
    if (!image)
      return false;
    std::function<void()> before;
    if (beforeImage)
      before = [&] { beforeImage(*image); };
    if (PrepareStoredPreview(
            engine_.get(), *image, store, form, [&] { setUp(*image); }, tell_, nothingFound,
            before))
      return true;
    EndPreview();
    return false;
  }
  // Page `page` of the preview drawn (true while pages follow); a failure told (false).
  bool PreviewPage(ui::CDC& dc, int32_t page) const {
    return PreviewPageTold(engine_.get(), dc, page, tell_);
  }
  // The preview's run ended and its image let go.
  void EndPreview() {
    if (engine_) {
      engine_->EndDoc();
      engine_->Close();
    }
    Release();
  }

  // The page setup of program `programId`'s forms.
  void PageSetup(std::string_view programId) const {
    slipkit::PageSetup(engine_.get(), programId, tell_);
  }

 private:
  // A fresh image held for a run; none while another run holds one or when none can be made.
  com::ComPtr<Image> Hold() {
    const std::lock_guard guard(lock_);
    if (image_)
      return nullptr;
    com::ComPtr<Image> image;
    if (com::FAILED(com::CreateInstance(components::kClsidPrintOutput, image)))
      return nullptr;
    image_ = image;
    return image;
  }
  void Release() {
    {
      const std::lock_guard guard(lock_);
      image_ = nullptr;
    }
    released_.notify_all();
  }

  PrintFailure tell_;
  components::PrintSetupPtr engine_;
  mutable std::mutex lock_;
  mutable std::condition_variable_any released_;
  com::ComPtr<Image> image_;  // guarded by lock_
};

}  // namespace slipkit
