// The framework operations the documents may call: the current window's state and actions, monitors,
// dialogs, the opener with its scheme rule, the version, the refusal of everything else, and one clear
// text for every argument of the wrong type. Calls go through the dispatcher, as the shells send them.
#include "shells/common/framework_operations.hpp"

#include <future>

#include <gtest/gtest.h>

#include "harness/fake_window_system.hpp"

namespace lumora::shells {
namespace {

// Sends framework operations through the dispatcher to fake windows and recording services, then
// looks at the reply and at what the fakes were left with. The fixture holds one window, pet, on a
// desktop of two monitors, and run turns a dispatch with a callback into a plain return value.
// Window operations act on the window named in the invocation. A refused call must leave the fakes
// untouched. The order of calls inside a test matters, because window state, the preset answer and
// the recorded calls carry over from one call to the next.
struct RecordingServices final : desktop::DesktopServices {
  // Both dialogs return this until a test sets another value. Null goes through to the caller as a
  // null result, not as an error.
  Json answer = nullptr;
  std::vector<std::string> opened;
  // The filters of the latest open_dialog call; save_dialog does not touch them.
  std::vector<desktop::FileFilter> filters;
  // Counts both kinds of dialog, so zero shows that neither was reached.
  int dialogs = 0;
  Result<Json> open_dialog(const desktop::OpenDialogOptions& options) override {
    ++dialogs;
    filters = options.filters;
    return answer;
  }
  Result<Json> save_dialog(const desktop::SaveDialogOptions&) override {
    ++dialogs;
    return answer;
  }
  Result<void> open_url(const std::string& url) override {
    // Takes any address, so the list shows exactly what the scheme rule let through before the
    // service was called.
    opened.push_back(url);
    return {};
  }
  Result<void> reveal_file(const std::filesystem::path&) override { return {}; }
};

class FrameworkOperationsTest : public ::testing::Test {
 protected:
  // Runs after the dispatcher member is built. The window and the second monitor still reach the
  // operations, although they are added this late.
  FrameworkOperationsTest() {
    pet_ = windows_.add("pet");
    pet_->position = {1600, 760};
    pet_->size = {300, 300};
    // Begins at x 1920, where the first monitor, 1920 wide, ends, so the two share a border
    // without a gap. Its different scale factor and its name tell it apart in the replies.
    windows_.extra_monitors.push_back({.position = {1920, 0},
                                       .size = {2560, 1440},
                                       .work_area_position = {1920, 0},
                                       .work_area_size = {2560, 1400},
                                       .scale_factor = 1.5,
                                       .name = "HDMI-1"});
  }
  // Waits for the reply, which keeps the promise alive until the callback has set it; that is why
  // the callback may capture it by reference. An operation that never replied would block the test
  // here.
  Result<Json> run(const std::string& op, Json args = Json::object(), const std::string& window = "pet") {
    std::promise<Result<Json>> reply;
    dispatcher_.dispatch({.command = op, .args = std::move(args), .channels = nullptr, .window = window},
                         [&reply](Result<runtime::JsonReply> result) {
                           reply.set_value(result ? Result<Json>(result->value()) : fail(result.error()));
                         });
    return reply.get_future().get();
  }

  testing::FakeWindowSystem windows_;
  std::shared_ptr<testing::FakeWindow> pet_;
  RecordingServices services_;
  // Members are built in the order they are declared: the context takes the windows and the
  // services, and the dispatcher takes the context, so neither may move above what it uses.
  FrameworkContext context_{.windows = windows_, .services = services_, .version = "0.1.5"};
  FrameworkDispatcher dispatcher_{framework_operations(), context_};
};

TEST_F(FrameworkOperationsTest, CurrentWindowStateAndActions) {
  EXPECT_EQ(run("window.state").value(), Json::parse(R"({"label":"pet","position":{"x":1600,"y":760},
      "size":{"width":300,"height":300},"scaleFactor":1.0,"visible":true,"minimized":false,"maximized":false,
      "focused":false,"alwaysOnTop":false})"));
  // Negative coordinates are valid, as a window can stand left of the origin or above it.
  ASSERT_TRUE(run("window.setPosition", {{"x", -40}, {"y", 12}, {"logical", false}}).has_value());
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{-40, 12}));
  ASSERT_TRUE(run("window.setAlwaysOnTop", {{"value", true}}).has_value());
  EXPECT_TRUE(pet_->always_on_top);
  ASSERT_TRUE(run("window.toggleMaximize").has_value());
  EXPECT_TRUE(pet_->maximized);
  ASSERT_TRUE(run("window.hide").has_value());
  EXPECT_FALSE(pet_->visible);
  // Makes the fake fail its next show; the fake's text must reach the caller unchanged.
  pet_->failures["show"] = "cannot show";
  EXPECT_EQ(run("window.show").error(), "cannot show");
  // The window's scale factor is 1.0, so a logical size of 640 by 480 has the same numbers in
  // physical pixels.
  ASSERT_TRUE(run("window.setSize", {{"width", 640}, {"height", 480}, {"logical", true}}).has_value());
  EXPECT_EQ(pet_->size, (desktop::PhysicalSize{640, 480}));
  // No window was added under this label, so the lookup fails before anything is shown.
  EXPECT_EQ(run("window.show", Json::object(), "gone").error(), "Window not found: gone");
}

TEST_F(FrameworkOperationsTest, InputRegionIsSetAndGivenBack) {
  // A fractional coordinate and a rectangle without any area are both accepted and kept as given.
  const Json two = Json::parse(R"({"rects": [{"x": 10, "y": 20.5, "width": 30, "height": 4},
      {"x": 0, "y": 0, "width": 0, "height": 0}]})");
  ASSERT_TRUE(run("window.setInputRegion", two).has_value());
  ASSERT_TRUE(pet_->input_region.has_value());
  EXPECT_EQ(*pet_->input_region, (std::vector<desktop::LogicalRect>{{10, 20.5, 30, 4}, {0, 0, 0, 0}}));
  // An empty region lets every press through; none gives the whole window back.
  ASSERT_TRUE(run("window.setInputRegion", {{"rects", Json::array()}}).has_value());
  // Compared as a whole optional, because a present but empty list and nullopt have opposite
  // effects on the window.
  EXPECT_EQ(pet_->input_region,
            std::optional<std::vector<desktop::LogicalRect>>(std::vector<desktop::LogicalRect>{}));
  ASSERT_TRUE(run("window.setInputRegion", {{"rects", nullptr}}).has_value());
  EXPECT_FALSE(pet_->input_region.has_value());
}

TEST_F(FrameworkOperationsTest, Monitors) {
  EXPECT_EQ(run("monitor.primary").value()["size"], Json({{"width", 1920}, {"height", 1080}}));
  // The fake's own monitor and the one added by the fixture.
  EXPECT_EQ(run("monitor.available").value().size(), 2u);
  // The x of 2000 lies between 1920 and 4480, the span of the second monitor.
  EXPECT_EQ(run("monitor.fromPoint", {{"x", 2000}, {"y", 10}}).value()["scaleFactor"], 1.5);
  EXPECT_EQ(run("monitor.fromPoint", {{"x", 2000}, {"y", 10}}).value()["name"], "HDMI-1");
  // A point on no monitor gives null, not an error.
  EXPECT_EQ(run("monitor.fromPoint", {{"x", -1}, {"y", 10}}).value(), nullptr);
  pet_->position = {2500, 100};
  EXPECT_EQ(run("monitor.current").value()["position"], Json({{"x", 1920}, {"y", 0}}));
  // A window straddling the two is on the one holding its centre, not its top-left corner.
  pet_->size = {264, 330};
  // The centre is at 1800 + 264 / 2 = 1932, past the border at 1920, although the left edge is
  // still on the first monitor.
  pet_->position = {1800, 100};
  EXPECT_EQ(run("monitor.current").value()["position"], Json({{"x", 1920}, {"y", 0}}));
  // Now the centre is at 1700 + 132 = 1832, on the first monitor, while the right edge at 1964
  // still reaches into the second.
  pet_->position = {1700, 100};
  EXPECT_EQ(run("monitor.current").value()["position"], Json({{"x", 0}, {"y", 0}}));
}

TEST_F(FrameworkOperationsTest, DialogsOpenerAndVersion) {
  services_.answer = "/home/ada/otter.glb";
  EXPECT_EQ(run("dialog.open", {{"filters", {{{"name", "GLB"}, {"extensions", {"glb"}}}}}}).value(),
            "/home/ada/otter.glb");
  // Shows that the filters arrive at the service converted, not only that the call succeeded.
  EXPECT_EQ(services_.filters, (std::vector<desktop::FileFilter>{{.name = "GLB", .extensions = {"glb"}}}));
  // Null is the same as absent for an optional argument.
  EXPECT_EQ(run("dialog.open", {{"title", nullptr}, {"filters", nullptr}}).value(), "/home/ada/otter.glb");
  services_.answer = nullptr;
  EXPECT_EQ(run("dialog.save", {{"defaultPath", "otter.tessofigure"}}).value(), nullptr);
  EXPECT_EQ(run("app.version").value(), "0.1.5");

  // The case of a scheme does not matter, as the HTTP row shows. A relative path and an empty
  // string have no scheme and are refused with the same text as a scheme that is not allowed.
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
  // Four rows are allowed, so no refused address got as far as the service.
  EXPECT_EQ(services_.opened.size(), 4u);
}

TEST_F(FrameworkOperationsTest, AnythingElseIsRefused) {
  // Permission goes by the full name: window.close and window.setTitle are refused although other
  // window operations are allowed. An empty name gets the same text with nothing after the colon.
  for (const char* op : {"window.close", "window.setTitle", "fs.readFile", "shell.execute", ""}) {
    SCOPED_TRACE(op);
    EXPECT_EQ(run(op).error(), std::string("Operation not permitted: ") + op);
  }
}

struct WrongArgumentCase {
  const char* description;
  const char* op;
  // JSON text that is parsed just before the call, so a row can also hold arguments that are not
  // an object, such as [1].
  const char* args;
  const char* error;
};

// Two kinds of refusal are mixed here. A wrong type or a missing key gives a text that names the
// operation and the key, while a number of the right type but out of range gives a text of its own
// with the value in it. Such values are shown as the doubles they were read as, so a width of -3
// appears as -3.0. Null counts as missing for a required key.
const WrongArgumentCase kWrongArguments[] = {
    {"arguments not an object", "window.show", "[1]",
     "invalid args for operation `window.show`: expected a JSON object"},
    {"x null", "monitor.fromPoint", R"({"x": null, "y": 1})",
     "invalid args for operation `monitor.fromPoint`: `x` is missing"},
    {"y a string", "monitor.fromPoint", R"({"x": 1, "y": "10"})",
     "invalid args for operation `monitor.fromPoint`: `y` must be a number, found a string"},
    {"x an object", "window.setPosition", R"({"x": {}, "y": 1})",
     "invalid args for operation `window.setPosition`: `x` must be a number, found an object"},
    {"y absent", "window.setPosition", R"({"x": 1})",
     "invalid args for operation `window.setPosition`: `y` is missing"},
    {"logical an object", "window.setPosition", R"({"x": 1, "y": 1, "logical": {}})",
     "invalid args for operation `window.setPosition`: `logical` must be a boolean, found an object"},
    {"x beyond any screen", "window.setPosition", R"({"x": 1e12, "y": 1})",
     "Window position out of range: 1000000000000.0"},
    {"width a string", "window.setSize", R"({"width": "10", "height": 10})",
     "invalid args for operation `window.setSize`: `width` must be a number, found a string"},
    {"height null", "window.setSize", R"({"width": 10, "height": null})",
     "invalid args for operation `window.setSize`: `height` is missing"},
    {"logical a number", "window.setSize", R"({"width": 10, "height": 10, "logical": 1})",
     "invalid args for operation `window.setSize`: `logical` must be a boolean, found the number 1"},
    {"value a string", "window.setAlwaysOnTop", R"({"value": "yes"})",
     "invalid args for operation `window.setAlwaysOnTop`: `value` must be a boolean, found a string"},
    {"value null", "window.setAlwaysOnTop", R"({"value": null})",
     "invalid args for operation `window.setAlwaysOnTop`: `value` is missing"},
    {"value an object", "window.setAlwaysOnTop", R"({"value": {}})",
     "invalid args for operation `window.setAlwaysOnTop`: `value` must be a boolean, found an object"},
    {"title a number", "dialog.open", R"({"title": 3})",
     "invalid args for operation `dialog.open`: `title` must be a string, found the number 3"},
    {"multiple a string", "dialog.open", R"({"multiple": "yes"})",
     "invalid args for operation `dialog.open`: `multiple` must be a boolean, found a string"},
    {"directory an object", "dialog.open", R"({"directory": {}})",
     "invalid args for operation `dialog.open`: `directory` must be a boolean, found an object"},
    {"filters not an array", "dialog.open", R"({"filters": "GLB"})",
     "invalid args for operation `dialog.open`: `filters` must be an array of file filters, found a string"},
    {"a filter not an object", "dialog.open", R"({"filters": [3]})",
     "invalid args for operation `dialog.open`: `filters[0]` must be a file filter "
     R"(({"name": string, "extensions": [string]}), found the number 3)"},
    {"a filter's name a number", "dialog.open", R"({"filters": [{"name": 3, "extensions": ["glb"]}]})",
     "invalid args for operation `dialog.open`: `filters[0].name` must be a string, found the number 3"},
    {"a filter without extensions", "dialog.open", R"({"filters": [{"name": "GLB"}]})",
     "invalid args for operation `dialog.open`: `filters[0].extensions` is missing"},
    {"an extension a number", "dialog.save",
     R"({"filters": [{"name": "GLB", "extensions": ["glb"]}, {"name": "ZIP", "extensions": ["zip", 7]}]})",
     "invalid args for operation `dialog.save`: `filters[1].extensions[1]` must be a string, found the "
     "number 7"},
    {"extensions a string", "dialog.save", R"({"filters": [{"name": "GLB", "extensions": "glb"}]})",
     "invalid args for operation `dialog.save`: `filters[0].extensions` must be an array of strings, found "
     "a string"},
    {"defaultPath a number", "dialog.save", R"({"defaultPath": 7})",
     "invalid args for operation `dialog.save`: `defaultPath` must be a string, found the number 7"},
    {"title an array", "dialog.save", R"({"title": []})",
     "invalid args for operation `dialog.save`: `title` must be a string, found an array"},
    {"rects an object", "window.setInputRegion", R"({"rects": {}})",
     "invalid args for operation `window.setInputRegion`: `rects` must be an array of rectangles, found an "
     "object"},
    {"a rectangle a number", "window.setInputRegion", R"({"rects": [1]})",
     "invalid args for operation `window.setInputRegion`: `rects[0]` must be a rectangle "
     R"(({"x", "y", "width", "height": number}), found the number 1)"},
    {"a rectangle without height", "window.setInputRegion", R"({"rects": [{"x": 1, "y": 1, "width": 1}]})",
     "invalid args for operation `window.setInputRegion`: `rects[0].height` is missing"},
    {"a width a string", "window.setInputRegion",
     R"({"rects": [{"x": 1, "y": 1, "width": 1, "height": 1}, {"x": 1, "y": 1, "width": "2", "height": 1}]})",
     "invalid args for operation `window.setInputRegion`: `rects[1].width` must be a number, found a "
     "string"},
    {"a negative width", "window.setInputRegion",
     R"({"rects": [{"x": 1, "y": 1, "width": -3, "height": 1}]})",
     R"(Input region rectangle out of range: {"x":1.0,"y":1.0,"width":-3.0,"height":1.0})"},
    {"a corner beyond any screen", "window.setInputRegion",
     R"({"rects": [{"x": 1e300, "y": 1, "width": 3, "height": 1}]})",
     R"(Input region rectangle out of range: {"x":1e+300,"y":1.0,"width":3.0,"height":1.0})"},
    {"url null", "opener.openUrl", R"({"url": null})",
     "invalid args for operation `opener.openUrl`: `url` is missing"},
    {"url a number", "opener.openUrl", R"({"url": 42})",
     "invalid args for operation `opener.openUrl`: `url` must be a string, found the number 42"},
};

// One fixture serves the whole table, so the checks after the loop cover the effects of all these
// calls together.
TEST_F(FrameworkOperationsTest, WrongArgumentsAreRefusedWithOneTextAndNothingHappens) {
  for (const auto& row : kWrongArguments) {
    SCOPED_TRACE(row.description);
    const auto result = run(row.op, Json::parse(row.args));
    // The message is evaluated only when the call succeeded after all, so there is a value to
    // dump. Stopping here also keeps error() from being read on a success.
    ASSERT_FALSE(result.has_value()) << result->dump();
    EXPECT_EQ(result.error(), row.error);
  }
  EXPECT_EQ(services_.dialogs, 0);
  EXPECT_TRUE(services_.opened.empty());
  // These are the values the fixture's constructor gave the window.
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{1600, 760}));
  EXPECT_EQ(pet_->size, (desktop::PhysicalSize{300, 300}));
  EXPECT_FALSE(pet_->always_on_top);
  // One row has a valid first rectangle and a mistyped second one, so this also shows that a
  // region is not applied in part.
  EXPECT_FALSE(pet_->input_region.has_value());
}

TEST_F(FrameworkOperationsTest, AnInputRegionOfTooManyRectanglesIsRefused) {
  Json rects = Json::array();
  // Makes one rectangle more than the limit of 4096. They are valid in themselves, with a width
  // and height of 1, so only their number can cause the refusal.
  for (int i = 0; i < 4097; ++i) rects.push_back({{"x", i}, {"y", 0}, {"width", 1}, {"height", 1}});
  EXPECT_EQ(run("window.setInputRegion", {{"rects", rects}}).error(),
            "An input region has at most 4096 rectangles, not 4097");
  EXPECT_FALSE(pet_->input_region.has_value());
}

}  // namespace
}  // namespace lumora::shells
