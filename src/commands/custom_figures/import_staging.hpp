// Staged import: a user's GLB or VRM (or a package, see figure_package) is copied into its own folder under
// `custom-models/.staging`, checked and described in `prepared.json`; the commit turns that folder into a
// figure of the store by one rename, the cancel throws it away.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "commands/custom_figures/figure_store.hpp"
#include "commands/custom_figures/glb_check.hpp"
#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "support/file_hashing.hpp"
#include "support/json.hpp"

namespace lumora::custom_figures {

// A staging folder being filled by one import; removed with its content unless the import keeps it. This
// process owns the folder (see owner_lock.hpp) until the import is saved or cancelled, or the process ends.
class StagingArea {
 public:
  // Resolves the store root, draws the operation and proposed figure identifiers, creates the folder.
  [[nodiscard]] static Result<StagingArea> create(const runtime::CommandContext& context);

  StagingArea(StagingArea&& other) noexcept;
  StagingArea(const StagingArea&) = delete;
  StagingArea& operator=(const StagingArea&) = delete;
  StagingArea& operator=(StagingArea&&) = delete;
  ~StagingArea();

  [[nodiscard]] const std::string& operation_id() const { return operation_id_; }
  [[nodiscard]] const std::string& proposed_id() const { return proposed_id_; }
  [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }
  // The import succeeded: the folder stays for the commit or the cancel.
  void keep() { kept_ = true; }

 private:
  StagingArea(std::string operation_id, std::string proposed_id, std::filesystem::path dir);

  std::string operation_id_;
  std::string proposed_id_;
  std::filesystem::path dir_;
  bool kept_ = false;
};

// The facts of a staged import, as `prepared.json` holds them.
struct PreparedImport {
  std::string operation_id;
  std::string proposed_id;
  std::string source_file_name;
  uint64_t bytes = 0;
  std::string sha256;
  std::string imported_at;
  Json inspection;
  std::optional<std::string> package_thumbnail_file;
  // A package's motions, already in the staging folder's `motions`; written only when there are some.
  std::vector<CustomFigureMotion> package_motions = {};

  [[nodiscard]] Json to_json() const;
  [[nodiscard]] static Result<PreparedImport> from_json(const Json& json);
};

// What a package suggests for the figure it holds; null where it suggests nothing.
struct ImportSuggestions {
  Json name = nullptr;
  Json description = nullptr;
  Json display_config = nullptr;
};

// The end of every import, once `model.glb` in the staging folder has passed `inspection` (and a
// package's motions their checks): its facts written to `prepared.json` and the folder kept for the
// commit or the cancel. What the control panel previews: the staged model's path, its facts and the
// suggestions.
[[nodiscard]] Result<Json> finish_staged_import(StagingArea& staging, const CustomGlbInspection& inspection,
                                                std::string source_file_name, std::string sha256,
                                                std::optional<std::string> package_thumbnail_file,
                                                const runtime::CommandContext& context,
                                                const ImportSuggestions& suggestions = {},
                                                std::vector<CustomFigureMotion> package_motions = {});

// A model that arrives in pieces rather than by path (the browser shell's upload of a file the user picked
// in the browser): written straight into a fresh staging folder with the size cap and the hashing of
// `import_custom_model`, then inspected and finished the same way. Dropped before it is finished (a cut
// upload), it leaves nothing behind. Its pieces may come on any thread but one at a time; the command
// worker is not involved.
class ModelUpload {
 public:
  // Refuses a name that is not a .glb's or .vrm's and an announced size above the cap before anything is
  // created.
  [[nodiscard]] static Result<ModelUpload> begin(const runtime::CommandContext& context,
                                                 std::string source_file_name, uint64_t announced_bytes);

  [[nodiscard]] Result<void> append(std::string_view piece);
  // The whole announced file arrived: the staged copy inspected. The answer of `import_custom_model`
  // when the model may become a figure; when its inspection blocks it, `{"operationId": null,
  // "inspection": ...}` and the staging folder is gone.
  [[nodiscard]] Result<Json> finish(const runtime::CommandContext& context);

 private:
  ModelUpload(StagingArea staging, HashingFileWriter writer, std::string source_file_name,
              uint64_t announced_bytes);

  StagingArea staging_;
  HashingFileWriter writer_;
  std::string source_file_name_;
  uint64_t announced_bytes_;
};

// Throws away the staged import `operation_id` unless it is already gone.
[[nodiscard]] Result<void> cancel_staged_import(const std::string& operation_id,
                                                const runtime::CommandContext& context);

// The extension of the final path component, ASCII-lower-cased; none for names like ".glb" or non-UTF-8.
[[nodiscard]] std::optional<std::string> lower_case_extension(const std::filesystem::path& path);

// The final path component as text, or `fallback` when there is none or it is not valid UTF-8.
[[nodiscard]] std::string file_name_or(const std::filesystem::path& path, std::string fallback);

Result<Json> inspect_custom_model_source(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> import_custom_model(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> save_custom_figure_metadata(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> cancel_custom_model_import(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::custom_figures
