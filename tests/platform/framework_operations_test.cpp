// The framework operations the documents may call: the current window's state and actions, monitors,
// dialogs, the opener with its scheme rule, the version, and the refusal of everything else.
#include "platform/framework_operations.hpp"

#include <gtest/gtest.h>

#include "harness/fake_window_system.hpp"

namespace lumora::platform {
namespace {

// Sends operations by name, with JSON arguments, to run_framework_operation and checks the result
// or the exact error text. Two fakes stand behind it: a window system with one window, "pet", and
// two monitors, and this recorder for dialogs and the opener. The recorder returns `answer` from
// both dialogs and notes the filter names and addresses it was given. Tests set up the fakes, run
// an operation through the fixture, then look at the result or at what the fakes now hold.
struct RecordingServices final : DesktopServices {
  Json answer = nullptr;
  std::vector<std::string> opened;
  std::vector<std::string> filters;
  Result<Json> open_dialog(const OpenDialogOptions& options) override {
    for (const auto& filter : options.filters) filters.push_back(filter.name);
    return answer;
  }
  Result<Json> save_dialog(const SaveDialogOptions&) override { return answer; }
  Result<void> open_url(const std::string& url) override {
    opened.push_back(url);
    return {};
  }
};

class FrameworkOperationsTest : public ::testing::Test {
 protected:
  FrameworkOperationsTest() {
    pet_ = windows_.add("pet");
    pet_->position = {1600, 760};
    pet_->size = {300, 300};
    // The second monitor begins at x = 1920, right where the 1920 by 1080 primary one ends. Its
    // scale factor of 1.5 tells the two apart in the results.
    windows_.extra_monitors.push_back({.position = {1920, 0},
                                       .size = {2560, 1440},
                                       .work_area_position = {1920, 0},
                                       .work_area_size = {2560, 1400},
                                       .scale_factor = 1.5});
  }
  // `window` is the label of the window that makes the call, and window operations act on that
  // one. The version passed here is what app.version must give back.
  Result<Json> run(const std::string& op, Json args = Json::object(), const std::string& window = "pet") {
    return run_framework_operation({.op = op, .window = window, .args = std::move(args)}, windows_, services_,
                                   "0.1.5");
  }

  testing::FakeWindowSystem windows_;
  // Shared with windows_, so a test can move the window or make an action fail, and can read the
  // state an operation left.
  std::shared_ptr<testing::FakeWindow> pet_;
  RecordingServices services_;
};

TEST_F(FrameworkOperationsTest, CurrentWindowStateAndActions) {
  EXPECT_EQ(run("window.state").value(), Json::parse(R"({"label":"pet","position":{"x":1600,"y":760},
      "size":{"width":300,"height":300},"scaleFactor":1.0,"visible":true,"minimized":false,"maximized":false,
      "focused":false,"alwaysOnTop":false})"));
  // With logical false the numbers are physical pixels and arrive unscaled. Negative coordinates
  // are valid, as a window may lie partly off the screen.
  ASSERT_TRUE(run("window.setPosition", {{"x", -40}, {"y", 12}, {"logical", false}}).has_value());
  EXPECT_EQ(pet_->position, (PhysicalPosition{-40, 12}));
  ASSERT_TRUE(run("window.setAlwaysOnTop", {{"value", true}}).has_value());
  EXPECT_TRUE(pet_->always_on_top);
  ASSERT_TRUE(run("window.toggleMaximize").has_value());
  EXPECT_TRUE(pet_->maximized);
  ASSERT_TRUE(run("window.hide").has_value());
  EXPECT_FALSE(pet_->visible);
  // A failure set on the fake must come back with its text unchanged. The next two errors arise
  // from the request itself: a missing height and an unknown window label.
  pet_->failures["show"] = "cannot show";
  EXPECT_EQ(run("window.show").error(), "cannot show");
  EXPECT_EQ(run("window.setSize", {{"width", 10}}).error(), "Missing number `height`");
  EXPECT_EQ(run("window.show", Json::object(), "gone").error(), "Window not found: gone");
}

TEST_F(FrameworkOperationsTest, Monitors) {
  EXPECT_EQ(run("monitor.primary").value()["size"], Json({{"width", 1920}, {"height", 1080}}));
  EXPECT_EQ(run("monitor.available").value().size(), 2u);
  // 2000 lies between 1920 and 4480, so this is the second monitor. A point at x = -1 is on
  // neither, which gives null as a value, not an error.
  EXPECT_EQ(run("monitor.fromPoint", {{"x", 2000}, {"y", 10}}).value()["scaleFactor"], 1.5);
  EXPECT_EQ(run("monitor.fromPoint", {{"x", -1}, {"y", 10}}).value(), nullptr);
  // The current monitor follows the window: at x = 2500 it is on the second one.
  pet_->position = {2500, 100};
  EXPECT_EQ(run("monitor.current").value()["position"], Json({{"x", 1920}, {"y", 0}}));
}

TEST_F(FrameworkOperationsTest, DialogsOpenerAndVersion) {
  services_.answer = "/home/ada/otter.glb";
  EXPECT_EQ(run("dialog.open", {{"filters", {{{"name", "GLB"}, {"extensions", {"glb"}}}}}}).value(),
            "/home/ada/otter.glb");
  EXPECT_EQ(services_.filters, std::vector<std::string>{"GLB"});
  // A dialog that yields no path is a success with null, so callers must tell it apart from an
  // error.
  services_.answer = nullptr;
  EXPECT_EQ(run("dialog.save", {{"defaultPath", "otter.tessofigure"}}).value(), nullptr);
  EXPECT_EQ(run("app.version").value(), "0.1.5");

  const struct {
    std::string url;
    bool allowed;
  } urls[] = {{"https://assets.lumora3d.example/releases/windows/setup.exe", true},
              {"HTTP://example.test/", true},
              {"mailto:team@example.test", true},
              {"tel:+100", true},
              {"file:///etc/passwd", false},
              {"javascript:alert(1)", false},
              {"/relative", false},
              {"", false}};
  for (const auto& row : urls) {
    SCOPED_TRACE(row.url);
    const auto result = run("opener.openUrl", {{"url", row.url}});
    EXPECT_EQ(result.has_value(), row.allowed);
    if (!row.allowed) {
      EXPECT_EQ(result.error(), "Opening this address is not allowed: " + row.url);
    }
  }
  // Four rows are allowed, so a count of 4 also shows that no refused address reached the opener.
  EXPECT_EQ(services_.opened.size(), 4u);
}

// A known prefix is not enough: window.close is refused although other window operations work. The
// error repeats the name as it was sent, even an empty one.
TEST_F(FrameworkOperationsTest, AnythingElseIsRefused) {
  for (const char* op : {"window.close", "window.setTitle", "fs.readFile", "shell.execute", ""}) {
    SCOPED_TRACE(op);
    EXPECT_EQ(run(op).error(), std::string("Operation not permitted: ") + op);
  }
}

}  // namespace
}  // namespace lumora::platform
