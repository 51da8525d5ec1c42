/*
 * Turns a stored figure into a single zip package and a package back into a staged figure that
 * finish_staged_import takes over. Export hashes the model and motions as they are on disk,
 * describes them in a manifest, and commits a pending file once the archive is complete. Import
 * goes from cheap checks to costly ones: file size and entry count, central directory, manifest,
 * extraction, digests, then GLB inspection. The order matters, because later steps look entries up
 * by name and join those names to folders on the strength of the earlier checks. The map from
 * entry name to archive index made by check_directory is what ties the import steps together.
 */
#include "commands/custom_figures/figure_package.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "commands/custom_figures/figure_motions.hpp"
#include "commands/custom_figures/figure_store.hpp"
#include "commands/custom_figures/glb_check.hpp"
#include "commands/custom_figures/import_staging.hpp"
#include "commands/custom_figures/zip_entry_count.hpp"
#include "support/ascii_text.hpp"
#include "support/file_descriptor.hpp"
#include "support/file_hashing.hpp"
#include "support/files.hpp"
#include "support/join.hpp"
#include "support/json_file.hpp"
#include "support/pending_file.hpp"
#include "support/sha256.hpp"
#include "support/unicode_text.hpp"

namespace lumora::custom_figures {
namespace fs = std::filesystem;
namespace {

// These two limits cap the archive file and the sum of its declared entry sizes. The sum bites
// before the per-entry limits do: a 200 MiB model leaves 20 MiB for everything else, so one 16 MiB
// motion still fits beside it and two do not.
constexpr uint64_t kMaxPackageBytes = 241172480;          // 230 MiB
constexpr uint64_t kMaxPackageExpandedBytes = 230686720;  // 220 MiB
// Applies to manifest.json and provenance.json separately. The manifest is collected in memory as
// a whole, so this also bounds that string.
constexpr uint64_t kMaxPackageJsonBytes = 1048576;
// A DOS date packs years since 1980 from bit 9, the month from bit 5 and the day below: 0x0021 is
// year 0, month 1, day 1. With it entry times do not depend on when the export ran, though
// provenance.json still records that.
constexpr uint16_t kDosDate1980January1 = 0x0021;
// zlib's default level; libzip's own default (0) means its best compression instead.
constexpr zip_uint32_t kDeflateDefaultLevel = 6;

// The only entries a package may hold besides its motions, with their expanded-size limits.
constexpr std::array<std::string_view, 5> kEntryNames = {"manifest.json", "model.glb", "thumbnail.png",
                                                         "reference.png", "provenance.json"};

// `motions/<UUID>.vrma`, as a figure stores its motions; any other name below `motions/` is not one.
bool is_motion_entry(std::string_view name) {
  constexpr std::string_view kFolder = "motions/";
  constexpr std::string_view kExtension = ".vrma";
  // The subtraction cannot wrap: the folder prefix holds no dot, so prefix and extension cannot
  // overlap and a name passing both tests has at least 13 characters. A bare "motions/.vrma"
  // leaves a zero-length identifier for is_motion_id to judge.
  return name.starts_with(kFolder) && name.ends_with(kExtension) &&
         is_motion_id(name.substr(kFolder.size(), name.size() - kFolder.size() - kExtension.size()));
}

// Names are compared whole and case-sensitively. extract_entries joins them to the staging folder
// unaltered, so this list is what keeps an entry from choosing its own path; a new entry name also
// needs a limit in entry_limit.
bool is_allowed_entry(std::string_view name) {
  return std::ranges::find(kEntryNames, name) != kEntryNames.end() || is_motion_entry(name);
}

// Meant for names that passed is_allowed_entry, since whatever is not matched falls through to the
// JSON limit. It is applied twice, to the declared size in check_directory and to the bytes really
// decompressed in extract_entries.
uint64_t entry_limit(std::string_view name) {
  if (name == "model.glb") return kMaxCustomModelBytes;
  if (name == "thumbnail.png" || name == "reference.png") return kMaxThumbnailBytes;
  if (is_motion_entry(name)) return kMaxMotionBytes;
  return kMaxPackageJsonBytes;
}

// Discards rather than closes, so an archive abandoned on an error path is freed without being
// written. A finished archive therefore needs an explicit zip_close, as in write_package.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The text belongs to the archive's error state, so it is copied into a string before the archive
// can go away.
std::string archive_error(zip_t* archive) {
  return zip_error_strerror(zip_get_error(archive));
}

// For failures to open, where there is no archive to ask. The text is copied before
// zip_error_fini, which may free it.
std::string zip_error_text(int error_code) {
  zip_error_t error;
  zip_error_init_with_code(&error, error_code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Creates an archive at `path` (emptied if present); libzip's description of the failure otherwise.
Result<ZipArchive> create_archive(const fs::path& path) {
  int error_code = 0;
  ZipArchive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error_code));
  if (archive) return archive;
  return fail(zip_error_text(error_code));
}

// Opens an archive for reading from an open file, which it then owns.
Result<ZipArchive> open_archive(FileDescriptor file) {
  int error_code = 0;
  ZipArchive archive(zip_fdopen(file.get(), ZIP_RDONLY, &error_code));
  // On failure the descriptor still belongs to `file` and is closed on return; releasing it before
  // this check would leak it.
  if (!archive) return fail(zip_error_text(error_code));
  (void)file.release();  // closed with the archive
  return archive;
}

// ---- export -------------------------------------------------------------------------------------------

// Adds one entry with the fixed date; `source` is owned by the archive once added.
Result<void> add_entry(zip_t* archive, const char* name, zip_source_t* source, int32_t method) {
  // A null source means that creating it failed. Testing here lets add_text and add_file pass the
  // result of the libzip call straight in.
  if (!source) return fail(archive_error(archive));
  const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // Ownership passes only when zip_file_add succeeds, so the source is freed on this path alone.
    // Freeing it after a later failure would free it twice, once here and once with the archive.
    zip_source_free(source);
    return fail(archive_error(archive));
  }
  const auto entry = static_cast<zip_uint64_t>(index);
  const zip_uint32_t level = method == ZIP_CM_DEFLATE ? kDeflateDefaultLevel : 0;
  if (zip_set_file_compression(archive, entry, method, level) != 0 ||
      zip_file_set_dostime(archive, entry, 0, kDosDate1980January1, 0) != 0) {
    return fail(archive_error(archive));
  }
  return {};
}

// The last argument of zero tells libzip not to free the buffer, which the caller's string owns.
Result<void> add_text(zip_t* archive, const char* name, const std::string& text) {
  // The archive reads the buffer when it is closed; the text outlives that.
  return add_entry(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), ZIP_CM_DEFLATE);
}

Result<void> add_file(zip_t* archive, const char* name, const fs::path& path, int32_t method) {
  // Copied by streaming when the archive is written; a missing file fails here rather than there.
  if (::access(path.c_str(), R_OK) != 0) return fail(last_system_error());
  // Offset 0 and length -1 take the file from its start to its end. The data is read at zip_close,
  // so the file has to stay in place until then.
  return add_entry(archive, name, zip_source_file(archive, path.c_str(), 0, -1), method);
}

// Writes the package to `temporary` (synced by its committer): manifest, model (stored), PNG cover,
// motions (stored), provenance.
Result<void> write_package(const fs::path& temporary, const fs::path& figure_dir, const std::string& manifest,
                           bool with_thumbnail, const std::vector<CustomFigureMotion>& motions,
                           const std::string& provenance) {
  // Adding entries only queues them; the output is produced by zip_close. An early return below
  // therefore drops the queue through ZipCloser.
  auto archive = create_archive(temporary);
  if (!archive) return fail(archive.error());
  if (auto added = add_text(archive->get(), "manifest.json", manifest); !added) return added;
  if (auto added = add_file(archive->get(), "model.glb", figure_dir / "model.glb", ZIP_CM_STORE); !added) {
    return added;
  }
  if (with_thumbnail) {
    if (auto added = add_file(archive->get(), "thumbnail.png", figure_dir / "thumbnail.png", ZIP_CM_DEFLATE);
        !added) {
      return added;
    }
  }
  for (const auto& motion : motions) {
    // The entry name is the motion's path relative to the figure folder, the same form
    // is_motion_entry demands on import, so a motion comes back under the same identifier.
    const std::string file = motion.file();
    if (auto added = add_file(archive->get(), file.c_str(), figure_dir / file, ZIP_CM_STORE); !added)
      return added;
  }
  if (auto added = add_text(archive->get(), "provenance.json", provenance); !added) return added;
  // When zip_close fails the archive remains allocated and ZipCloser still has to discard it.
  // After success it is already freed, so the pointer must be released or it would be freed again.
  if (zip_close(archive->get()) != 0) return fail(archive_error(archive->get()));
  archive->release();  // closed and freed by zip_close
  return {};
}

// ---- import -------------------------------------------------------------------------------------------

struct PackageManifest {
  std::string name;
  std::string description;
  Json display_config;
  // The digest as the manifest states it; its form is not checked until digest_matches compares it
  // with the extracted model.
  std::string model_sha256;
  // Once read_manifest succeeds, each of these three is either unset or the fixed entry name, with
  // that entry present. Only the thumbnail is handed on to finish_staged_import.
  std::optional<std::string> thumbnail;
  std::optional<std::string> reference;
  std::optional<std::string> provenance;
  std::vector<CustomFigureMotion> motions;  // sizes unknown until extracted
};

// Decompresses one entry to `write`, refusing it once more than `limit` bytes have arrived.
template <typename Write>
Result<void> read_bounded(zip_t* archive, zip_uint64_t index, uint64_t limit, Write write) {
  std::unique_ptr<zip_file_t, ZipFileCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) return fail(archive_error(archive));
  const auto buffer = std::make_unique<char[]>(kCopyChunkBytes);
  uint64_t received = 0;
  for (;;) {
    const zip_int64_t count = zip_fread(entry.get(), buffer.get(), kCopyChunkBytes);
    if (count < 0) return fail(zip_error_strerror(zip_file_get_error(entry.get())));
    if (count == 0) return {};
    // Counts real output, whatever size the directory declared. The test comes before the write,
    // so `write` is never given more than `limit` bytes in total: an entry of exactly the limit
    // passes and one byte more is refused.
    received += static_cast<uint64_t>(count);
    if (received > limit) return fail("Package entry exceeds its expanded-size limit");
    if (auto written = write(std::string_view(buffer.get(), static_cast<size_t>(count))); !written)
      return written;
  }
}

constexpr const char* kEntryCountRefused = "Package entry count is outside the allowed range";

// Five fixed names and eight motions give a range of 1 to 13. Import asks this twice, of the count
// declared in the file before libzip opens it and of the count libzip reports.
bool entry_count_allowed(uint64_t count) {
  return count >= 1 && count <= kEntryNames.size() + kMaxMotionsPerFigure;
}

// The name, count, duplicate, link, compression method and declared-size checks, from the central
// directory alone.
Result<std::map<std::string, zip_uint64_t>> check_directory(zip_t* archive) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  // The sign is tested before the cast, which would turn libzip's -1 into a huge count.
  if (count < 0 || !entry_count_allowed(static_cast<uint64_t>(count))) return fail(kEntryCountRefused);
  std::map<std::string, zip_uint64_t> entries;
  uint64_t expanded = 0;
  size_t motions = 0;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Raw names are matched byte for byte, without libzip guessing an encoding. That is why the
    // refusal below converts the name for display.
    if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0) return fail(archive_error(archive));
    const std::string name = stat.valid & ZIP_STAT_NAME ? stat.name : "";
    if (!is_allowed_entry(name)) return fail("Package entry is not allowed: " + to_utf8_lossy(name));
    // Later steps read by the index stored under a name, so one name has to mean one entry;
    // otherwise the entry checked and the entry extracted could differ.
    if (!entries.emplace(name, index).second) return fail("Package contains a duplicate entry: " + name);
    // The total count alone does not ensure this: manifest, model and 11 motions make 13 entries,
    // which entry_count_allowed accepts.
    if (is_motion_entry(name) && ++motions > kMaxMotionsPerFigure) return fail(kTooManyMotions);
    // Stored and deflated entries only: other methods are rarely written and can be slow to expand.
    if (!(stat.valid & ZIP_STAT_COMP_METHOD) ||
        (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)) {
      return fail("Package entry uses an unsupported compression method: " + name);
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
      return fail(archive_error(archive));
    }
    // Archives made on Unix keep the file mode in the upper 16 bits, and 0xF000 masks its type. A
    // symbolic link with mode 0xA1FF gives 0xA000 and is refused; a regular file with mode 0x81A4
    // gives 0x8000 and passes.
    if (system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0xF000) == 0xA000)
      return fail("Package links are not allowed");
    // An undeclared size counts as zero here; read_bounded still holds the entry to its own limit
    // during extraction.
    const uint64_t size = stat.valid & ZIP_STAT_SIZE ? stat.size : 0;
    // Unsigned addition wraps, so a sum smaller than before reveals an overflow: 10 plus 2^64 - 5
    // would come out as 5 and slip under the cap.
    if (expanded + size < expanded) return fail("Package expanded size overflowed");
    expanded += size;
    // The total is tested before the entry's own limit, which decides the message: a model
    // declared at 221 MiB is refused for the package total, one at 210 MiB with little beside it
    // for the model limit.
    if (expanded > kMaxPackageExpandedBytes) return fail("Package exceeds the 220 MiB expanded-size limit");
    if (size > entry_limit(name)) {
      if (name == "model.glb") return fail("Packaged model exceeds the 200 MiB model limit");
      if (is_motion_entry(name)) return fail(kMotionTooLarge);
      if (name.ends_with(".json")) return fail(name + " exceeds the 1 MiB JSON limit");
      return fail(name + " exceeds the 5 MiB image limit");
    }
  }
  // Import later calls at() for both names without testing, and relies on this check for it.
  if (!entries.contains("manifest.json") || !entries.contains("model.glb")) {
    return fail("Package must contain manifest.json and model.glb");
  }
  return entries;
}

// The manifest's `motions`: each `{id, name, file, sha256}` naming its own entry, and every motion entry
// named by exactly one of them.
Result<std::vector<CustomFigureMotion>> read_packaged_motions(
    const JsonMembers& members, const std::map<std::string, zip_uint64_t>& entries) {
  std::vector<CustomFigureMotion> motions;
  const Json* list = members.find("motions");
  if (list && !list->is_array()) return fail(members.mismatch("motions", "an array", *list));
  for (size_t index = 0; list && index < list->size(); ++index) {
    const std::string path = element_path("motions", index);
    const Json& entry = (*list)[index];
    if (!entry.is_object()) return fail(members.mismatch(path, "an object", entry));
    auto motion = read_motion_entry(members.within(path, entry), MotionEntryForm::Manifest);
    if (!motion) return fail(motion.error());
    const std::string file = motion->file();
    // A listed motion must have its entry, and the next check refuses a repeated identifier. As
    // check_directory caps the motion entries, the accepted list cannot outgrow
    // kMaxMotionsPerFigure.
    if (!entries.contains(file)) return fail("Package manifest references missing " + file);
    if (std::ranges::find(motions, motion->id, &CustomFigureMotion::id) != motions.end())
      return fail("Package manifest names a motion twice: " + file);
    // The validated text replaces the one that was read, so the record gets the name as
    // validate_text_field returns it.
    auto name = validate_text_field(motion->name, "Motion name", kMaxNameCharacters, true);
    if (!name) return fail(name.error());
    motion->name = std::move(*name);
    motions.push_back(std::move(*motion));
  }
  // The opposite direction: an entry that no item names would be extracted without appearing in
  // the record. With no `motions` key at all, the first motion entry is refused here.
  for (const auto& [name, index] : entries) {
    if (is_motion_entry(name) &&
        std::ranges::none_of(motions, [&](const auto& m) { return m.file() == name; }))
      return fail("Package manifest does not name the entry " + name);
  }
  return motions;
}

// Reads the manifest's members by type, then checks them in the package rules' order.
Result<PackageManifest> read_manifest(const Json& json, const std::map<std::string, zip_uint64_t>& entries) {
  auto members = JsonMembers::of_object("Package manifest", json);
  if (!members) return fail(members.error());
  // Only the type is checked here; the value is compared after the other fixed members are read. A
  // wrongly typed name is thus reported ahead of an unsupported version.
  auto version = members->required<uint64_t>("package_schema_version");
  if (!version) return fail(version.error());
  PackageManifest manifest;
  std::string model;
  for (auto [key, field] :
       {std::pair{"name", &manifest.name}, std::pair{"description", &manifest.description},
        std::pair{"model", &model}, std::pair{"model_sha256", &manifest.model_sha256}}) {
    auto text = members->required<std::string>(key);
    if (!text) return fail(text.error());
    *field = std::move(*text);
  }
  auto config = members->required<Json>("recommended_display_config");
  if (!config) return fail(config.error());
  manifest.display_config = std::move(*config);
  for (auto [key, field] :
       {std::pair{"thumbnail", &manifest.thumbnail}, std::pair{"reference", &manifest.reference},
        std::pair{"provenance", &manifest.provenance}}) {
    auto name = members->optional<std::string>(key);
    if (!name) return fail(name.error());
    *field = std::move(*name);
  }

  if (*version != 1) {
    return fail("Unsupported package schema version " + std::to_string(*version));
  }
  if (auto valid = validate_metadata({manifest.name, manifest.description, manifest.display_config});
      !valid) {
    return fail(valid.error());
  }
  // An unset member passes, and a set one must be exactly the fixed name, so a thumbnail of
  // "images/cover.png" is refused. The manifest can say whether a file is used but not where it
  // lies.
  const auto maps_to = [](const std::optional<std::string>& value, const char* file) {
    return !value || *value == file;
  };
  if (model != "model.glb" || !maps_to(manifest.thumbnail, "thumbnail.png") ||
      !maps_to(manifest.reference, "reference.png") || !maps_to(manifest.provenance, "provenance.json")) {
    return fail("Package manifest contains an unsupported file mapping");
  }
  // A file that is named must be in the archive. The reverse is allowed: a thumbnail.png the
  // manifest does not mention is extracted, but the figure is imported without a thumbnail.
  for (const auto* file : {&manifest.thumbnail, &manifest.reference, &manifest.provenance}) {
    if (*file && !entries.contains(**file)) return fail("Package manifest references missing " + **file);
  }
  auto motions = read_packaged_motions(*members, entries);
  if (!motions) return fail(motions.error());
  manifest.motions = std::move(*motions);
  return manifest;
}

bool digest_matches(const std::string& expected, const std::string& actual) {
  // SHA-256 in hex is 64 digits, so a shortened or malformed digest fails before the comparison.
  // The lambda takes unsigned char because std::isxdigit is undefined for negative values.
  if (expected.size() != 64 ||
      !std::ranges::all_of(expected, [](unsigned char c) { return std::isxdigit(c); })) {
    return false;
  }
  return equals_ignoring_ascii_case(expected, actual);
}

// Extracts every entry into the staging folder, each bounded by its limit; each entry's digest by name.
Result<std::map<std::string, std::string>> extract_entries(zip_t* archive,
                                                           const std::map<std::string, zip_uint64_t>& entries,
                                                           const fs::path& dir) {
  std::map<std::string, std::string> digests;
  for (const auto& [name, index] : entries) {
    // Opening a file does not create its parent folder, so this has to come first; packages
    // without motions get no such folder.
    if (is_motion_entry(name)) {
      if (auto folder = ensure_directory(dir / "motions"); !folder) return fail(folder.error());
    }
    FileDescriptor out(::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.valid()) return fail(last_system_error());
    Sha256 digest;
    // Hashing and writing share one pass, so the digest describes exactly the bytes passed to the
    // staged file, with no second read.
    auto extracted = read_bounded(archive, index, entry_limit(name), [&](std::string_view chunk) {
      digest.update(chunk);
      return out.write_all(chunk);
    });
    if (!extracted) return fail(extracted.error());
    if (auto closed = out.sync_and_close(); !closed) return fail(closed.error());
    digests.emplace(name, digest.hex_digest());
  }
  return digests;
}

// The extracted motions checked as `add_custom_figure_motion` checks one, as the record will list them.
Result<std::vector<CustomFigureMotion>> check_packaged_motions(
    std::vector<CustomFigureMotion> motions, const std::map<std::string, std::string>& digests,
    const fs::path& dir) {
  for (auto& motion : motions) {
    // The lookup cannot miss: read_packaged_motions required an entry for each listed motion, and
    // extract_entries records a digest for each entry.
    const std::string& digest = digests.at(motion.file());
    if (!digest_matches(motion.sha256, digest))
      return fail("Packaged motion failed SHA-256 validation: " + motion.file());
    auto inspection = inspect_glb(dir / motion.file());
    if (!inspection) return fail(inspection.error());
    if (auto usable = check_motion(*inspection); !usable) return fail(usable.error());
    // The manifest carries no size, so it is taken from the inspection. The computed digest
    // replaces the manifest's, which may differ in letter case.
    motion.bytes = inspection->bytes;
    motion.sha256 = digest;
  }
  return motions;
}

}  // namespace

Result<Json> export_custom_figure_package(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto id = args.required<std::string>("id");
  if (!id) return fail(id.error());
  auto destination_arg = args.required<fs::path>("destinationPath");
  if (!destination_arg) return fail(destination_arg.error());
  // The identifier becomes a folder name below the models root, so it is validated before any path
  // is built from it.
  if (auto valid = validate_custom_figure_id(*id); !valid) return fail(valid.error());
  const fs::path destination = *destination_arg;
  if (lower_case_extension(destination) != "tessofigure")
    return fail("Export destination must end in .tessofigure");

  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  const fs::path figure_dir = *root / *id;
  auto record = read_record(figure_dir);
  if (!record) return fail(record.error());
  // Computed from the file now rather than taken from the record, since import refuses a package
  // whose model does not match. The manifest and the provenance both carry this value.
  auto digest = sha256_of_file(figure_dir / "model.glb");
  if (!digest) return fail(digest.error());
  // A package can hold a cover only under this name, so a figure whose record names another
  // thumbnail file is exported without one.
  const bool with_thumbnail = record->thumbnail_file == "thumbnail.png";

  Json manifest = {{"package_schema_version", 1},
                   {"name", record->name},
                   {"description", record->description},
                   {"model", "model.glb"},
                   {"thumbnail", with_thumbnail ? Json("thumbnail.png") : Json(nullptr)},
                   {"reference", nullptr},
                   {"provenance", "provenance.json"},
                   {"model_sha256", *digest},
                   {"recommended_display_config", Json(SortedJson(record->display_config))}};
  // Each motion hashed as it goes in, as the model is: the record's digest may be stale, and a link
  // would carry whatever it points at.
  Json motions = Json::array();
  for (const auto& motion : record->motions) {
    const fs::path file = figure_dir / motion.file();
    if (!is_regular_file_not_link(file)) return fail("Motion file is not a regular file: " + motion.file());
    auto motion_digest = sha256_of_file(file);
    if (!motion_digest) return fail(motion_digest.error());
    CustomFigureMotion hashed = motion;
    hashed.sha256 = std::move(*motion_digest);
    motions.push_back(motion_entry_json(hashed, MotionEntryForm::Manifest));
  }
  // Only a figure with motions gains the key, so its package reads as before everywhere else.
  if (!motions.empty()) manifest["motions"] = std::move(motions);
  const SortedJson provenance = {
      {"exported_at", now_timestamp(context)},
      {"exported_by", "Lumora3D"},
      {"model_sha256", *digest},
      {"schema_version", 1},
      {"source_file_name", record->source_file_name},
      {"verified_facts", {"glTF 2.0 structure checked", "model SHA-256 computed during export"}}};

  // The archive goes to the pending file's own path and reaches the destination at commit, after
  // zip_close has succeeded.
  auto pending = PendingFile::create(destination);
  if (!pending) return fail(pending.error());
  // The archive reads both dumped texts when it is closed. These temporaries live until the end of
  // this whole statement, which covers the zip_close inside write_package.
  auto written = write_package(pending->path(), figure_dir, manifest.dump(2), with_thumbnail, record->motions,
                               provenance.dump(2));
  if (!written) return fail(written.error());
  if (auto committed = pending->commit(); !committed) return fail(committed.error());
  return path_to_text(destination);
}

Result<Json> import_custom_figure_package(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto package_arg = args.required<fs::path>("packagePath");
  if (!package_arg) return fail(package_arg.error());
  const fs::path package = *package_arg;
  if (lower_case_extension(package) != "tessofigure") return fail("Select a .tessofigure file");
  // Checked and read through one opening, so the path cannot be swapped between the checks and the reading.
  constexpr const char* kMissingOrTooLarge = "Package is missing or exceeds the 230 MiB package limit";
  auto file = open_regular_file(package, kMissingOrTooLarge);
  if (!file) return fail(file.error());
  struct stat info {};
  if (::fstat(file->get(), &info) != 0) return fail(last_system_error());
  if (static_cast<uint64_t>(info.st_size) > kMaxPackageBytes) return fail(kMissingOrTooLarge);
  auto declared = declared_zip_entry_count(*file, static_cast<uint64_t>(info.st_size));
  if (!declared) return fail(declared.error());
  // The declared count can be absent, and then check_directory's count decides alone. When
  // present, a count such as 14 is refused before libzip reads the directory.
  if (*declared && !entry_count_allowed(**declared)) return fail(kEntryCountRefused);

  auto archive = open_archive(std::move(*file));
  if (!archive) return fail(archive.error());
  auto entries = check_directory(archive->get());
  if (!entries) return fail(entries.error());
  std::string manifest_text;
  auto manifest_read = read_bounded(archive->get(), entries->at("manifest.json"), kMaxPackageJsonBytes,
                                    [&](std::string_view chunk) -> Result<void> {
                                      // The return type is spelled out above because a bare pair
                                      // of braces gives the compiler nothing to deduce it from.
                                      manifest_text += chunk;
                                      return {};
                                    });
  if (!manifest_read) return fail(manifest_read.error());
  auto manifest_json = parse_json(manifest_text, "");
  if (!manifest_json) return fail(manifest_json.error());
  auto manifest = read_manifest(*manifest_json, *entries);
  if (!manifest) return fail(manifest.error());

  // Created only after the directory and the manifest pass, so a package refused for either never
  // reaches the staging folder.
  auto staging = StagingArea::create(context);
  if (!staging) return fail(staging.error());
  auto digests = extract_entries(archive->get(), *entries, staging->dir());
  if (!digests) return fail(digests.error());
  std::string digest = digests->at("model.glb");
  // The digest is compared before inspection, so a damaged model is reported as such rather than
  // as a parsing error.
  if (!digest_matches(manifest->model_sha256, digest))
    return fail("Packaged model failed SHA-256 validation");
  const fs::path staged_model = staging->dir() / "model.glb";
  auto inspection = inspect_glb(staged_model);
  if (!inspection) return fail(inspection.error());
  // A successful inspection only means that the file could be examined; its findings may still
  // rule out an import, and they are listed in the refusal.
  if (!is_importable(*inspection))
    return fail("Packaged GLB is not importable: " + join(inspection->errors, "; "));
  auto motions = check_packaged_motions(std::move(manifest->motions), *digests, staging->dir());
  if (!motions) return fail(motions.error());
  // The package's own file name is passed as the source name, with a fixed fallback. The thumbnail
  // is passed as a name that read_manifest has matched to an extracted entry.
  return finish_staged_import(*staging, *inspection, file_name_or(package, "figure.tessofigure"),
                              std::move(digest), manifest->thumbnail, context,
                              {.name = manifest->name,
                               .description = manifest->description,
                               .display_config = manifest->display_config},
                              std::move(*motions));
}

}  // namespace lumora::custom_figures
