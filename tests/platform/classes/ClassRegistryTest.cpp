/*
 * Checks the class registry from registration to object creation, using a real test module loaded
 * from a library file. RegisterModule or RegisterClasses writes keys under the classes root;
 * CreateInstance then goes from ProgID to CLSID to module file and asks the module for the object.
 * The tests read the keys back directly, create objects by each route, and compare the error code
 * of each way creation can fail. A census class in the same module reports how many counters are
 * alive, which is how leaked references show. Further tests cover overrides, changes written by
 * another process, and creation from racing threads.
 */
#include "platform/classes/ClassRegistry.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/com/ErrorInfo.h"
#include "platform/win/Registry.h"
#include "support/TempHome.h"
#include "tests/platform/classes/module/TestModuleInterfaces.h"

namespace {

using com::ComPtr;
using com::HRESULT;
using nuvo_test_module::ICensus;
using nuvo_test_module::ICounter;
using win::Registry;
using win::RegistryRoot;

constexpr const char* kModulePath = NUVO_TEST_MODULE_PATH;
constexpr auto kRoot = RegistryRoot::ClassesRoot;

// Classes of no module, for registrations the tests write themselves.
constexpr com::CLSID kClsidUnregistered = com::MakeGuid("{E6C3B646-CF82-4F91-A9CF-0E4B0CC0E9C5}");
// Registered for a library that makes no classes in one test, and for a path outside the test
// module in another.
constexpr com::CLSID kClsidElsewhere = com::MakeGuid("{B4832178-A06B-425B-B3DD-09D704035AAA}");
// The test module does not make this class, so registering it there gives an entry that is valid
// in the store but fails at creation.
constexpr com::CLSID kClsidStranger = com::MakeGuid("{9D0CF74B-81A6-4874-94EE-6C28AE84716E}");

// An interface nothing implements.
class IMissing : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{3F1E4C55-2B7A-4C1D-9E8F-0A1B2C3D4E5F}");
};

// A counter of the test's own, for overrides: starts where it is told.
class FakeCounter : public com::Object<FakeCounter, ICounter> {
 public:
  // The tests start it at 100, 7 or 5, while the module's counters start at 0, so a value read
  // from a new object tells which of the two answered.
  explicit FakeCounter(int32_t start) : value_(start) {}
  HRESULT Increment(int32_t* value) override {
    *value = ++value_;
    return com::S_OK;
  }
  HRESULT get_Value(int32_t* value) override {
    *value = value_;
    return com::S_OK;
  }

 private:
  int32_t value_;
};

std::string ModuleFile() {
  // Only the text of the path is tidied, without looking at the disk, to match the form in which
  // the registry stores it.
  return std::filesystem::path(kModulePath).lexically_normal().string();
}

// A library that is not a module: the class registry's own, which exports none of the four.
std::string LibraryWithoutExports() {
  // Naming the full signature picks the function whose address is taken, and that address then
  // tells ModulePathOf which library holds it.
  HRESULT (*function)(std::string_view, com::CLSID&) = &com::ClsidFromProgId;
  return com::ModulePathOf(reinterpret_cast<const void*>(function));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int32_t Value(const ComPtr<ICounter>& counter) {
  // Starting at -1 keeps a call that fails without writing a value from passing as a count of 0.
  // The pointer must not be empty, as it is used unchecked.
  int32_t value = -1;
  EXPECT_EQ(counter->get_Value(&value), com::S_OK);
  return value;
}

int32_t Increment(const ComPtr<ICounter>& counter) {
  int32_t value = -1;
  EXPECT_EQ(counter->Increment(&value), com::S_OK);
  return value;
}

class ClassRegistryTest : public testing::Test {
 protected:
  // An ASSERT can only stand in a function returning void, and on failure it leaves this helper,
  // not the test that called it.
  static void RegisterTestModule() { ASSERT_EQ(com::RegisterModule(kModulePath), com::S_OK); }

  // Counters alive in the module, asked through the registry like any other object.
  static int32_t LiveCounters() {
    // This goes through the registry itself, so the census class must be registered when it is
    // called. The result is -1 when no census could be made, which no expected count equals.
    ComPtr<ICensus> census;
    EXPECT_EQ(com::CreateInstance(nuvo_test_module::kClsidCensus, census), com::S_OK);
    int32_t count = -1;
    if (census) {
      EXPECT_EQ(census->get_LiveCounters(&count), com::S_OK);
    }
    return count;
  }

  // gtest builds a new fixture for each test, so this is renewed each time. The tests count on
  // starting without earlier registrations: the first one expects exactly two listed classes.
  nuvo_test::TempHome home_;
};

TEST_F(ClassRegistryTest, RegisterModuleWritesTheClassKeys) {
  RegisterTestModule();
  const std::string counterKey = "CLSID\\" + nuvo_test_module::kClsidCounter.ToString();
  const std::string censusKey = "CLSID\\" + nuvo_test_module::kClsidCensus.ToString();
  const std::string counterClsid = nuvo_test_module::kClsidCounter.ToString();
  struct Row {
    // An empty name stands for the default value of the key.
    std::string key, name, expected;
  };
  const Row rows[] = {
      {counterKey, "", nuvo_test_module::kDescriptionCounter},
      {counterKey + "\\InprocServer32", "", ModuleFile()},
      {counterKey + "\\InprocServer32", "ThreadingModel", "Both"},
      {counterKey + "\\ProgID", "", "NuvoTest.Counter.1"},
      {counterKey + "\\VersionIndependentProgID", "", "NuvoTest.Counter"},
      {counterKey + "\\TypeLib", "", nuvo_test_module::kLibIdTestModule.ToString()},
      {counterKey + "\\Programmable", "", ""},
      {"NuvoTest.Counter.1", "", nuvo_test_module::kDescriptionCounter},
      {"NuvoTest.Counter.1\\CLSID", "", counterClsid},
      {"NuvoTest.Counter", "", nuvo_test_module::kDescriptionCounter},
      {"NuvoTest.Counter\\CLSID", "", counterClsid},
      {"NuvoTest.Counter\\CurVer", "", "NuvoTest.Counter.1"},
      {censusKey, "", nuvo_test_module::kDescriptionCensus},
      {censusKey + "\\InprocServer32", "", ModuleFile()},
      {censusKey + "\\ProgID", "", "NuvoTest.Census.1"},
      {"NuvoTest.Census.1\\CLSID", "", nuvo_test_module::kClsidCensus.ToString()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key + " [" + row.name + "]");
    EXPECT_EQ(Registry::GetString(kRoot, row.key, row.name), row.expected);
  }
  // The census class shows that optional parts are left out altogether: without a
  // version-independent ProgID or a type library there is no key for it, not even an empty one.
  EXPECT_FALSE(Registry::KeyExists(kRoot, censusKey + "\\VersionIndependentProgID"));
  EXPECT_FALSE(Registry::KeyExists(kRoot, censusKey + "\\TypeLib"));

  // The store is a text file a person can read: the keys are there by name.
  const std::string file = ReadFile(Registry::FilePath());
  for (const std::string& text :
       {counterClsid, std::string("InprocServer32"), ModuleFile(), std::string("ThreadingModel"),
        std::string("NuvoTest.Counter.1"), std::string("NuvoTest.Census.1")}) {
    EXPECT_NE(file.find(text), std::string::npos) << text;
  }

  const auto listed = com::ListRegisteredClasses();
  ASSERT_EQ(listed.size(), 2u);
  for (const auto& c : listed) {
    SCOPED_TRACE(c.clsid.ToString());
    EXPECT_EQ(c.modulePath, ModuleFile());
    // The order of the list is not relied on; with the size checked above, whichever entry is not
    // the counter must be the census.
    if (c.clsid == nuvo_test_module::kClsidCounter) {
      EXPECT_EQ(c.progId, "NuvoTest.Counter.1");
      EXPECT_EQ(c.description, nuvo_test_module::kDescriptionCounter);
    } else {
      EXPECT_EQ(c.clsid, nuvo_test_module::kClsidCensus);
      EXPECT_EQ(c.progId, "NuvoTest.Census.1");
    }
  }
}

TEST_F(ClassRegistryTest, CreatesFromTheModuleByProgIdAndByClsid) {
  RegisterTestModule();
  struct Row {
    const char* name;
    std::function<HRESULT(ComPtr<ICounter>&)> create;
  };
  const Row rows[] = {
      {"CLSID", [](auto& p) { return com::CreateInstance(nuvo_test_module::kClsidCounter, p); }},
      {"ProgID", [](auto& p) { return com::CreateInstance("NuvoTest.Counter.1", p); }},
      {"ProgID in other case",
       [](auto& p) { return com::CreateInstance("nuvotest.COUNTER.1", p); }},
      {"version-independent ProgID",
       [](auto& p) { return com::CreateInstance("NuvoTest.Counter", p); }},
  };
  std::vector<ComPtr<ICounter>> made;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ComPtr<ICounter> counter;
    ASSERT_EQ(row.create(counter), com::S_OK);
    ASSERT_TRUE(counter);
    // Each creation is a new object with a count of its own.
    EXPECT_EQ(Value(counter), 0);
    EXPECT_EQ(Increment(counter), 1);
    EXPECT_EQ(Increment(counter), 2);
    // Holding a reference to each object keeps all four alive for the count after the loop.
    made.push_back(counter);
  }
  EXPECT_EQ(LiveCounters(), 4);

  com::CLSID clsid;
  ASSERT_EQ(com::ClsidFromProgId("NuvoTest.Counter.1", clsid), com::S_OK);
  EXPECT_EQ(clsid, nuvo_test_module::kClsidCounter);
}

TEST_F(ClassRegistryTest, RelativeModulePathIsRegisteredAbsolute) {
  const auto module = std::filesystem::path(ModuleFile());
  const auto previous = std::filesystem::current_path();
  // The relative path below only resolves from the module's own directory.
  std::filesystem::current_path(module.parent_path());
  const HRESULT hr = com::RegisterModule("./" + module.filename().string());
  // The working directory belongs to the whole process, so it is put back before the ASSERT, which
  // would otherwise leave the test on failure with the directory still changed.
  std::filesystem::current_path(previous);
  ASSERT_EQ(hr, com::S_OK);

  const std::string key =
      "CLSID\\" + nuvo_test_module::kClsidCounter.ToString() + "\\InprocServer32";
  EXPECT_EQ(Registry::GetString(kRoot, key, ""), ModuleFile());
  // Creation now runs from the earlier directory, so it works only because the full path was
  // stored.
  ComPtr<ICounter> counter;
  EXPECT_EQ(com::CreateInstance(nuvo_test_module::kProgIdCounter, counter), com::S_OK);
}

TEST_F(ClassRegistryTest, CreationFailuresGiveTheirCodes) {
  RegisterTestModule();
  // RegisterClasses writes the keys without needing the file to exist, which lets the test set up
  // entries that fail later. RegisterModule, checked further down, has to load the file and
  // reports it missing at once.
  ASSERT_EQ(com::RegisterClasses("/nonexistent/libnuvo_missing.so",
                                 {{.clsid = kClsidUnregistered,
                                   .progId = "NuvoTest.MissingModule.1",
                                   .description = "missing module"}}),
            com::S_OK);
  ASSERT_EQ(com::RegisterClasses(LibraryWithoutExports(), {{.clsid = kClsidElsewhere,
                                                            .progId = "NuvoTest.NotAModule.1",
                                                            .description = "not a module"}}),
            com::S_OK);
  // Registered with the real module, which does not make it.
  ASSERT_EQ(
      com::RegisterClasses(
          ModuleFile(),
          {{.clsid = kClsidStranger, .progId = "NuvoTest.Stranger.1", .description = "stranger"}}),
      com::S_OK);

  const com::CLSID unknown = com::MakeGuid("{00000000-1111-2222-3333-444444444444}");
  struct Row {
    const char* name;
    std::function<HRESULT(void**)> create;
    HRESULT expected;
    const char* errorMentions;  // text the error information names, or nullptr
  };
  // The codes tell apart the step that failed: finding the ProgID, finding the CLSID, loading the
  // file, finding its export, or the module declining the class.
  const Row rows[] = {
      {"unknown CLSID",
       [&](void** out) { return com::CreateInstance(unknown, ICounter::kIid, out); },
       com::REGDB_E_CLASSNOTREG, "not registered"},
      {"unknown ProgID",
       [](void** out) {
         return com::CreateInstance("NuvoTest.NoSuchClass.1", ICounter::kIid, out);
       },
       com::CO_E_CLASSSTRING, "NuvoTest.NoSuchClass.1"},
      {"empty ProgID", [](void** out) { return com::CreateInstance("", ICounter::kIid, out); },
       com::CO_E_CLASSSTRING, nullptr},
      // The store skips empty key names: without the check these would find the class.
      {"registered ProgID with a trailing backslash",
       [](void** out) { return com::CreateInstance("NuvoTest.Counter.1\\", ICounter::kIid, out); },
       com::CO_E_CLASSSTRING, nullptr},
      {"registered ProgID after a backslash",
       [](void** out) { return com::CreateInstance("\\NuvoTest.Counter.1", ICounter::kIid, out); },
       com::CO_E_CLASSSTRING, nullptr},
      {"module file missing, by CLSID",
       [](void** out) { return com::CreateInstance(kClsidUnregistered, ICounter::kIid, out); },
       com::CO_E_DLLNOTFOUND, "libnuvo_missing.so"},
      {"module file missing, by ProgID",
       [](void** out) {
         return com::CreateInstance("NuvoTest.MissingModule.1", ICounter::kIid, out);
       },
       com::CO_E_DLLNOTFOUND, "libnuvo_missing.so"},
      {"library without DllGetClassObject",
       [](void** out) { return com::CreateInstance(kClsidElsewhere, ICounter::kIid, out); },
       com::CO_E_ERRORINDLL, "DllGetClassObject"},
      {"module that does not make the class",
       [](void** out) { return com::CreateInstance(kClsidStranger, ICounter::kIid, out); },
       com::CLASS_E_CLASSNOTAVAILABLE, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared for each row, so that text left by the row before cannot satisfy the check on the
    // message.
    com::SetErrorInfo(std::nullopt);
    // The out pointer starts at a real address, so finding it null afterwards proves that the
    // failing call cleared it.
    int sentinel = 0;
    void* out = &sentinel;
    EXPECT_EQ(row.create(&out), row.expected);
    EXPECT_EQ(out, nullptr);
    if (row.errorMentions != nullptr) {
      const auto info = com::GetErrorInfo();
      ASSERT_TRUE(info.has_value());
      EXPECT_NE(info->description.find(row.errorMentions), std::string::npos) << info->description;
    }
  }

  // With nowhere to put the object the call fails even for a registered class, and the count at
  // the end shows that no counter was left behind.
  EXPECT_EQ(com::CreateInstance(nuvo_test_module::kClsidCounter, ICounter::kIid, nullptr),
            com::E_POINTER);
  EXPECT_EQ(com::RegisterModule("/nonexistent/libnuvo_missing.so"), com::CO_E_DLLNOTFOUND);
  EXPECT_EQ(com::RegisterModule(LibraryWithoutExports()), com::CO_E_ERRORINDLL);
  EXPECT_EQ(com::UnregisterModule(LibraryWithoutExports()), com::CO_E_ERRORINDLL);
  EXPECT_EQ(LiveCounters(), 0);
}

TEST_F(ClassRegistryTest, RegistrationRejectsTablesThatWouldReachOtherKeys) {
  struct Row {
    const char* name;
    com::ClassRegistration registration;
  };
  // A ProgID becomes a key directly under the classes root, next to CLSID, and its case is
  // ignored. "clsid" would therefore name the key that holds every class, and a backslash would
  // reach below another key.
  const Row rows[] = {
      {"null CLSID", {.clsid = {}, .progId = "NuvoTest.Null.1"}},
      {"ProgID with a backslash", {.clsid = kClsidElsewhere, .progId = "CLSID\\NuvoTest"}},
      {"ProgID naming the CLSID key", {.clsid = kClsidElsewhere, .progId = "clsid"}},
      {"version-independent ProgID without ProgID",
       {.clsid = kClsidElsewhere, .versionIndependentProgId = "NuvoTest.Lone"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The good entry first: a bad table writes nothing at all.
    const std::vector<com::ClassRegistration> table = {
        {.clsid = kClsidStranger, .progId = "NuvoTest.Good.1"}, row.registration};
    // The first entry is valid and the second is not, so the absence of the first one's keys shows
    // that the whole table is checked before anything is written.
    EXPECT_EQ(com::RegisterClasses(ModuleFile(), table), com::E_INVALIDARG);
    EXPECT_FALSE(Registry::KeyExists(kRoot, "CLSID\\" + kClsidStranger.ToString()));
    EXPECT_FALSE(Registry::KeyExists(kRoot, "NuvoTest.Good.1"));
    // Removal has to refuse the same tables: unregistering a ProgID of "clsid" could otherwise
    // take the registrations of all classes with it.
    EXPECT_EQ(com::UnregisterClasses(table), com::E_INVALIDARG);
  }
  EXPECT_EQ(com::RegisterClasses("", {{.clsid = kClsidStranger}}), com::E_INVALIDARG);
}

TEST_F(ClassRegistryTest, UnregisterModuleRemovesItsKeysAndNoOthers) {
  // Registered before the test module, to stand as a neighbour whose keys must come through the
  // removal.
  ASSERT_EQ(com::RegisterClasses(
                "/elsewhere/libother.so",
                {{.clsid = kClsidElsewhere, .progId = "NuvoTest.Other.1", .description = "other"}}),
            com::S_OK);
  RegisterTestModule();
  // Another module takes the census's ProgID over after the test module registered.
  ASSERT_EQ(
      com::RegisterClasses(
          "/elsewhere/libother.so",
          {{.clsid = kClsidStranger, .progId = "NuvoTest.Census.1", .description = "usurper"}}),
      com::S_OK);

  // NuvoTest.Census.1 now points to kClsidStranger, so unregistering the census class must leave
  // that key alone although the module's own table names it.
  ASSERT_EQ(com::UnregisterModule(kModulePath), com::S_OK);

  for (const std::string& key :
       {"CLSID\\" + nuvo_test_module::kClsidCounter.ToString(),
        "CLSID\\" + nuvo_test_module::kClsidCensus.ToString(), std::string("NuvoTest.Counter.1"),
        std::string("NuvoTest.Counter")}) {
    EXPECT_FALSE(Registry::KeyExists(kRoot, key)) << key;
  }
  // The parent key stays, since other classes still have their entries below it.
  EXPECT_TRUE(Registry::KeyExists(kRoot, "CLSID"));
  EXPECT_EQ(
      Registry::GetString(kRoot, "CLSID\\" + kClsidElsewhere.ToString() + "\\InprocServer32", ""),
      "/elsewhere/libother.so");
  EXPECT_EQ(Registry::GetString(kRoot, "NuvoTest.Other.1\\CLSID", ""), kClsidElsewhere.ToString());
  EXPECT_EQ(Registry::GetString(kRoot, "NuvoTest.Census.1\\CLSID", ""), kClsidStranger.ToString());
  EXPECT_EQ(ReadFile(Registry::FilePath()).find("NuvoTest.Counter"), std::string::npos);

  // The module is still loaded, but without its keys its classes are gone.
  ComPtr<ICounter> counter;
  // A loaded module is no substitute for its keys: each creation still depends on what the store
  // says.
  EXPECT_EQ(com::CreateInstance(nuvo_test_module::kClsidCounter, counter),
            com::REGDB_E_CLASSNOTREG);
  EXPECT_EQ(com::CreateInstance("NuvoTest.Counter.1", counter), com::CO_E_CLASSSTRING);
  EXPECT_FALSE(counter);
}

// What creation learned from the store is kept between calls; another process changing the
// store must still be seen on the very next creation.
TEST_F(ClassRegistryTest, CreationSeesRegistrationsAnotherProcessWrites) {
  const auto inChild = [](const std::function<HRESULT()>& change) {
    // The child has its own copy of this process's memory, so nothing it changes there reaches the
    // parent; the store on disk is the one way the parent can learn of the registration.
    const pid_t pid = fork();
    if (pid == 0)
      _exit(change() == com::S_OK ? 0 : 1);
    int status = 0;
    // Waiting here makes sure that the change is complete before the next creation reads the
    // store.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  };
  const auto create = [](ComPtr<ICounter>& out, bool byProgId) {
    // Dropping the earlier object first means that a pointer still set afterwards can only come
    // from this call.
    out = nullptr;
    return byProgId ? com::CreateInstance("NuvoTest.Counter.1", out)
                    : com::CreateInstance(nuvo_test_module::kClsidCounter, out);
  };
  RegisterTestModule();
  ComPtr<ICounter> counter;
  for (const bool byProgId : {false, true}) {
    SCOPED_TRACE(byProgId ? "by ProgID" : "by CLSID");
    EXPECT_EQ(create(counter, byProgId), com::S_OK);
    EXPECT_EQ(create(counter, byProgId), com::S_OK);  // from what was kept
  }

  inChild([] { return com::UnregisterModule(kModulePath); });
  // Each route is tried after each change, as the entry kept for a CLSID and the one kept for a
  // ProgID could go stale separately.
  EXPECT_EQ(create(counter, false), com::REGDB_E_CLASSNOTREG);
  EXPECT_EQ(create(counter, true), com::CO_E_CLASSSTRING);

  inChild([] { return com::RegisterModule(kModulePath); });
  EXPECT_EQ(create(counter, false), com::S_OK);
  EXPECT_EQ(create(counter, true), com::S_OK);

  // The class moves to a module that is not there, and its ProgID to another class.
  inChild([] {
    return com::RegisterClasses("/elsewhere/libother.so",
                                {{.clsid = nuvo_test_module::kClsidCounter, .description = "moved"},
                                 {.clsid = kClsidStranger, .progId = "NuvoTest.Counter.1"}});
  });
  // The test module is still loaded in this process, yet the class must now be looked for at its
  // new path, where there is no file.
  EXPECT_EQ(create(counter, false), com::CO_E_DLLNOTFOUND);
  com::CLSID clsid;
  ASSERT_EQ(com::ClsidFromProgId("NuvoTest.Counter.1", clsid), com::S_OK);
  EXPECT_EQ(clsid, kClsidStranger);
  EXPECT_FALSE(counter);
}

TEST_F(ClassRegistryTest, MissingInterfaceIsNoInterfaceAndLeavesNoObject) {
  RegisterTestModule();
  void* out = nullptr;
  // The class itself can be made; it is the interface that is refused. Any object made on the way
  // must be released again, which the count of 0 confirms.
  EXPECT_EQ(com::CreateInstance(nuvo_test_module::kClsidCounter, IMissing::kIid, &out),
            com::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(LiveCounters(), 0);

  ComPtr<ICounter> counter;
  ASSERT_EQ(com::CreateInstance(nuvo_test_module::kClsidCounter, counter), com::S_OK);
  // As comes in two forms: this one gives an empty pointer when the interface is refused, and the
  // one below returns the code and leaves its argument empty.
  EXPECT_FALSE(counter.As<IMissing>());
  EXPECT_FALSE(counter.As<ICensus>());
  ComPtr<IMissing> missing;
  EXPECT_EQ(counter.As(missing), com::E_NOINTERFACE);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(counter.As<com::IUnknown>());
  // The one object left is the one counter holds; the failed queries neither destroyed it nor made
  // another.
  EXPECT_EQ(LiveCounters(), 1);
}

TEST_F(ClassRegistryTest, ReferenceCountingReleasesTheObjectWithItsLastReference) {
  RegisterTestModule();
  ComPtr<ICounter> counter;
  ASSERT_EQ(com::CreateInstance(nuvo_test_module::kProgIdCounter, counter), com::S_OK);
  EXPECT_EQ(LiveCounters(), 1);
  // The copy and the pointers below are further references to one object, so the count of live
  // counters stays at 1 whatever the number of pointers.
  ComPtr<ICounter> copy = counter;
  ComPtr<com::IUnknown> unknown = counter.As<com::IUnknown>();
  // The earlier IID is answered by the class's own QueryExtraInterface.
  ComPtr<ICounter> earlier;
  ASSERT_EQ(counter->QueryInterface(nuvo_test_module::kIidCounterEarlier, earlier.put_void()),
            com::S_OK);
  ASSERT_TRUE(earlier);

  // Three of the four references go here, and earlier alone must keep the object alive and usable.
  counter = nullptr;
  copy = nullptr;
  unknown = nullptr;
  EXPECT_EQ(LiveCounters(), 1);
  EXPECT_EQ(Increment(earlier), 1);
  earlier = nullptr;
  EXPECT_EQ(LiveCounters(), 0);
}

TEST_F(ClassRegistryTest, ClassOverrideWinsWhileItLivesAndNests) {
  RegisterTestModule();
  // The argument may be a CLSID or a ProgID. The code and the pointer are returned together, so a
  // failing creation can be examined as well as a successful one.
  const auto createCounter = [](const auto& id) {
    ComPtr<ICounter> counter;
    const HRESULT hr = com::CreateInstance(id, counter);
    return std::make_pair(hr, counter);
  };
  {
    int calls = 0;
    // The override holds from here until outer goes out of scope. The function captures calls by
    // reference, so calls is declared first and outlives it.
    com::ClassOverride outer(nuvo_test_module::kClsidCounter,
                             [&calls](const com::IID& iid, void** out) {
                               ++calls;
                               // The temporary from MakeObject ends with this statement; the
                               // reference taken by QueryInterface is what keeps the object alive
                               // for the caller.
                               return com::MakeObject<FakeCounter>(100)->QueryInterface(iid, out);
                             });
    // A ProgID is resolved to its CLSID first, so the override, which names only the CLSID,
    // answers both.
    for (const auto& [hr, counter] :
         {createCounter(nuvo_test_module::kClsidCounter), createCounter("NuvoTest.Counter.1")}) {
      ASSERT_EQ(hr, com::S_OK);
      EXPECT_EQ(Value(counter), 100);
    }
    EXPECT_EQ(calls, 2);
    {
      // An override on the same CLSID hides the one outside it, and its failure code is returned
      // as it is; creation does not fall back to outer or to the module.
      com::ClassOverride failing(nuvo_test_module::kClsidCounter,
                                 [](const com::IID&, void**) { return com::E_ACCESSDENIED; });
      EXPECT_EQ(createCounter(nuvo_test_module::kClsidCounter).first, com::E_ACCESSDENIED);
      com::ClassOverride throwing(
          nuvo_test_module::kClsidCounter,
          [](const com::IID&, void**) -> HRESULT { throw std::runtime_error("injected"); });
      // The exception must come back as a failing code and not pass through CreateInstance. Which
      // code it is is left open.
      EXPECT_TRUE(com::FAILED(createCounter(nuvo_test_module::kClsidCounter).first));
    }
    EXPECT_EQ(Value(createCounter(nuvo_test_module::kClsidCounter).second), 100);
    // Two calls from the loop and one just now: the creations answered by the inner overrides did
    // not reach outer.
    EXPECT_EQ(calls, 3);

    // An override needs no registration.
    com::ClassOverride unregistered(kClsidUnregistered, [](const com::IID& iid, void** out) {
      return com::MakeObject<FakeCounter>(7)->QueryInterface(iid, out);
    });
    EXPECT_EQ(Value(createCounter(kClsidUnregistered).second), 7);
  }
  // With the overrides gone the module answers again. Its count is 1 because the census sees only
  // the module's own counters, not the FakeCounter objects made above.
  auto [hr, real] = createCounter(nuvo_test_module::kClsidCounter);
  ASSERT_EQ(hr, com::S_OK);
  EXPECT_EQ(Value(real), 0);
  EXPECT_EQ(LiveCounters(), 1);
  EXPECT_EQ(createCounter(kClsidUnregistered).first, com::REGDB_E_CLASSNOTREG);
}

TEST_F(ClassRegistryTest, CreatesFromManyThreadsAtOnce) {
  // The keys are written directly rather than by loading the module, so that (in a process of
  // its own, as ctest runs each test) the racing threads are the ones that load it.
  ASSERT_EQ(
      com::RegisterClasses(
          ModuleFile(),
          {{.clsid = nuvo_test_module::kClsidCounter, .progId = nuvo_test_module::kProgIdCounter},
           {.clsid = nuvo_test_module::kClsidCensus, .progId = nuvo_test_module::kProgIdCensus}}),
      com::S_OK);
  constexpr int kThreads = 8;
  constexpr int kRounds = 100;
  // Shared by all threads, hence atomic. The threads only count failures, and the expectation is
  // checked once on the main thread.
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &failures] {
      for (int round = 0; round < kRounds; ++round) {
        ComPtr<ICounter> counter;
        // Each thread alternates between the two routes, and neighbours are out of step: in round
        // 0 thread 0 uses the CLSID and thread 1 the ProgID, so both lookups race from the start.
        const HRESULT hr = (round + t) % 2 == 0
                               ? com::CreateInstance(nuvo_test_module::kClsidCounter, counter)
                               : com::CreateInstance(nuvo_test_module::kProgIdCounter, counter);
        int32_t value = 0;
        // The code is tested first, so an empty pointer is not used. A value other than 1 would
        // mean that two threads had been given the same object.
        if (hr != com::S_OK || counter->Increment(&value) != com::S_OK || value != 1) {
          ++failures;
        }
        // Overrides come and go on other CLSIDs meanwhile.
        if (t % 4 == 0) {
          // Threads 0 and 4 do this, so two overrides of one CLSID can be alive at once and either
          // may answer. Both make the same kind of object, so only success is checked.
          com::ClassOverride scratch(kClsidUnregistered, [](const com::IID& iid, void** out) {
            return com::MakeObject<FakeCounter>(5)->QueryInterface(iid, out);
          });
          ComPtr<ICounter> fake;
          if (com::CreateInstance(kClsidUnregistered, fake) != com::S_OK)
            ++failures;
        }
      }
    });
  }
  // The threads hold a reference to failures, so they must all end before it is read or goes out
  // of scope.
  for (auto& thread : threads)
    thread.join();
  EXPECT_EQ(failures.load(), 0);
  // Each counter is released at the end of its round, so none of the 800 may remain.
  EXPECT_EQ(LiveCounters(), 0);
}

TEST(ModulePathOf, NamesTheFileThatHoldsTheAddress) {
  // Static, so that its address lies in the program's own image and not on the stack, which
  // belongs to no file.
  static const int inProgram = 0;
  // On Linux this link gives the full path of the running executable.
  EXPECT_EQ(com::ModulePathOf(&inProgram), std::filesystem::read_symlink("/proc/self/exe"));
  // rfind with position 0 can match only at the very start, so this tests a prefix and leaves the
  // rest of the library's file name open.
  EXPECT_EQ(std::filesystem::path(LibraryWithoutExports())
                .filename()
                .string()
                .rfind("libnuvo_com_classes", 0),
            0u);
  // An address that belongs to no file, such as null, gives an empty path.
  EXPECT_EQ(com::ModulePathOf(nullptr), "");
}

}  // namespace
