// CJX500Doc: the document of the general data import and export screen. It reads what every run
// needs of the company (the latest term end, the code attributes) when it is created, and owns the
// slip-type object of the function the view shows; the view and the dialogs reach the object
// through it. It also holds what belongs to one open screen: its side ("JX500" or "PX500"), the
// side's view table, the index pane and the splitter the views stand in, so two screens never
// share them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/common/IndexWnd.h"
#include "client/transfer/HanyoSettings.h"
#include "client/transfer/ViewTable.h"
#include "platform/ui/Document.h"
#include "platform/ui/Splitter.h"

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
  // The company's code attributes (null when they could not be read).
  CodeAttributes* Attributes() const { return attributes_.get(); }
  // 1 when the screen was opened from the host's fourth module, else 0: kept from the moment the
  // document was made, so two host modules can each hold one screen.
  int32_t ModuleSlot() const { return moduleSlot_; }

  // The side this screen serves and its view table; set when the frame lays out its panes.
  void SetProgramId(std::string_view programId);
  const std::string& ProgramId() const { return programId_; }
  ViewTable& Views() { return views_; }
  nuvclient::CIndexWnd& IndexPane() { return indexPane_; }
  // The splitter of the frame: column 0 the index pane, column 1 the view (null until laid out).
  ui::CSplitterWnd* Splitter() const { return splitter_; }
  void SetSplitter(ui::CSplitterWnd* splitter) { splitter_ = splitter; }

  // The value the host knows this screen by (it names the screen in the host's messages).
  void SetHostValue(int32_t value) { hostValue_ = value; }
  int32_t HostValue() const { return hostValue_; }

  // Destroys the slip-type object (function kNoFunction afterwards).
  void DeleteSlipObject();
  // The computer's name (at most 15 characters) to the slip-type object.
  void SetComputerName();
  // The rejected-line texts of a slip whose registration failed: for result 5 or 8 every line's
  // check code becomes "F", for 9 or 10 "T"; other results leave the text as it is.
  std::string MarkFailedLines(std::string text, int32_t result) const;

  // The object's stored settings, reloaded from the configuration file.
  HanyoSettings GetScreenSettings();
  void PutScreenSettings(const HanyoSettings& settings);
  // Before a check pass: the company's introduction date of the object's side to the object
  // (purchases, payments, shipments and purchase orders go by the purchase side's date).
  void PrepareCheckPass();

 private:
  void ReadCompany();
  void ReadLatestTermEnd();

  int32_t functionNo_ = kNoFunction;
  int32_t moduleSlot_ = 0;
  int32_t latestTermEnd_ = 0;
  int32_t salesDate_ = 0;
  int32_t purchaseDate_ = 0;
  AreaSettings area_;
  std::shared_ptr<CodeAttributes> attributes_;
  std::unique_ptr<CHanyoBase> slipType_;
  std::string programId_;
  ViewTable views_{""};
  nuvclient::CIndexWnd indexPane_;
  ui::CSplitterWnd* splitter_ = nullptr;
  int32_t hostValue_ = 0;
};

// The slip-type object of a function number (imports 1 to 9, exports 51 to 59); null for a number
// whose slip type is not built.
std::unique_ptr<CHanyoBase> CreateHanyo(int32_t functionNo);
// Destroys the object the factory made for the function.
void DeleteHanyo(std::unique_ptr<CHanyoBase> object, int32_t functionNo);

}  // namespace transfer
