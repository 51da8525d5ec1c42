// GLB inspection of arbitrary bytes: the input becomes an in-memory file (memfd) and goes through
// inspect_glb on the open descriptor, the entry point an import uses on its private copy of the model.
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "commands/custom_figures/glb_check.hpp"
#include "fuzz_support.hpp"

using namespace lumora;
using namespace lumora::custom_figures;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FileDescriptor file(::memfd_create("fuzz.glb", MFD_CLOEXEC));
  fuzz::check(file.valid(), "memfd_create succeeded");
  fuzz::check(::ftruncate(file.get(), 0) == 0 && ::lseek(file.get(), 0, SEEK_SET) == 0,
              "the file was emptied");
  fuzz::check(bool(file.write_all({reinterpret_cast<const char*>(data), size})), "the input was written");
  fuzz::check(::lseek(file.get(), 0, SEEK_SET) == 0, "the file was rewound");

  auto inspection = inspect_glb(file);
  // An in-memory file is a regular file whose every chunk within the declared length can be read.
  fuzz::check(inspection.has_value(), "inspecting a regular file succeeds");
  fuzz::check(inspection->bytes == size, "the inspection counts the file's bytes");
  if (is_importable(*inspection)) {
    fuzz::check(inspection->errors.empty(), "an importable model has no errors");
    fuzz::check(inspection->counts.has_value(), "an importable model has counts");
    fuzz::check(inspection->counts->scenes > 0 && inspection->counts->meshes > 0,
                "an importable model has a scene and a mesh");
  } else {
    fuzz::check(!inspection->errors.empty(), "a model that is not importable says why");
  }
  // What the interface and prepared.json receive.
  const std::string text = compact_json(inspection->to_json());
  fuzz::check(!text.empty(), "the findings are written out");
  return 0;
}
