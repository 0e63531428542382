/*
 * Prints a run by joining two objects: the output image, which makes the pages from the
 * conditions, and the print engine, which prints them. Both get the same conditions record. The
 * calls build on each other: the image's format lets the engine work out the body rows, that
 * number goes back to the image before it generates, and only then is the image handed to the
 * engine. A run with nothing to print ends early and counts as a success.
 */
#include "host/StatementPrint.h"

#include <cstdint>
#include <string>

#include "host/JobStep.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "server/statement/NuvNSstMakingInterfaces.h"

namespace host {
namespace {

// Printed at once to the program's page setup, asking nothing (IPrintSetup).
constexpr int32_t kPrintWithoutAsking = 11;
// Passed to the image and the engine apart from the conditions, so it has to change together with
// the SH_Yosi value there.
constexpr int32_t kPaperForm = 0;  // SH_Yosi of StatementConditions

}  // namespace

int PrintStatements(std::FILE* out, const StatementRun& run) {
  const bool billing = run.kind == nuvnsstmaking::kBillingStatements;
  const char* program = StatementProgram(run.kind);
  com::ComPtr<components::IPrintSetup> engine;
  com::HRESULT hr = com::CreateInstance(components::kClsidPrintSetup, engine);
  if (com::FAILED(hr))
    return FailedStep(out, "creating the print engine", hr);
  com::ComPtr<components::INUVOOutputImage> image;
  if (const int failed = CreateStep(out, nuvnsstmaking::kProgIdNUVONSstMakingPrint, image))
    return failed;
  const ado::RecordsetPtr conditions = StatementConditions(run, true);
  if (com::FAILED(hr = engine->Prepare(conditions.get(), program, kPrintWithoutAsking)))
    return FailedStep(out, "Prepare", hr);
  // Chosen by the same side as `program`, so that the engine and the image work on the same kind
  // of statement.
  if (com::FAILED(hr = image->SetOutputType(billing ? components::OUTPUT_TYPE_J7420
                                                    : components::OUTPUT_TYPE_P7420)))
    return FailedStep(out, "SetOutputType", hr);
  ado::RecordsetPtr format;
  if (com::FAILED(hr = image->GetFormatInfo(kPaperForm, 0, &format)))
    return FailedStep(out, "GetFormatInfo", hr);
  int32_t rows = 0;
  if (com::FAILED(hr = engine->GetBodyRows(1, kPaperForm, billing ? "請求書" : "支払明細書",
                                           format.get(), &rows)))
    return FailedStep(out, "GetBodyRows", hr);
  if (com::FAILED(hr = image->SetMaxBodyCount(kPaperForm, rows)))
    return FailedStep(out, "SetMaxBodyCount", hr);
  if (com::FAILED(hr = image->SetConditionInfo(0, conditions.get())))
    return FailedStep(out, "SetConditionInfo", hr);
  hr = image->GenerateOutputImage();
  // NSST_E_NO_DATA is let through to the check below, which reports an empty run instead of a
  // failed step.
  if (com::FAILED(hr) && hr != nuvnsstmaking::NSST_E_NO_DATA)
    return FailedStep(out, "GenerateOutputImage", hr);
  // No page made and none to come: every party was passed over (nothing to bill).
  int32_t page = 0;
  int16_t last = components::kVariantFalse;
  // An empty run shows in two ways: the NSST_E_NO_DATA code, or a current page below 1 with the
  // end already reached. If either getter fails, the run is not taken as empty and printing goes
  // on.
  if (hr == nuvnsstmaking::NSST_E_NO_DATA ||
      (com::SUCCEEDED(image->get_CurrentPage(&page)) && page < 1 &&
       com::SUCCEEDED(image->get_EndOfPage(&last)) && last != components::kVariantFalse)) {
    std::fprintf(out, "%s statements: nothing to print\n", billing ? "billing" : "payment");
    engine->Close();
    return 0;
  }
  if (com::FAILED(hr = engine->SetImage(image.get())))
    return FailedStep(out, "SetImage", hr);
  int32_t more = 0;
  if (com::FAILED(hr = engine->PrintPage(0, 0, 0, &more)))
    return FailedStep(out, "PrintPage", hr);
  if (com::FAILED(hr = engine->EndDoc()))
    return FailedStep(out, "EndDoc", hr);
  std::string file;
  engine->GetLastFile(&file);
  engine->Close();
  std::fprintf(out, "%s statements printed: %s\n", billing ? "billing" : "payment", file.c_str());
  return 0;
}

}  // namespace host
