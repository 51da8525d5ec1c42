// Package import of arbitrary bytes: the input is written as a `.tessofigure` file and the real command,
// import_custom_figure_package, reads it into an application data directory of its own; an import that
// succeeds is cancelled as the control panel cancels it, and the directory is removed after each input.
#include <cstdint>

#include "commands/custom_figures/figure_package.hpp"
#include "commands/custom_figures/import_staging.hpp"
#include "fuzz_support.hpp"

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Scratch scratch;
  const std::filesystem::path package = scratch.input_dir() / "figure.tessofigure";
  fuzz::write_file(package, data, size);

  const Json args = {{"packagePath", package.string()}};
  const runtime::ArgReader reader("import_custom_figure_package", args);
  auto imported = custom_figures::import_custom_figure_package(reader, scratch.context());
  if (imported) {
    // A staged import: what the control panel previews.
    fuzz::check(imported->is_object(), "an import answers with an object");
    fuzz::check(!compact_json(*imported).empty(), "the answer is written out");
    const Json cancel_args = {{"operationId", imported->value("operationId", "")}};
    const runtime::ArgReader cancel_reader("cancel_custom_model_import", cancel_args);
    fuzz::check(bool(custom_figures::cancel_custom_model_import(cancel_reader, scratch.context())),
                "a staged import can be cancelled");
  } else {
    fuzz::check(!imported.error().empty(), "a refused package says why");
  }
  scratch.clean();
  return 0;
}
