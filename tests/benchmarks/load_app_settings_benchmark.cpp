// Each window calls load_app_settings at start and, as a fallback to the saved event, every few
// seconds, so the read must stay cheap. Measures the command (read, check, reply text) on a realistic
// 4 KiB settings record against the obvious alternative (std::ifstream, nlohmann::json::parse, dump for
// the reply), and a full round trip through the dispatcher's worker thread.
#include <benchmark/benchmark.h>

#include <fstream>
#include <future>
#include <sstream>

#include "app/command_table.hpp"
#include "harness/temp_dir.hpp"
#include "runtime/dispatcher.hpp"

namespace lumora {
namespace {

// Discards every event, so the benchmarks have something to put in the context's events field
// without the cost of delivering anything.
class NullSink final : public runtime::EventSink {
 public:
  Result<void> emit(std::string_view, const Json&) override { return {}; }
};

// Each id serves below both as a list entry and as a key in the per-figure maps, so the showcase
// maps all cover the same six figures.
const char* const kFigures[] = {"tiny-orbit-orbit-scout",   "tiny-orbit-moon-napper",
                                "tiny-orbit-rover-buddy",   "tiny-orbit-star-signal",
                                "tiny-orbit-comet-courier", "tiny-orbit-solar-gardener"};

// A settings record shaped like the control panel's: display tuning, the current figure with its display
// configuration, a six-figure showcase with per-figure scales, offsets and turns, presets and music.
Json realistic_settings() {
  Json display_config = {{"material_finish", "soft_matte"},
                         {"scale_multiplier", 1.08},
                         {"vertical_offset", -0.04},
                         {"rotation_y", 0.35},
                         {"roughness", 0.62},
                         {"metalness", 0.05}};
  // A braced list becomes a JSON object when every element is a pair that starts with a string,
  // which is why the nested braces need no type. The empty animations map is spelled
  // Json::object() because empty braces carry no pair to mark them as an object.
  Json settings = {
      {"language", "zh"},
      {"scale", 1.0},
      {"windowSize", 300},
      {"singleWindowSize", 300},
      {"showcaseWindowSize", 420},
      {"modelOffsetY", 0.0},
      {"stageOffsetX", 0.0},
      {"stageOffsetY", 0.0},
      {"soundEnabled", true},
      {"autoRotate", false},
      {"autoRotatePreferenceSet", true},
      {"materialStyle", "original"},
      {"originalMaterialSettings", {{"roughness", 0.55}, {"metalness", 0.1}, {"envIntensity", 0.9}}},
      {"originalMaterialSettingsVersion", 2},
      {"displayBrightness", 1.21},
      {"displaySaturation", 1.32},
      {"displayContrast", 1.17},
      {"displayHighlightSoftness", 0.6},
      {"displayMode", "showcase"},
      {"showcaseLayoutId", "arc"},
      {"showcaseStageScale", 1.0},
      {"themeId", "tiny-orbit-launch"},
      {"backgroundMode", "gradient"},
      {"backgroundColor", "#1c2433"},
      {"backgroundGradientFrom", "#27324a"},
      {"backgroundGradientTo", "#0d111a"},
      {"displayBaseEnabled", true},
      {"displayEffectEnabled", true},
      {"displayEffectMode", "series"},
      {"displayEffectIntensity", 0.7},
      {"musicEnabled", true},
      {"musicMode", "shuffle"},
      {"musicVolume", 0.45},
      {"musicTrackId", "bgm-track-04.mp3"},
      {"viewResetNonce", 3},
      {"currentPetId", "tiny-orbit-moon-napper"},
      {"currentPet",
       {{"id", "tiny-orbit-moon-napper"},
        {"name", "Moon Napper"},
        {"rarity", "SR"},
        {"modelPath", "/models/tiny-orbit-moon-napper/model.glb"},
        {"animations", Json::object()},
        {"displayConfig", display_config},
        {"description", "Dozes on the lunar lander between missions, helmet visor half closed."},
        {"sourceKind", "bundled"},
        {"thumbnailPath", "/thumbnails/tiny-orbit-moon-napper.png"}}},
  };
  // None of these keys exists yet: indexing a missing key inserts null, which push_back then turns
  // into an array and a further string index into an object.
  for (const char* id : kFigures) {
    settings["showcasePetIds"].push_back(id);
    settings["showcaseFigureScales"][id] = 0.92;
    settings["showcaseFigureOffsets"][id] = {{"x", 0.05}, {"y", 0.0}, {"z", -0.1}};
    settings["showcaseFigureTurns"][id] = 1;
    // The std::string is needed because two character pointers cannot be added.
    settings["showcaseBaseIds"][id] = std::string("base-") + id;
  }
  for (const char* style : {"original", "soft_matte", "glossy"}) {
    settings["materialTones"][style] = {{"brightness", 1.21}, {"saturation", 1.32}, {"contrast", 1.17}};
  }
  // Has to follow the figure loop, since every preset copies the finished id list: 4 presets of 6
  // ids add 24 strings to the record.
  for (int preset = 0; preset < 4; ++preset) {
    settings["showcasePresets"].push_back({{"id", "preset-" + std::to_string(preset)},
                                           {"name", "My launch pad " + std::to_string(preset)},
                                           {"petIds", settings["showcasePetIds"]},
                                           {"layoutId", "arc"},
                                           {"backdropId", "starfield"}});
  }
  return settings;
}

// Members are initialised in declaration order, so dir and sink exist before context is built from
// them, and record is complete before the constructor body writes it to disk. Keep that order when
// adding members.
struct Fixture {
  testing::TempDir dir;
  NullSink sink;
  runtime::CommandContext context{.app_data_root = dir.path(), .resource_dir = dir.path(), .events = sink};
  std::string record = compact_sorted_json(realistic_settings());

  Fixture() { testing::write_file(dir.path() / "app_settings.json", record); }
};

// Calls the handler directly on the benchmark's own thread. Fixture, registration and lookup stay
// outside the timed loop; building the argument reader, running the command and producing the
// reply text are inside it.
void BM_LoadAppSettings_Command(benchmark::State& state) {
  Fixture fixture;
  runtime::CommandRegistry registry;
  app::register_commands(registry);
  // The lookup result is dereferenced at once, so the commands must be registered first.
  const auto& command = *registry.find("load_app_settings");
  const Json no_args = Json::object();
  for (auto _ : state) {
    auto result = command.handler(runtime::ArgReader("load_app_settings", no_args), fixture.context);
    if (!result) {
      state.SkipWithError("load failed");
      // SkipWithError only marks the run as failed and does not leave the loop, hence the break.
      break;
    }
    auto text = result->text();
    benchmark::DoNotOptimize(text);
  }
  state.counters["record_bytes"] = static_cast<double>(fixture.record.size());
}

// Sends one request and waits for its reply before the next, so the time is the latency of a
// single round trip, not throughput under load.
void BM_LoadAppSettings_ThroughDispatcher(benchmark::State& state) {
  Fixture fixture;
  runtime::CommandRegistry registry;
  app::register_commands(registry);
  // Declared last so that it is destroyed first, while the registry and context it was given still
  // exist.
  runtime::Dispatcher dispatcher(registry, fixture.context);
  for (auto _ : state) {
    // A promise can be fulfilled only once, so each request needs a new one.
    std::promise<Result<runtime::JsonReply>> reply;
    dispatcher.dispatch({.command = "load_app_settings", .args = Json::object(), .channels = nullptr},
                        [&reply](Result<runtime::JsonReply> result) { reply.set_value(std::move(result)); });
    // Blocks until the callback has set the value, which brings the reply back to this thread.
    auto result = reply.get_future().get();
    if (!result) {
      state.SkipWithError("load failed");
      break;
    }
    auto text = result->text();
    benchmark::DoNotOptimize(text);
  }
}

// Reopens the file on every iteration, as the command's read is also repeated, and dumps the
// parsed value so that both sides end with reply text.
void BM_Baseline_IfstreamParseDump(benchmark::State& state) {
  Fixture fixture;
  const auto path = fixture.dir.path() / "app_settings.json";
  for (auto _ : state) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto reply = nlohmann::json::parse(text.str()).dump();
    benchmark::DoNotOptimize(reply);
  }
}

BENCHMARK(BM_LoadAppSettings_Command)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAppSettings_ThroughDispatcher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_IfstreamParseDump)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
