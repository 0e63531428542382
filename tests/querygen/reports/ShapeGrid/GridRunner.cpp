/*
 * Explores query methods by calling them with probe rows that record which condition fields were
 * read, and uses those reads to decide what to set next. For each method it reduces the arguments
 * to one tuple per outcome, searches for rows that get an answer, varies the fields read from
 * there and finally mixes values at random. Each step goes through Call, which sorts the result
 * into refusals, texts and broken rules in report_. The last answered text is kept in stored_ and
 * a later refusal is checked against it, so the calls must run one after another on the same
 * object.
 */
#include "tests/querygen/reports/ShapeGrid/GridRunner.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "tests/querygen/reports/ShapeGrid/TextShape.h"

namespace qgen_grid {
namespace {

// Refusals followed while looking for an answered row, and the rows refused for another reason
// followed from each step (a row may need two fields set before a method answers it).
constexpr int kMaxRefusalSteps = 3;
// The limit holds down the cost of a step: FieldValueSet has 81 values, so a row whose call reads
// 10 unset fields takes 810 calls, and four such rows take 3240.
constexpr size_t kMaxFrontier = 4;

// The condition field a refusal's signature names first ("refused: sh_x: ..." or "refused: sh_x
// 9 ..."); empty when it names none.
std::string_view RefusedField(std::string_view signature) {
  constexpr std::string_view kRefused = "refused: ";
  if (!signature.starts_with(kRefused))
    return {};
  signature.remove_prefix(kRefused.size());
  if (!signature.starts_with("sh_"))
    return {};
  // The name ends at the first colon or space, whichever comes first, so "refused: sh_x 9 ..."
  // gives "sh_x". The result points into the signature and is valid only while that string lives.
  return signature.substr(0, signature.find_first_of(": "));
}

// The order matters: FindAnsweredRows keeps the first value that leads to a new outcome, and Mix
// picks values by index.
std::vector<com::Variant> MakeFieldValues() {
  std::vector<com::Variant> v;
  v.push_back(com::Variant(static_cast<int16_t>(-32768)));
  // Every key kind of the key tables (to 55), then codes past them.
  for (int n = -1; n <= 55; ++n)
    v.push_back(com::Variant(static_cast<int16_t>(n)));
  for (int n : {60, 70, 71, 72, 80, 85, 86, 90, 95, 99, 100, 32767})
    v.push_back(com::Variant(static_cast<int16_t>(n)));
  // Dates, months and values only a 4-byte field holds (65537 keeps 1 in its low 16 bits).
  for (int32_t n : {-1, 20240331, 20240401, 202403, 99991231, 65537})
    v.push_back(com::Variant(n));
  for (const char* t : {"", "0001", "ZZZ", "A'B", "1,2"})
    v.push_back(com::Variant(t));
  return v;
}

bool SameValue(const com::Variant& a, const com::Variant& b) {
  // The width counts as part of the value: a 2-byte 1 is "1" and a 4-byte 1 is "1L", so Sweep
  // tries both.
  return ValueText(a) == ValueText(b);
}

}  // namespace

std::string ValueText(const com::Variant& v) {
  switch (v.vt()) {
    case com::VT_I2:
      return std::to_string(v.i2());
    case com::VT_I4:
      return std::to_string(v.i4()) + "L";
    case com::VT_BSTR:
      return "'" + v.bstr() + "'";
    default:
      return "?";
  }
}

const std::vector<com::Variant>& FieldValueSet() {
  static const std::vector<com::Variant> values = MakeFieldValues();
  return values;
}

GridReport GridRunner::Run() {
  for (const MethodGrid& method : grid_.methods)
    RunMethod(method);
  return std::move(report_);
}

// The full product is used while it fits maxTuples. Sets of 3, 4 and 5 values make 60 tuples; if
// that is over the limit, one argument at a time is varied and 3 + 4 + 5 = 12 remain, in which the
// middle tuple may repeat. An empty set makes the count 0 and gives no tuples, so the second way
// never meets one and may read s[0].
std::vector<CallArgs> GridRunner::ArgumentTuples(const MethodGrid& method) const {
  std::vector<std::vector<int32_t>> numberSets = method.numbers;
  std::vector<std::vector<std::string>> textSets = method.texts;
  size_t count = 1;
  for (const auto& s : numberSets)
    count *= s.size();
  for (const auto& s : textSets)
    count *= s.size();
  std::vector<CallArgs> tuples;
  if (count <= walk_.maxTuples) {
    // The one empty tuple is the seed that each set extends; a method without arguments is called
    // once with it.
    tuples.push_back({});
    for (const auto& s : numberSets) {
      std::vector<CallArgs> next;
      for (const CallArgs& t : tuples) {
        for (int32_t n : s) {
          next.push_back(t);
          next.back().numbers.push_back(n);
        }
      }
      tuples = std::move(next);
    }
    for (const auto& s : textSets) {
      std::vector<CallArgs> next;
      for (const CallArgs& t : tuples) {
        for (const std::string& text : s) {
          next.push_back(t);
          next.back().texts.push_back(text);
        }
      }
      tuples = std::move(next);
    }
    return tuples;
  }
  // Each argument alone over its values, the others at their second value (the first is the
  // one past the lower edge).
  CallArgs middle;
  for (const auto& s : numberSets)
    middle.numbers.push_back(s.size() > 1 ? s[1] : s[0]);
  for (const auto& s : textSets)
    middle.texts.push_back(s.size() > 1 ? s[1] : s[0]);
  for (size_t i = 0; i < numberSets.size(); ++i) {
    for (int32_t n : numberSets[i]) {
      tuples.push_back(middle);
      tuples.back().numbers[i] = n;
    }
  }
  for (size_t i = 0; i < textSets.size(); ++i) {
    for (const std::string& t : textSets[i]) {
      tuples.push_back(middle);
      tuples.back().texts[i] = t;
    }
  }
  return tuples;
}

void GridRunner::RunMethod(const MethodGrid& method) {
  // Signatures do not carry the method name, so shapes left from the previous method would keep
  // equal shapes of this one from being swept.
  sweptFrom_.clear();
  // Argument outcomes: one tuple for each distinct outcome on empty rows.
  std::vector<CallArgs> representatives;
  std::set<std::string> outcomes;
  for (const CallArgs& args : ArgumentTuples(method)) {
    const Outcome o = Call(method, args, Row{});
    // Tuples with an outcome already seen are dropped, which keeps the costly row search to one
    // tuple for each kind of answer or refusal.
    if (outcomes.insert(o.signature).second)
      representatives.push_back(args);
  }
  if (method.rows == 0)
    return;
  std::vector<std::pair<CallArgs, Row>> bases;
  FieldNames fields[2];
  for (const CallArgs& args : representatives) {
    for (const Row& row : FindAnsweredRows(method, args)) {
      // The row is called again because FindAnsweredRows returns only rows, and Sweep needs the
      // fields this one reads.
      const Outcome o = Call(method, args, row);
      Sweep(method, args, row, o, 0);
      for (int r = 0; r < 2; ++r)
        fields[r].insert(o.read[r].begin(), o.read[r].end());
      bases.emplace_back(args, row);
    }
  }
  Mix(method, bases, fields);
}

// The search goes breadth first from the empty row and sets one more field at each step, so it
// finds rows with few fields. It runs for steps 0 to 3, so an answered row has at most four fields
// set. When nothing is answered the result is empty and the tuple adds no base.
std::vector<GridRunner::Row> GridRunner::FindAnsweredRows(const MethodGrid& method,
                                                          const CallArgs& args) {
  std::vector<Row> frontier{Row{}};
  for (int step = 0; step <= kMaxRefusalSteps && !frontier.empty(); ++step) {
    std::vector<Row> answered;
    std::vector<Row> moved;  // refused for another reason: one step further on
    // Those refused for another field than before come first: the field set was taken, and a
    // row whose keys must all be set (a list with no default key) is answered a step later.
    std::vector<Row> onward;
    for (const Row& row : frontier) {
      const Outcome base = Call(method, args, row);
      if (base.answered) {
        answered.push_back(row);
        continue;
      }
      const std::string baseField(RefusedField(base.signature));
      // Starting with the row's own signature drops the values that change nothing, and of several
      // values with the same effect only the first is kept.
      std::set<std::string> seen{base.signature};
      for (int r = 0; r < method.rows; ++r) {
        for (const std::string& field : base.read[r]) {
          // A field set in an earlier step keeps its value, so each step adds to the row.
          if (row.fields[r].contains(field))
            continue;
          for (const com::Variant& value : FieldValueSet()) {
            Row next = row;
            next.fields[r][field] = value;
            const Outcome o = Call(method, args, next);
            if (!seen.insert(o.signature).second)
              continue;
            // From here to the end of the loop body this name hides the field just set and means
            // the one the new refusal complains about. If the row was refused for sh_a and is now
            // refused for sh_b, it goes to onward; another refusal about sh_a goes to moved.
            const std::string_view field = RefusedField(o.signature);
            const bool movedOn = !field.empty() && field != baseField;
            (o.answered ? answered : movedOn ? onward : moved).push_back(std::move(next));
          }
        }
      }
    }
    // The first step with an answer ends the search, and rows still being followed are given up.
    if (!answered.empty()) {
      if (answered.size() > walk_.maxBases)
        answered.resize(walk_.maxBases);
      return answered;
    }
    // The rows in moved go to the end, so the cut to kMaxFrontier drops them first.
    onward.insert(onward.end(), std::make_move_iterator(moved.begin()),
                  std::make_move_iterator(moved.end()));
    if (onward.size() > kMaxFrontier)
      onward.resize(kMaxFrontier);
    frontier = std::move(onward);
  }
  return {};
}

// Each field the base call read gets each value in turn, with the rest of the row unchanged. Going
// deeper is bounded twice, by maxDepth and by sweptFrom_.
void GridRunner::Sweep(const MethodGrid& method, const CallArgs& args, const Row& base,
                       const Outcome& baseOutcome, int depth) {
  for (int r = 0; r < method.rows; ++r) {
    for (const std::string& field : baseOutcome.read[r]) {
      for (const com::Variant& value : FieldValueSet()) {
        // The value the base already holds is skipped, since it would repeat the base call.
        const auto held = base.fields[r].find(field);
        if (held != base.fields[r].end() && SameValue(held->second, value))
          continue;
        Row next = base;
        next.fields[r][field] = value;
        // The call counts in the report even if nothing deeper follows. In the test below the
        // depth comes before the insert, so a shape met at the depth limit is not marked and can
        // still be swept from a shallower row.
        const Outcome o = Call(method, args, next);
        // Each shape is swept from once: many values open the same fields the same way.
        if (!o.answered || depth >= walk_.maxDepth || !sweptFrom_.insert(o.signature).second)
          continue;
        // A value that opens fields the base did not read: sweep those from it.
        Outcome opened;
        opened.answered = true;
        for (int k = 0; k < 2; ++k) {
          for (const std::string& f : o.read[k]) {
            if (!baseOutcome.read[k].contains(f))
              opened.read[k].insert(f);
          }
        }
        if (!opened.read[0].empty() || !opened.read[1].empty())
          Sweep(method, args, next, opened, depth + 1);
      }
    }
  }
}

void GridRunner::Mix(const MethodGrid& method, const std::vector<std::pair<CallArgs, Row>>& bases,
                     const FieldNames (&fields)[2]) {
  // Without a base the modulo below would divide by zero.
  if (bases.empty())
    return;
  // The fixed seed and the plain modulo make the same rows on each run, so a reported row can be
  // reached again.
  std::mt19937 random(20240331);
  const std::vector<com::Variant>& values = FieldValueSet();
  for (int i = 0; i < walk_.mixedRows; ++i) {
    const auto& [args, base] = bases[random() % bases.size()];
    Row row = base;
    for (int r = 0; r < method.rows; ++r) {
      for (const std::string& field : fields[r]) {
        // About one field in four is changed, so most of a row stays as it was when it got its
        // answer.
        if (random() % 4 == 0)
          row.fields[r][field] = values[random() % values.size()];
      }
    }
    // The outcome is not needed here, because Call has already entered it in the report.
    Call(method, args, row);
  }
}

GridRunner::Outcome GridRunner::Call(const MethodGrid& method, const CallArgs& given,
                                     const Row& row) {
  // These pointers own the probes during the call and until their reads are collected; args.rows
  // holds only raw pointers to them.
  com::ComPtr<ProbeCondition> probes[2];
  CallArgs args = given;
  for (int r = 0; r < method.rows; ++r) {
    probes[r] = com::MakeObject<ProbeCondition>(row.fields[r]);
    args.rows[r] = probes[r].get();
  }
  Outcome outcome;
  ++report_.calls;
  // Clearing first ensures that error information found after a refusal was not left by an earlier
  // call.
  com::SetErrorInfo(std::nullopt);
  const com::HRESULT hr = method.call(object_, args);
  if (com::FAILED(hr))
    Refused(method, args, row, outcome);
  else
    Answered(method, args, row, outcome);
  // The reads are collected for refusals as well, because FindAnsweredRows takes from them the
  // fields to try next.
  for (int r = 0; r < method.rows; ++r)
    outcome.read[r] = probes[r]->Read();
  return outcome;
}

void GridRunner::Refused(const MethodGrid& method, const CallArgs& args, const Row& row,
                         Outcome& outcome) {
  // The error information is taken before grid_.text is called, so that call cannot replace it.
  const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
  std::string broken;
  if (!info.has_value() || info->description.empty())
    broken = "refused without error information";
  else if (info->guid != grid_.iid || info->source != grid_.progId)
    broken = "refused with the error information of " + info->source;
  std::string stored = "<not read>";
  // The text is checked only when the error information was in order, so one refusal reports one
  // broken rule at most.
  if (broken.empty() && (grid_.text(object_, &stored) != com::S_OK || stored != stored_))
    broken = "a refusal changed the stored text";
  if (!broken.empty()) {
    report_.broken.push_back({method.name, Describe(method, args, row), broken});
    // The "broken: " prefix keeps RefusedField from taking this for a refusal that names a field.
    outcome.signature = "broken: " + broken;
    return;
  }
  const std::string reason = ReasonShape(info->description);
  // Refusals are counted by method and reduced reason, so many rows refused alike share one entry.
  ++report_.refusals[method.name + ": " + reason];
  outcome.signature = "refused: " + reason;
}

void GridRunner::Answered(const MethodGrid& method, const CallArgs& args, const Row& row,
                          Outcome& outcome) {
  std::string text;
  if (grid_.text(object_, &text) != com::S_OK) {
    report_.broken.push_back({method.name, Describe(method, args, row), "text not read"});
    outcome.signature = "broken: text not read";
    return;
  }
  ++report_.texts;
  outcome.answered = true;
  outcome.signature = TextShape(text);
  // The method name is part of the key, so two methods with the same shape are both listed, each
  // with the first row that gave it.
  if (shapesSeen_.insert(method.name + ": " + outcome.signature).second)
    report_.shapes.push_back({method.name, Describe(method, args, row), text});
  // The sink gets each answered text, including repeats of a known shape. It must run before the
  // text is moved into stored_.
  if (sink_)
    sink_(method, args, row, text);
  // The next refusal must leave this text as it is.
  stored_ = std::move(text);
}

// A method M called with 1 and 'K1' and the field sh_dkbn = 2 reads "M(1, 'K1') sh_dkbn=2"; fields
// of the second row are marked "row2.".
std::string GridRunner::Describe(const MethodGrid& method, const CallArgs& args, const Row& row) {
  std::string d = method.name + "(";
  for (size_t i = 0; i < args.numbers.size(); ++i)
    d += (i ? ", " : "") + std::to_string(args.numbers[i]);
  // A comma is also needed before the first text when numbers stand in front of it.
  for (size_t i = 0; i < args.texts.size(); ++i)
    d += (i || !args.numbers.empty() ? ", '" : "'") + args.texts[i] + "'";
  d += ")";
  for (int r = 0; r < 2; ++r) {
    for (const auto& [field, value] : row.fields[r])
      d += (r ? " row2." : " ") + field + "=" + ValueText(value);
  }
  return d;
}

}  // namespace qgen_grid
