/*
 * Takes in a model from a local path or from an upload in pieces, and turns it into a stored
 * figure in two steps that may run in different processes. The first fills a fresh folder, hashes
 * and inspects the copy and records the facts; the second reads those facts back, adds the
 * figure's record and renames the folder into place. Until finish_staged_import marks it kept, a
 * StagingArea deletes its folder when destroyed, so early returns need no cleanup of their own. A
 * mutex-guarded registry holds this process's claims on the folders, and save and cancel claim a
 * folder before they read or change its files.
 */
#include "commands/custom_figures/import_staging.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "commands/custom_figures/figure_commands.hpp"
#include "commands/custom_figures/figure_store.hpp"
#include "commands/custom_figures/glb_check.hpp"
#include "support/ascii_text.hpp"
#include "support/file_hashing.hpp"
#include "support/files.hpp"
#include "support/join.hpp"
#include "support/json_file.hpp"
#include "support/json_members.hpp"
#include "support/owner_lock.hpp"
#include "support/unicode_text.hpp"
#include "support/uuid.hpp"

namespace lumora::custom_figures {
namespace fs = std::filesystem;
namespace {

// A model's file is chosen by its name's extension, before anything is opened or written. A VRM avatar is
// a GLB by another name; it is stored as `model.glb` like any other.
Result<void> require_model_name(const fs::path& name) {
  // A name without a usable extension yields an empty optional, which differs from both words and
  // so is refused too. "Avatar.VRM" passes as "vrm"; "model.glb.zip" is refused as "zip".
  const auto extension = lower_case_extension(name);
  if (extension != "glb" && extension != "vrm") return fail("Select a .glb or .vrm file");
  return {};
}

// The source: the extension first, without touching the path, then the file, opened once (what is
// checked is what was opened, whatever happens to the path meanwhile).
Result<FileDescriptor> open_source(const fs::path& source_path) {
  if (auto named = require_model_name(source_path); !named) return fail(named.error());
  return open_regular_file(source_path, "Selected path is not a file");
}

const std::string kNotImportable = "The selected GLB cannot be imported: ";

// The writers, the inspection and the path handed to the caller all take the file's place from
// here, so they cannot drift apart.
fs::path staged_model_of(const StagingArea& staging) {
  return staging.dir() / "model.glb";
}

// The copy is what will be stored, so it is what is checked.
Result<CustomGlbInspection> inspect_staged_copy(const StagingArea& staging) {
  return inspect_glb(staged_model_of(staging));
}

// The staging folders this process owns (see owner_lock.hpp), each locked from its import until it is
// saved or cancelled or the process ends. A kept import waits for its save across commands, and another
// copy of the program starting meanwhile must leave it alone; a one-shot process that imports and ends
// leaves it to the next process, which owns it for the save or the cancel.
class OwnedStagingFolders {
 public:
  // Owns `dir` unless this process already does.
  Result<void> own(const fs::path& dir) {
    // Held across lookup, claim and insertion, so that two threads cannot both find the folder
    // missing from the map and both try to claim it.
    std::lock_guard lock(mutex_);
    // A save usually follows an import in the same process, which still holds the claim; asking
    // again succeeds without opening the folder a second time.
    if (locks_.contains(dir)) return {};
    auto locked = open_and_claim(dir, "The import is in use by another running Lumora3D");
    if (!locked) return fail(locked.error());
    // The claim lasts as long as its descriptor stays in the map; erasing the entry gives it up.
    locks_.emplace(dir, std::move(*locked));
    return {};
  }
  void release(const fs::path& dir) {
    std::lock_guard lock(mutex_);
    // Erasing a path that is not there does nothing, so a StagingArea whose claim failed can still
    // release it. The key is the path as spelled, which create, save and cancel all build as root,
    // ".staging", identifier.
    locks_.erase(dir);
  }

 private:
  std::mutex mutex_;
  std::map<fs::path, FileDescriptor> locks_;
};

// One registry for the whole process, built at first use; the language makes that first
// construction thread-safe.
OwnedStagingFolders& owned_staging_folders() {
  static OwnedStagingFolders folders;
  return folders;
}

}  // namespace

StagingArea::StagingArea(std::string operation_id, std::string proposed_id, fs::path dir)
    : operation_id_(std::move(operation_id)), proposed_id_(std::move(proposed_id)), dir_(std::move(dir)) {}

// Duty for the folder moves with the object: the new one takes over kept_, and the source is set
// to true so that its destructor leaves the folder alone. Without the exchange, returning a
// StagingArea from create would delete the folder just made.
StagingArea::StagingArea(StagingArea&& other) noexcept
    : operation_id_(std::move(other.operation_id_)),
      proposed_id_(std::move(other.proposed_id_)),
      dir_(std::move(other.dir_)),
      kept_(std::exchange(other.kept_, true)) {}

// A kept area returns before the release, so the process goes on owning the folder until save or
// cancel. Otherwise the claim is given up only after the removal, so that no other process can
// claim a folder while it is being emptied. A destructor has nobody to report a failed removal to.
StagingArea::~StagingArea() {
  if (kept_) return;
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
  owned_staging_folders().release(dir_);
}

Result<StagingArea> StagingArea::create(const runtime::CommandContext& context) {
  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  std::string operation_id = new_uuid_v4();
  std::string proposed_id = "user-" + new_uuid_v4();
  // Staged under the store's own root, because the save moves the folder with a rename, which
  // cannot cross file systems. The path is built before operation_id is moved into the
  // StagingArea.
  const fs::path dir = *root / ".staging" / operation_id;
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) return fail(error);
  // Constructed as soon as the folder exists, so that a failed claim on the next line already
  // removes it.
  StagingArea staging(std::move(operation_id), std::move(proposed_id), dir);
  if (auto owned = owned_staging_folders().own(dir); !owned) return fail(owned.error());
  return staging;
}

Json PreparedImport::to_json() const {
  Json json = {
      {"operationId", operation_id},
      {"proposedId", proposed_id},
      {"sourceFileName", source_file_name},
      {"bytes", bytes},
      {"sha256", sha256},
      {"importedAt", imported_at},
      {"inspection", inspection},
      {"packageThumbnailFile", package_thumbnail_file ? Json(*package_thumbnail_file) : Json(nullptr)}};
  // The key is left out when there are no motions, whereas a missing thumbnail is written as an
  // explicit null.
  if (!package_motions.empty()) json["packageMotions"] = motions_to_json(package_motions);
  return json;
}

// The inverse of to_json. It stops at the first member that fails to read and returns that error,
// so a caller never gets a partly filled PreparedImport.
Result<PreparedImport> PreparedImport::from_json(const Json& json) {
  auto members = JsonMembers::of_object("Prepared import metadata", json);
  if (!members) return fail(members.error());
  PreparedImport prepared;
  // Pairs each key with the address of its field, so the five required texts share one read and
  // one error path.
  for (auto [key, field] :
       {std::pair{"operationId", &prepared.operation_id}, std::pair{"proposedId", &prepared.proposed_id},
        std::pair{"sourceFileName", &prepared.source_file_name}, std::pair{"sha256", &prepared.sha256},
        std::pair{"importedAt", &prepared.imported_at}}) {
    auto text = members->required<std::string>(key);
    if (!text) return fail(text.error());
    *field = std::move(*text);
  }
  auto bytes = members->required<uint64_t>("bytes");
  if (!bytes) return fail(bytes.error());
  prepared.bytes = *bytes;
  // Only required to be an object; its findings are carried along without being checked again.
  auto inspection = members->required<Json::object_t>("inspection");
  if (!inspection) return fail(inspection.error());
  prepared.inspection = std::move(*inspection);
  auto thumbnail = members->optional<std::string>("packageThumbnailFile");
  if (!thumbnail) return fail(thumbnail.error());
  prepared.package_thumbnail_file = std::move(*thumbnail);
  auto motions = read_motions(*members, "packageMotions");
  if (!motions) return fail(motions.error());
  prepared.package_motions = std::move(*motions);
  return prepared;
}

Result<Json> finish_staged_import(StagingArea& staging, const CustomGlbInspection& inspection,
                                  std::string source_file_name, std::string sha256,
                                  std::optional<std::string> package_thumbnail_file,
                                  const runtime::CommandContext& context,
                                  const ImportSuggestions& suggestions,
                                  std::vector<CustomFigureMotion> package_motions) {
  const PreparedImport prepared{.operation_id = staging.operation_id(),
                                .proposed_id = staging.proposed_id(),
                                .source_file_name = std::move(source_file_name),
                                .bytes = inspection.bytes,
                                .sha256 = std::move(sha256),
                                .imported_at = now_timestamp(context),
                                .inspection = inspection.to_json(),
                                .package_thumbnail_file = std::move(package_thumbnail_file),
                                .package_motions = std::move(package_motions)};
  // Written before keep: should the write fail, the area is still unkept and the folder goes with
  // it. A kept folder therefore has its prepared.json, which the save depends on.
  if (auto written = write_json_atomically(staging.dir() / "prepared.json", prepared.to_json()); !written) {
    return fail(written.error());
  }
  staging.keep();
  // Built from `prepared`, since the name and hash parameters have been moved from by now. The
  // package's thumbnail and motions are not in the answer; the save finds them in prepared.json.
  return Json{{"operationId", prepared.operation_id},
              {"proposedId", prepared.proposed_id},
              {"sourceFileName", prepared.source_file_name},
              {"stagingModelPath", path_to_text(staged_model_of(staging))},
              {"sha256", prepared.sha256},
              {"inspection", prepared.inspection},
              {"suggestedName", suggestions.name},
              {"suggestedDescription", suggestions.description},
              {"suggestedDisplayConfig", suggestions.display_config}};
}

// Cuts at the last dot: "hat.v2.GLB" gives "glb". A name without a dot gives none, but one that
// ends in a dot, such as "hat.", gives an empty extension rather than none.
std::optional<std::string> lower_case_extension(const fs::path& path) {
  const std::string name = path.filename().native();
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || !is_valid_utf8(name)) return std::nullopt;
  return ascii_lower(name.substr(dot + 1));
}

// Directories are dropped, so "models/hat.glb" becomes "hat.glb"; a path ending in a slash has no
// final component and gets the fallback.
std::string file_name_or(const fs::path& path, std::string fallback) {
  const std::string name = path.filename().native();
  return name.empty() || !is_valid_utf8(name) ? fallback : name;
}

// Reads the source in place and stages nothing. A model that could not be imported still gets a
// successful answer, with the reasons inside the record.
Result<Json> inspect_custom_model_source(const runtime::ArgReader& args, runtime::CommandContext&) {
  auto source = args.required<fs::path>("sourcePath");
  if (!source) return fail(source.error());
  auto file = open_source(*source);
  if (!file) return fail(file.error());
  auto inspection = inspect_glb(*file);
  if (!inspection) return fail(inspection.error());
  return inspection->to_json();
}

Result<Json> import_custom_model(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto source = args.required<fs::path>("sourcePath");
  if (!source) return fail(source.error());
  // Copied from its one opening, and cut off at the limit should it grow meanwhile.
  auto file = open_source(*source);
  if (!file) return fail(file.error());

  auto staging = StagingArea::create(context);
  if (!staging) return fail(staging.error());
  auto sha256 = copy_and_hash(*file, staged_model_of(*staging), kMaxCustomModelBytes);
  if (!sha256) return fail(kNotImportable + sha256.error());
  auto staged = inspect_staged_copy(*staging);
  if (!staged) return fail(staged.error());
  // Here a blocked model is a failure whose text joins the findings, as in "...cannot be imported:
  // first; second", while ModelUpload::finish answers with the whole inspection. Returning
  // destroys `staging`, and the copy with it.
  if (!is_importable(*staged)) return fail(kNotImportable + join(staged->errors, "; "));
  return finish_staged_import(*staging, *staged, file_name_or(*source, "model.glb"), std::move(*sha256),
                              std::nullopt, context);
}

// Members are destroyed in reverse order of declaration, so the writer goes before the staging
// area removes the folder it writes into.
ModelUpload::ModelUpload(StagingArea staging, HashingFileWriter writer, std::string source_file_name,
                         uint64_t announced_bytes)
    : staging_(std::move(staging)),
      writer_(std::move(writer)),
      source_file_name_(std::move(source_file_name)),
      announced_bytes_(announced_bytes) {}

Result<ModelUpload> ModelUpload::begin(const runtime::CommandContext& context, std::string source_file_name,
                                       uint64_t announced_bytes) {
  if (auto named = require_model_name(source_file_name); !named) return fail(named.error());
  // The cap itself is allowed: 209715200 announced bytes pass, 209715201 are refused.
  if (announced_bytes > kMaxCustomModelBytes)
    return fail(kNotImportable + larger_than_text(kMaxCustomModelBytes));
  auto staging = StagingArea::create(context);
  if (!staging) return fail(staging.error());
  auto writer = HashingFileWriter::create(staged_model_of(*staging), kMaxCustomModelBytes);
  if (!writer) return fail(writer.error());
  return ModelUpload(std::move(*staging), std::move(*writer), file_name_or(source_file_name, "model.glb"),
                     announced_bytes);
}

Result<void> ModelUpload::append(std::string_view piece) {
  // Compares with what is left instead of adding, so a huge piece cannot overflow the sum. The
  // subtraction cannot wrap, because this check keeps the written bytes at or below the announced
  // ones. With 100 announced and 60 written, a piece of 40 passes and one of 41 is refused
  // unwritten.
  if (piece.size() > announced_bytes_ - writer_.bytes())
    return fail("The upload is longer than it announced");
  if (auto written = writer_.append(piece); !written) return fail(kNotImportable + written.error());
  return {};
}

Result<Json> ModelUpload::finish(const runtime::CommandContext& context) {
  // append already bars any excess, so a difference here means that bytes are missing.
  if (writer_.bytes() != announced_bytes_) {
    return fail("The upload ended after " + std::to_string(writer_.bytes()) + " of " +
                std::to_string(announced_bytes_) + " bytes");
  }
  // The writer is finished before the inspection opens the same file by its path.
  auto sha256 = writer_.finish();
  if (!sha256) return fail(kNotImportable + sha256.error());
  auto staged = inspect_staged_copy(staging_);
  if (!staged) return fail(staged.error());
  // Not kept: the staging folder goes with this upload, and the page shows why from the inspection.
  if (!is_importable(*staged)) return Json{{"operationId", nullptr}, {"inspection", staged->to_json()}};
  // Moves the stored name out and keeps the staging area, so an upload is finished once.
  return finish_staged_import(staging_, *staged, std::move(source_file_name_), std::move(*sha256),
                              std::nullopt, context);
}

Result<Json> save_custom_figure_metadata(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto operation_id = args.required<std::string>("operationId");
  if (!operation_id) return fail(operation_id.error());
  auto arguments = read_metadata_arguments(args);
  if (!arguments) return fail(arguments.error());
  // The identifier becomes a folder name below, so its form is checked before any path is built
  // from it.
  if (auto valid = validate_operation_id(*operation_id); !valid) return fail(valid.error());
  auto metadata = validate_metadata(std::move(*arguments));
  if (!metadata) return fail(metadata.error());

  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  const fs::path staging_dir = *root / ".staging" / *operation_id;
  // Does nothing when this process made the import; otherwise it takes over a folder left by an
  // earlier process, or fails while another one holds it. Later failures leave the claim in place,
  // as the folder still awaits its save or cancel.
  if (auto owned = owned_staging_folders().own(staging_dir); !owned) return fail(owned.error());
  auto json = read_json_file_if_present(staging_dir / "prepared.json", "");
  if (!json) return fail(json.error());
  if (!*json) return fail(std::make_error_code(std::errc::no_such_file_or_directory));
  auto prepared = PreparedImport::from_json(**json);
  if (!prepared) return fail(prepared.error());
  // The file must name the folder it lies in, so facts from one import cannot be saved under
  // another's identifier.
  if (prepared->operation_id != *operation_id)
    return fail("Prepared import metadata does not match the operation");
  // Read from a file and about to become a folder name, so it is validated like an identifier from
  // the caller.
  if (auto valid = validate_custom_figure_id(prepared->proposed_id); !valid) return fail(valid.error());
  const fs::path figure_dir = *root / prepared->proposed_id;
  struct stat info {};
  // lstat does not follow links, so even a dangling link of that name counts as taken. This gives
  // a clear message early; the rename further down is what settles it.
  if (::lstat(figure_dir.c_str(), &info) == 0) return fail("A custom figure with this ID already exists");

  const CustomFigureRecord record{.id = prepared->proposed_id,
                                  .name = std::move(metadata->name),
                                  .description = std::move(metadata->description),
                                  .source_file_name = prepared->source_file_name,
                                  .bytes = prepared->bytes,
                                  .sha256 = prepared->sha256,
                                  .imported_at = prepared->imported_at,
                                  .updated_at = now_timestamp(context),
                                  .display_config = std::move(metadata->display_config),
                                  .thumbnail_file = prepared->package_thumbnail_file,
                                  .motions = prepared->package_motions};
  const Json json_record = record.to_json();
  // Written while the folder is still staged, so the rename makes the figure appear in the store
  // with its record already complete.
  if (auto written = write_json_atomically(staging_dir / "figure.json", json_record); !written) {
    return fail(written.error());
  }
  std::error_code error;
  // Removed before the rename, so that the import's working file does not end up in the stored
  // figure.
  fs::remove(staging_dir / "prepared.json", error);
  if (error) return fail(error);
  // Never over a folder that appeared since the check above: that is another figure's.
  if (::renameat2(AT_FDCWD, staging_dir.c_str(), AT_FDCWD, figure_dir.c_str(), RENAME_NOREPLACE) != 0) {
    return fail(std::error_code(errno, std::generic_category()));
  }
  // Released under the staging path, the key it was claimed by, although the folder now has its
  // final name.
  owned_staging_folders().release(staging_dir);
  // Announced only once the figure is in place, so listeners that reload the store will find it.
  context.emit(kCustomFiguresChanged);
  return json_record;
}

Result<void> cancel_staged_import(const std::string& operation_id, const runtime::CommandContext& context) {
  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  const fs::path staging_dir = *root / ".staging" / operation_id;
  // Already gone counts as success, so cancelling twice or after a save does no harm, and there is
  // no folder to claim.
  if (!path_exists(staging_dir)) return {};
  if (auto owned = owned_staging_folders().own(staging_dir); !owned) return fail(owned.error());
  std::error_code error;
  fs::remove_all(staging_dir, error);
  // Released before the error is looked at, so a failed removal does not leave the folder claimed;
  // a later cancel claims it afresh.
  owned_staging_folders().release(staging_dir);
  if (error) return fail(error);
  return {};
}

Result<Json> cancel_custom_model_import(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto operation_id = args.required<std::string>("operationId");
  if (!operation_id) return fail(operation_id.error());
  // Checked here because cancel_staged_import joins the identifier to the path just as it receives
  // it.
  if (auto valid = validate_operation_id(*operation_id); !valid) return fail(valid.error());
  return null_unless_failed(cancel_staged_import(*operation_id, context));
}

}  // namespace lumora::custom_figures
