// Paging a statement print run as a print engine does: after GenerateOutputImage the current
// page is read when CurrentPage is 1 or more, then Next is called while EndOfPage is FALSE and
// each page read.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StatementFixture.h"

namespace statement_test {

using PageReader = std::function<std::string(nuvnsstmaking::INUVOOutputImage&)>;

// "<page> <begin> <end> <headers>/<bodies> #<State>".
inline std::string PageProperties(nuvnsstmaking::INUVOOutputImage& print) {
  int16_t begin = 0, end = 0, headers = 0, bodies = 0;
  int32_t page = 0, state = 0;
  print.get_BeginOfPage(&begin);
  print.get_EndOfPage(&end);
  print.get_CurrentPage(&page);
  print.get_HeaderCount(&headers);
  print.get_BodyCount(&bodies);
  com::ComPtr<nuvnsstmaking::INUVONSstMakingSub> sub;
  print.QueryInterface(nuvnsstmaking::INUVONSstMakingSub::kIid, sub.put_void());
  sub->get_State(&state);
  return std::to_string(page) + " " + std::to_string(begin) + " " + std::to_string(end) + " " +
         std::to_string(headers) + "/" + std::to_string(bodies) + " #" + std::to_string(state);
}

// Every page of the run of `c` (billing statements), `max` body rows a page, each as `read`
// gives it; the print object kept in `kept` when asked.
inline std::vector<std::string> PagesOf(
    const Condition& c, int32_t max, const PageReader& read,
    com::ComPtr<nuvnsstmaking::INUVOOutputImage>* kept = nullptr) {
  auto print = nuvo_test::SiteFixture::Create<nuvnsstmaking::INUVOOutputImage>(
      nuvnsstmaking::kProgIdNUVONSstMakingPrint);
  EXPECT_EQ(print->SetOutputType(nuvnsstmaking::OUTPUT_TYPE_J7420), com::S_OK);
  EXPECT_EQ(print->SetMaxBodyCount(0, max), com::S_OK);
  EXPECT_EQ(print->SetConditionInfo(0, c.Record().get()), com::S_OK);
  EXPECT_EQ(print->GenerateOutputImage(), com::S_OK) << nuvo_test::SiteFixture::LastError();
  std::vector<std::string> pages;
  int32_t page = 0;
  print->get_CurrentPage(&page);
  if (page >= 1)
    pages.push_back(read(*print));
  int16_t end = 0;
  print->get_EndOfPage(&end);
  while (end == com::VARIANT_FALSE && pages.size() < 50) {
    EXPECT_EQ(print->Next(), com::S_OK) << nuvo_test::SiteFixture::LastError();
    pages.push_back(read(*print));
    print->get_EndOfPage(&end);
  }
  if (kept != nullptr)
    *kept = print;
  return pages;
}

}  // namespace statement_test
