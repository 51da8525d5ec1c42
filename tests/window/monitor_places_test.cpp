// The display case's places by monitor: each monitor keeps its own, the last one saved is the home,
// the record is read leniently (a place is a convenience) and a save never fails over a bad record.
#include "commands/window/monitor_places.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::FailsStartingWith;
using testing::HoldsJson;
using testing::read_file;
using testing::write_file;

class MonitorPlacesTest : public ::testing::Test {
 protected:
  // The tests read and write this file directly, so they check the stored text itself and not just
  // what the load command makes of it.
  std::filesystem::path places_file() const { return harness_.app_data_dir() / "monitor_places.json"; }
  // Hands back the command's result unchecked; each test decides whether a failure should end it.
  Result<Json> save(const std::string& monitor, int32_t x, int32_t y) {
    return harness_.call("save_monitor_place", {{"monitor", monitor}, {"x", x}, {"y", y}});
  }

  CommandHarness harness_;
};

TEST_F(MonitorPlacesTest, EachMonitorKeepsItsPlaceAndTheLastSavedIsHome) {
  // With no record yet the load succeeds, with a null home and an empty object of places.
  EXPECT_THAT(harness_.call("load_monitor_places"),
              HoldsJson(Json{{"home", nullptr}, {"places", Json::object()}}));
  ASSERT_THAT(save("RIGHT", 900, 500), HoldsJson(nullptr));
  ASSERT_THAT(save("LEFT", -20, 30), HoldsJson(nullptr));
  // RIGHT is saved a second time: its place goes from 900, 500 to 800, 400 and it takes the home
  // back from LEFT, whose own place stays.
  ASSERT_THAT(save("RIGHT", 800, 400), HoldsJson(nullptr));
  // LEFT comes before RIGHT although RIGHT was saved first, because member names are written
  // sorted.
  EXPECT_EQ(read_file(places_file()),
            R"({"home":"RIGHT","places":{"LEFT":{"x":-20,"y":30},"RIGHT":{"x":800,"y":400}}})");
  EXPECT_THAT(
      harness_.call("load_monitor_places"),
      HoldsJson(Json{{"home", "RIGHT"},
                     {"places", {{"LEFT", {{"x", -20}, {"y", 30}}}, {"RIGHT", {{"x", 800}, {"y", 400}}}}}}));
}

TEST_F(MonitorPlacesTest, WhatIsMalformedInTheRecordCountsAsNoPlace) {
  // In the third row B has a fraction, C lacks y, D is an array and E's x is 2^32, too large for
  // 32 bits. Such an entry is dropped whole; it is not wrapped or given a 0, as the window
  // position file's reader does.
  const struct {
    const char* description;
    const char* file;
    Json loaded;
  } cases[] = {
      {"not JSON", "{", {{"home", nullptr}, {"places", Json::object()}}},
      {"not an object", "[1]", {{"home", nullptr}, {"places", Json::object()}}},
      {"entries of the wrong shape are dropped, the others kept",
       R"({"home":"A","places":{"A":{"x":1,"y":2},"B":{"x":1.5,"y":2},"C":{"x":1},"D":[1,2],"E":{"x":4294967296,"y":0}}})",
       {{"home", "A"}, {"places", {{"A", {{"x", 1}, {"y", 2}}}}}}},
      {"a home with no place is none",
       R"({"home":"B","places":{"A":{"x":1,"y":2}}})",
       {{"home", nullptr}, {"places", {{"A", {{"x", 1}, {"y", 2}}}}}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    write_file(places_file(), row.file);
    EXPECT_THAT(harness_.call("load_monitor_places"), HoldsJson(row.loaded));
  }
}

TEST_F(MonitorPlacesTest, ASaveOverAnUnreadableRecordStartsItAfresh) {
  // The hex escape ends at g, which is no hex digit, so the file begins with the control byte 0x01
  // and cannot be JSON.
  write_file(places_file(), "\x01garbage");
  ASSERT_THAT(save("HDMI-1", 10, 20), HoldsJson(nullptr));
  EXPECT_EQ(read_file(places_file()), R"({"home":"HDMI-1","places":{"HDMI-1":{"x":10,"y":20}}})");
}

TEST_F(MonitorPlacesTest, BadArgumentsFailBeforeAnythingIsWritten) {
  // In order: an empty name, one of 257 characters, a name that is a number, a fractional x and a
  // missing y.
  const Json cases[] = {
      {{"monitor", ""}, {"x", 1}, {"y", 2}}, {{"monitor", std::string(257, 'M')}, {"x", 1}, {"y", 2}},
      {{"monitor", 7}, {"x", 1}, {"y", 2}},  {{"monitor", "A"}, {"x", 1.5}, {"y", 2}},
      {{"monitor", "A"}, {"x", 1}},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.dump());
    EXPECT_FALSE(harness_.call("save_monitor_place", args).has_value());
  }
  // Relies on the empty name being the table's first row; keep it there.
  EXPECT_THAT(harness_.call("save_monitor_place", cases[0]), FailsStartingWith("A monitor's name must have"));
  // One check after the loop covers every row, since any call that had written would have left the
  // file behind.
  EXPECT_FALSE(std::filesystem::exists(places_file()));
}

TEST_F(MonitorPlacesTest, WhereTheDesktopKeepsPositionsToItselfNothingIsSaved) {
  testing::FakeWindowSystem windows;
  windows.positions_told = false;
  harness_.context().windows = &windows;
  // The save still reports success, so a window need not treat such a desktop as an error.
  ASSERT_THAT(save("A", 1, 2), HoldsJson(nullptr));
  EXPECT_FALSE(std::filesystem::exists(places_file()));
}

}  // namespace
}  // namespace lumora::window
