// A process that takes what it is told as its own and then waits to be killed, for the tests of what an
// owner keeps (harness/owner_process.hpp). It is a fresh program rather than a fork of the test: a fork
// of a threaded process may only do async-signal-safe work until it execs, and taking ownership
// allocates, draws random names and locks, which can deadlock on a lock another thread held at the fork.
//
// Arguments: the application data directory, then each thing to own, one of
//   pending=<destination>  a pending file beside <destination>
//   staging                a kept staging folder of a custom figure import
//   import=<source.glb>    an import of <source.glb>, kept for its save
//   instance               the data directory, as the one running copy of the program, taking requests
// Writes one byte to standard output once it owns everything; ends with 1 and the failure on standard
// error when it cannot.
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "commands/custom_figures/import_staging.hpp"
#include "platform/single_instance.hpp"
#include "support/pending_file.hpp"

namespace lumora::testing {
namespace {

class SilentSink final : public runtime::EventSink {
 public:
  Result<void> emit(std::string_view, const Json&) override { return {}; }
};

// What is owned stays with the process until it is killed.
struct Owned {
  std::vector<PendingFile> pending_files;
  std::vector<custom_figures::StagingArea> staging_areas;
  std::unique_ptr<platform::InstanceHold> instance;
};

Result<void> own(std::string_view claim, runtime::CommandContext& context, Owned& owned) {
  if (claim.starts_with("pending=")) {
    auto file = PendingFile::create(std::string(claim.substr(8)));
    if (!file) return fail(file.error());
    owned.pending_files.push_back(std::move(*file));
  } else if (claim == "staging") {
    auto staging = custom_figures::StagingArea::create(context);
    if (!staging) return fail(staging.error());
    staging->keep();
    owned.staging_areas.push_back(std::move(*staging));
  } else if (claim.starts_with("import=")) {
    const Json args = {{"sourcePath", claim.substr(7)}};
    auto imported =
        custom_figures::import_custom_model(runtime::ArgReader("import_custom_model", args), context);
    if (!imported) return fail(imported.error());
  } else if (claim == "instance") {
    auto claimed = platform::claim_data_folder(*context.app_data_root, std::nullopt);
    if (!claimed) return fail(claimed.error());
    auto* hold = std::get_if<std::unique_ptr<platform::InstanceHold>>(&*claimed);
    if (!hold) return fail("another process holds the data directory");
    owned.instance = std::move(*hold);
    owned.instance->serve([](platform::InstanceRequest) { return true; });
  } else {
    return fail("unknown claim " + std::string(claim));
  }
  return {};
}

}  // namespace
}  // namespace lumora::testing

int main(int argc, char** argv) {
  using namespace lumora;
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " <application data directory> <claim>...\n";
    return 1;
  }
  testing::SilentSink sink;
  runtime::CommandContext context{.app_data_root = std::filesystem::path(argv[1]),
                                  .resource_dir = std::filesystem::path(argv[1]),
                                  .events = sink};
  testing::Owned owned;
  for (int i = 2; i < argc; ++i) {
    if (auto taken = testing::own(argv[i], context, owned); !taken) {
      std::cerr << argv[i] << ": " << taken.error() << "\n";
      return 1;
    }
  }
  const char ready = 1;
  if (::write(STDOUT_FILENO, &ready, 1) != 1) return 1;
  for (;;) ::pause();
}
