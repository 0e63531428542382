// How the shape grid calls one query class: for each text-building method, the values each of its
// plain arguments takes (each code of its table, the edges and one past them) and how many
// condition recordsets it reads. The condition fields are not listed: the grid learns them from
// the rows the method reads (ProbeCondition).
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace qgen_grid {

// The arguments of one call: numbers and texts in the order the method's grid lists them, and its
// condition rows (null past the method's count).
struct CallArgs {
  std::vector<int32_t> numbers;
  std::vector<std::string> texts;
  ado::Recordset* rows[2] = {nullptr, nullptr};

  int16_t Short(size_t i) const { return static_cast<int16_t>(numbers.at(i)); }
  int32_t Long(size_t i) const { return numbers.at(i); }
  const std::string& Text(size_t i) const { return texts.at(i); }
};

struct MethodGrid {
  std::string name;
  std::vector<std::vector<int32_t>> numbers;  // per number argument, its values
  std::vector<std::vector<std::string>> texts;
  int rows = 1;  // condition recordsets read: 0, 1 or 2
  // Calls the method on the class's interface (object is that interface).
  std::function<com::HRESULT(com::IUnknown* object, const CallArgs& args)> call;
};

struct ClassGrid {
  const char* progId;
  com::IID iid;
  // GetQueryString on the class's interface.
  std::function<com::HRESULT(com::IUnknown* object, std::string* text)> text;
  std::vector<MethodGrid> methods;
};

template <class I>
ClassGrid Class(const char* progId, std::vector<MethodGrid> methods) {
  return ClassGrid{progId, I::kIid,
                   [](com::IUnknown* object, std::string* text) {
                     return static_cast<I*>(object)->GetQueryString(text);
                   },
                   std::move(methods)};
}

// A method row: F is called as f(I*, const CallArgs&).
template <class I, class F>
MethodGrid Method(std::string name, int rows, std::vector<std::vector<int32_t>> numbers,
                  std::vector<std::vector<std::string>> texts, F f) {
  return MethodGrid{std::move(name), std::move(numbers), std::move(texts), rows,
                    [f](com::IUnknown* object, const CallArgs& args) {
                      return f(static_cast<I*>(object), args);
                    }};
}

// Argument value sets, each code of a table with the edges and one past them.
namespace values {
// Sides and slip kinds of every table the classes name, with the values between and past them.
std::vector<int32_t> Kinds();
// A small selector (a type or method number) 0 to `last`, with -1 and last + 1.
std::vector<int32_t> Selector(int32_t last);
// A flag: 0, 1, and -1 and 2 past them.
std::vector<int32_t> Flag();
// Dates (yyyymmdd) and months, 0 and negative.
std::vector<int32_t> Dates();
// Record ids and counts.
std::vector<int32_t> Ids();
// Texts of a program class or an identity: empty, a plain one, one with a quote.
std::vector<std::string> Texts();
}  // namespace values

// The grid of every query class of the module, one entry per class.
std::vector<ClassGrid> AllClassGrids();

// The class's name in its ProgID ("DetaileList"), which names its test.
std::string ClassName(const ClassGrid& grid);
// Names the class in a failure instead of dumping the grid's bytes.
void PrintTo(const ClassGrid& grid, std::ostream* out);

}  // namespace qgen_grid
