// Package import of arbitrary bytes: the input is written as a `.tessofigure` file and the real command,
// import_custom_figure_package, reads it into an application data directory of its own, removed after
// each input. A package that imports goes the control panel's way on: saved under the names it suggests,
// listed, exported, and the export must import again with the same model, names and configuration.
#include <cstdint>

#include "commands/custom_figures/figure_commands.hpp"
#include "commands/custom_figures/figure_package.hpp"
#include "commands/custom_figures/import_staging.hpp"
#include "fuzz_support.hpp"

using namespace lumora;
using namespace lumora::custom_figures;

namespace {

template <typename Command>
Result<Json> run(Command command, const char* name, const Json& args, runtime::CommandContext& context) {
  const runtime::ArgReader reader(name, args);
  return command(reader, context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Scratch scratch;
  auto& context = scratch.context();
  const std::filesystem::path package = scratch.input_dir() / "figure.tessofigure";
  fuzz::write_file(package, data, size);

  auto imported = run(import_custom_figure_package, "import_custom_figure_package",
                      {{"packagePath", package.string()}}, context);
  if (!imported) {
    fuzz::check(!imported.error().empty(), "a refused package says why");
    scratch.clean();
    return 0;
  }
  fuzz::check(imported->is_object() && !compact_json(*imported).empty(), "an import answers with an object");
  fuzz::check((*imported)["inspection"]["classification"] == "ready" ||
                  (*imported)["inspection"]["classification"] == "warning",
              "an imported model is importable");

  // Saved as the panel saves a package's suggestions unchanged.
  auto saved = run(save_custom_figure_metadata, "save_custom_figure_metadata",
                   {{"operationId", (*imported)["operationId"]},
                    {"name", (*imported)["suggestedName"]},
                    {"description", (*imported)["suggestedDescription"]},
                    {"displayConfig", (*imported)["suggestedDisplayConfig"]}},
                   context);
  if (!saved) std::fprintf(stderr, "save failed: %s\n", saved.error().c_str());
  fuzz::check(saved.has_value(), "an imported package can be saved under its own suggestions");
  auto listed = run(list_custom_figures, "list_custom_figures", Json::object(), context);
  fuzz::check(listed && listed->size() == 1 && (*listed)[0] == *saved, "the saved figure is listed as saved");

  const std::filesystem::path exported = scratch.input_dir() / "exported.tessofigure";
  auto written = run(export_custom_figure_package, "export_custom_figure_package",
                     {{"id", (*saved)["id"]}, {"destinationPath", exported.string()}}, context);
  if (!written) std::fprintf(stderr, "export failed: %s\n", written.error().c_str());
  fuzz::check(written.has_value(), "a saved figure can be exported");
  auto again = run(import_custom_figure_package, "import_custom_figure_package",
                   {{"packagePath", exported.string()}}, context);
  if (!again) std::fprintf(stderr, "import of the export failed: %s\n", again.error().c_str());
  fuzz::check(again.has_value(), "an exported figure imports again");
  fuzz::check((*again)["sha256"] == (*saved)["sha256"] && (*again)["suggestedName"] == (*saved)["name"] &&
                  (*again)["suggestedDescription"] == (*saved)["description"] &&
                  SortedJson((*again)["suggestedDisplayConfig"]) == SortedJson((*saved)["displayConfig"]),
              "an exported figure imports with its model, names and configuration");
  fuzz::check(bool(run(cancel_custom_model_import, "cancel_custom_model_import",
                       {{"operationId", (*again)["operationId"]}}, context)),
              "a staged import can be cancelled");
  scratch.clean();
  return 0;
}
