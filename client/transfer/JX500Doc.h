// CJX500Doc: the document of the general data import screen. It reads what every run needs of
// the company (the latest term end, the code attributes) when it is created, and owns the
// slip-type object of the function the view shows; the view and the dialogs reach the object
// through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/transfer/HanyoSettings.h"
#include "platform/ui/Document.h"

namespace transfer {

class CHanyoBase;
class CodeAttributes;

class CJX500Doc : public ui::CDocument {
 public:
  static constexpr int32_t kNoFunction = 100000;

  CJX500Doc();
  ~CJX500Doc() override;

  bool OnNewDocument() override;

  // Creates the slip-type object of the function (null for a function not built here) and hands
  // it the company's code attributes.
  CHanyoBase* AttachView(int32_t functionNo);
  CHanyoBase* SlipType() const { return slipType_.get(); }
  int32_t FunctionNo() const { return functionNo_; }
  int32_t LatestTermEnd() const { return latestTermEnd_; }
  // 1 when the screen was opened from the host's fourth module, else 0: kept from the moment the
  // document was made, so two host modules can each hold one screen.
  int32_t ModuleSlot() const { return moduleSlot_; }

  // The object's stored settings, reloaded from the configuration file.
  HanyoSettings GetScreenSettings();
  void PutScreenSettings(const HanyoSettings& settings);
  // Before a check pass: the company's sales introduction date to the object.
  void PrepareCheckPass();

 private:
  void ReadCompany();

  int32_t functionNo_ = kNoFunction;
  int32_t moduleSlot_ = 0;
  int32_t latestTermEnd_ = 0;
  int32_t salesDate_ = 0;
  std::shared_ptr<CodeAttributes> attributes_;
  std::unique_ptr<CHanyoBase> slipType_;
};

// The slip-type object of a function number; null for a number not built here.
std::unique_ptr<CHanyoBase> CreateHanyo(int32_t functionNo);

}  // namespace transfer
