// CHanyoOut: the export of one slip type, for the program id of the slip type's entry screen
// ("J5240" order-received slips ...). It turns the screen's settings into the export conditions
// ("sh_" fields) and the output settings ("s_" fields) and drives the output-image producer
// (ExportInterfaces.h), which selects the slips, and the print engine's file output, which
// writes them. The export file itself is the slip type's import format (newest data version):
// one line a detail line with its slip's header values, so an exported file imports again.
//
// RunExport throws com::ComError (E_FAIL) when a component cannot be made; every other failure of
// a run is shown to the clerk by the run itself. The output object is held only while a run
// writes (HoldsOutputObject); AbortOutput breaks it off from the user-interface thread.
#pragma once

#include <mutex>
#include <string>

#include "client/transfer/HanyoBase.h"
#include "platform/components/interfaces/ExportInterfaces.h"
#include "platform/rs/CWrapRs.h"

namespace transfer {

class CHanyoOut : public CHanyoBase {
 public:
  explicit CHanyoOut(std::string programId);
  ~CHanyoOut() override;

  std::string GetProgramId() const override { return exportProgramId_; }
  int32_t GetDirection() const override { return kDirectionExport; }
  void RunExport() override;
  bool AbortOutput() override;

  // The slip kind's output type, format and slip-type name; false for a kind outside the nine.
  struct KindInfo {
    int16_t kind;
    const char* name;
    int32_t outputType;
    int32_t formatId;
  };
  static const KindInfo* FindKind(int16_t kind);

  // The run's recordsets (for the screen's tests): one row each after a run began.
  nuvrs::CWrapRs& Conditions() { return conditions_; }
  nuvrs::CWrapRs& OutputSettings() { return outputSettings_; }
  virtual void BuildOutputSettings();
  void BuildExportConditions();

 private:
  // The run; returns how many slips it wrote.
  int32_t Drive(const KindInfo& kind);
  void ReleaseComponents();

  nuvrs::CWrapRs conditions_;
  nuvrs::CWrapRs outputSettings_;
  std::string exportProgramId_;
  std::mutex mutex_;  // guards output_ against AbortOutput
  components::ExportImagePtr producer_;
  components::PrintSetupPtr output_;
};

}  // namespace transfer
