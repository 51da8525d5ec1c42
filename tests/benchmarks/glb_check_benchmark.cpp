// inspect_glb on two GLBs with the same JSON chunk, of 1 MiB and of 200 MiB: the binary chunk is skipped,
// so both take about as long and memory follows the JSON chunk. The obvious alternative reads the whole
// file into memory and parses the JSON chunk from there.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstring>
#include <fstream>

#include "commands/custom_figures/glb_check.hpp"
#include "harness/glb_writer.hpp"
#include "harness/temp_dir.hpp"

namespace lumora {
namespace {

// A JSON chunk of about 200 KiB, shaped like a real model's: many nodes, meshes and accessors.
std::string realistic_document() {
  SortedJson document = {{"asset", {{"version", "2.0"}, {"generator", "benchmark"}}},
                         {"scenes", {{{"nodes", {0}}}}}};
  for (int i = 0; i < 600; ++i) {
    document["nodes"].push_back(
        {{"mesh", i}, {"name", "part-" + std::to_string(i)}, {"translation", {i * 0.1, 0, 0}}});
    SortedJson primitive = {{"attributes", {{"POSITION", 2 * i}, {"NORMAL", 2 * i + 1}}}, {"indices", 2 * i}};
    document["meshes"].push_back({{"primitives", SortedJson::array({primitive})}});
    for (int j = 0; j < 2; ++j) {
      document["accessors"].push_back({{"bufferView", 2 * i + j},
                                       {"componentType", 5126},
                                       {"count", 3000 + i},
                                       {"type", "VEC3"},
                                       {"min", {-1.0, -1.0, -1.0}},
                                       {"max", {1.0, 1.0, 1.0}}});
    }
  }
  return document.dump();
}

// Writes a GLB of exactly `bytes` bytes: the JSON chunk, then a binary chunk of real data filling the rest.
std::filesystem::path write_model(const testing::TempDir& dir, const std::string& json, uint64_t bytes) {
  const std::string head = testing::glb({testing::json_chunk(json)});
  std::string header = head;
  const uint64_t bin_length = bytes - head.size() - 8;
  header.replace(8, 4, std::string(reinterpret_cast<const char*>(&bytes), 4));
  testing::append_u32(header, static_cast<uint32_t>(bin_length));
  testing::append_u32(header, testing::kBinChunk);
  const auto path = dir.path() / (std::to_string(bytes) + ".glb");
  std::ofstream out(path, std::ios::binary);
  out << header;
  const std::string block(1 << 20, '\x5a');
  for (uint64_t left = bin_length; left > 0; left -= std::min<uint64_t>(left, block.size())) {
    out.write(block.data(), static_cast<std::streamsize>(std::min<uint64_t>(left, block.size())));
  }
  return path;
}

struct Models {
  testing::TempDir dir;
  std::string json = realistic_document();
  std::filesystem::path small = write_model(dir, json, 1 << 20);
  std::filesystem::path large = write_model(dir, json, 200ull << 20);
};

Models& models() {
  static Models instance;
  return instance;
}

double peak_rss_mib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_InspectGlb(benchmark::State& state) {
  const auto& path = state.range(0) == 1 ? models().small : models().large;
  for (auto _ : state) {
    auto inspection = custom_figures::inspect_glb(path);
    if (!inspection || inspection->classification == custom_figures::Classification::Invalid) {
      state.SkipWithError("inspection failed");
      break;
    }
    benchmark::DoNotOptimize(inspection);
  }
  state.counters["json_chunk_kib"] = static_cast<double>(models().json.size()) / 1024.0;
  state.counters["peak_rss_mib"] = peak_rss_mib();
}

void BM_Baseline_ReadWholeFileThenParse(benchmark::State& state) {
  const auto& path = state.range(0) == 1 ? models().small : models().large;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint32_t json_length = 0;
    std::memcpy(&json_length, bytes.data() + 12, 4);
    auto document = SortedJson::parse(bytes.substr(20, json_length));
    benchmark::DoNotOptimize(document);
  }
  state.counters["peak_rss_mib"] = peak_rss_mib();
}

// Arguments: the model size in MiB. The inspections run first so the peak they report is their own.
BENCHMARK(BM_InspectGlb)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadWholeFileThenParse)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora

BENCHMARK_MAIN();
