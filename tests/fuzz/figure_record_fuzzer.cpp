// Reading a custom figure record of arbitrary bytes: the input is a figure folder's `figure.json`, read
// by read_record as the listing and every single-figure command read it, then written back as an edit
// writes it and read again.
#include <cstdint>

#include "commands/custom_figures/figure_store.hpp"
#include "fuzz_support.hpp"

using namespace lumora;
using namespace lumora::custom_figures;

namespace {

bool same_record(const CustomFigureRecord& a, const CustomFigureRecord& b) {
  return a.schema_version == b.schema_version && a.id == b.id && a.name == b.name &&
         a.description == b.description && a.source_file_name == b.source_file_name && a.bytes == b.bytes &&
         a.sha256 == b.sha256 && a.imported_at == b.imported_at && a.updated_at == b.updated_at &&
         SortedJson(a.display_config) == SortedJson(b.display_config) && a.thumbnail_file == b.thumbnail_file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Scratch scratch;
  const std::filesystem::path figure_dir = scratch.input_dir() / "user-0f8fad5b-d9cb-469f-a165-70867728950e";
  fuzz::write_file(figure_dir / "figure.json", data, size);

  if (auto record = read_record(figure_dir)) {
    // The listing's reply, and the record as an edit stores it.
    const Json json = record->to_json();
    fuzz::check(!compact_json(json).empty(), "the record is written out");
    fuzz::check(bool(write_json_atomically(figure_dir / "figure.json", json)), "the record is stored again");
    auto again = read_record(figure_dir);
    fuzz::check(again.has_value(), "a stored record can be read back");
    fuzz::check(same_record(*record, *again), "a stored record reads back unchanged");
  }
  scratch.clean();
  return 0;
}
