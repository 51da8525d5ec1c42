/*
 * Inspects a GLB file without loading its geometry and reports sizes, counts, clips, VRM facts,
 * warnings and errors. inspect_glb checks the size and the 12-byte header, walk_chunks goes from
 * chunk to chunk and parses the first JSON chunk, and examine_document turns that document into
 * findings. Defects of the file are collected as texts in `errors` and `warnings`, while a failed
 * Result comes from system calls such as opening the file or skipping a chunk. The classification
 * is derived from those two lists at the end, so a step that finds a defect has to record it
 * there.
 */
#include "commands/custom_figures/glb_check.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "commands/custom_figures/gltf_members.hpp"
#include "support/file_descriptor.hpp"
#include "support/files.hpp"
#include "support/join.hpp"
#include "support/json_file.hpp"

namespace lumora::custom_figures {
namespace {

// Written as the little-endian number read from the file: the bytes 67 6C 54 46, `glTF`, give
// 0x46546C67.
constexpr uint32_t kGlbMagic = 0x46546C67;       // "glTF"
constexpr uint32_t kJsonChunkType = 0x4E4F534A;  // "JSON"
// Values of the JSON document built for the findings. A figure's document has tens of thousands; a
// chunk of millions of tiny values would cost gigabytes and a minute as a document.
constexpr uint64_t kMaxGlbJsonValues = 1000000;

// The compression extensions are decoded by the document's own decoders (Draco, meshopt, Basis) or by
// the web engine (WebP, AVIF).
constexpr std::array<std::string_view, 20> kSupportedRequiredExtensions = {
    "EXT_mesh_gpu_instancing",
    "EXT_meshopt_compression",
    "EXT_texture_avif",
    "EXT_texture_webp",
    "KHR_draco_mesh_compression",
    "KHR_lights_punctual",
    "KHR_materials_anisotropy",
    "KHR_materials_clearcoat",
    "KHR_materials_emissive_strength",
    "KHR_materials_ior",
    "KHR_materials_iridescence",
    "KHR_materials_sheen",
    "KHR_materials_specular",
    "KHR_materials_transmission",
    "KHR_materials_unlit",
    "KHR_materials_volume",
    "KHR_mesh_quantization",
    "KHR_meshopt_compression",
    "KHR_texture_basisu",
    "KHR_texture_transform",
};

// Reads a file front to back through one buffer, so the many small chunk headers of a hostile file cost
// memory copies rather than a system call each; skips within the buffer are free, longer ones seek.
class BufferedReader {
 public:
  // Keeps a reference, so the descriptor must outlive the reader. The descriptor's position runs
  // ahead of the reader's by the bytes still buffered, so nothing else may read from it in
  // between.
  explicit BufferedReader(const FileDescriptor& file) : file_(file) {}

  Result<void> read_exact(char* out, size_t size) {
    // Serves what is buffered first. If more is needed the buffer is then empty and the descriptor
    // stands exactly at the next byte, which is what makes the direct read below correct.
    const size_t buffered = std::min(size, available());
    std::copy_n(buffer_.data() + begin_, buffered, out);
    begin_ += buffered;
    out += buffered;
    size -= buffered;
    if (size == 0) return {};
    if (size >= buffer_.size()) return file_.read_exact(out, size);  // a large read goes straight through
    if (auto filled = fill(size); !filled) return filled;
    std::copy_n(buffer_.data(), size, out);
    // fill may have read more than was asked for; the rest stays buffered for the next call.
    begin_ = size;
    return {};
  }

  Result<void> skip(uint64_t size) {
    if (size <= available()) {
      begin_ += static_cast<size_t>(size);
      return {};
    }
    // The descriptor is already past the buffered bytes, so only the remainder is skipped: with 20
    // bytes of a full buffer used, 65516 are left, and skipping 100000 moves the descriptor by
    // 34484.
    const uint64_t beyond = size - available();
    begin_ = end_ = 0;
    return file_.skip(static_cast<off_t>(beyond));
  }

 private:
  size_t available() const { return end_ - begin_; }

  // Refills the empty buffer with at least `wanted` bytes; "unexpected end of file" when the file ends first.
  Result<void> fill(size_t wanted) {
    begin_ = end_ = 0;
    // read may return fewer bytes than asked, so it is repeated until `wanted` is reached.
    // `wanted` must not exceed the buffer: with no room left, read would return 0 and look like
    // the end of the file.
    while (end_ < wanted) {
      const ssize_t count = ::read(file_.get(), buffer_.data() + end_, buffer_.size() - end_);
      if (count == 0) return fail("unexpected end of file");
      if (count < 0) {
        // A signal interrupted the call before any data came, so trying again loses nothing.
        if (errno == EINTR) continue;
        return fail(last_system_error());
      }
      end_ += static_cast<size_t>(count);
    }
    return {};
  }

  const FileDescriptor& file_;
  std::array<char, 65536> buffer_{};
  // The unread bytes are those from `begin_` up to `end_`; when both are equal the buffer is
  // empty.
  size_t begin_ = 0;
  size_t end_ = 0;
};

// Whether `text` holds more than `limit` values (objects, arrays and scalars; keys excluded), found by
// reading it once without building anything. Text that is not JSON counts as not too large: the parse
// that follows says what is wrong with it.
bool has_more_values_than(std::string_view text, uint64_t limit) {
  struct Counter final : nlohmann::json_sax<SortedJson> {
    explicit Counter(uint64_t limit) : limit(limit) {}
    // Returning false makes the parser stop, so the scan ends at the first value over the limit.
    // `{"a":[1,2]}` counts 4: the object, the array and two numbers; with a limit of 3 it stops at
    // the 2.
    bool value() { return ++count <= limit; }
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return value(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return value(); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
      return false;
    }
    uint64_t limit;
    uint64_t count = 0;
  } counter(limit);
  // The result is ignored, as it is false both for broken text and for a stop at the limit; only
  // the count tells the two apart.
  SortedJson::sax_parse(text, &counter);
  return counter.count > limit;
}

uint32_t little_endian_u32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  // Goes through unsigned bytes, since plain char may be signed and a byte such as 0x80 would then
  // spread its sign over the higher bits. The bytes 02 00 00 00 give 2 whatever the host's byte
  // order.
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

// Empty when the object or the key is missing and also when the value is not a string, so a
// version given as the number 2.0 reads as missing.
std::optional<std::string> string_at(const SortedJson& document, const char* object, const char* key) {
  const SortedJson* parent = member(document, object);
  const SortedJson* text = parent ? member(*parent, key) : nullptr;
  return text && text->is_string() ? std::optional<std::string>(text->get<std::string>()) : std::nullopt;
}

// Vertices drawn by a primitive: the count of its index accessor, else of its POSITION accessor.
uint64_t primitive_triangles(const SortedJson& primitive, const SortedJson* accessors) {
  // Mode 4, separate triangles, is the glTF default for a primitive that states none.
  const uint64_t mode = non_negative_integer(member(primitive, "mode")).value_or(4);
  std::optional<uint64_t> accessor = non_negative_integer(member(primitive, "indices"));
  if (!accessor) {
    const SortedJson* attributes = member(primitive, "attributes");
    accessor = attributes ? non_negative_integer(member(*attributes, "POSITION")) : std::nullopt;
  }
  uint64_t count = 0;
  // An accessor index outside the list leaves the count at 0 instead of reading past the end.
  if (accessor && accessors && *accessor < accessors->size()) {
    count = non_negative_integer(member((*accessors)[*accessor], "count")).value_or(0);
  }
  // Separate triangles use three vertices each, so 36 give 12. Strips and fans add one triangle
  // for each vertex after the first two, so 10 give 8; below 2 the unsigned subtraction would
  // wrap. Points and lines have no triangles.
  switch (mode) {
    case 4:
      return count / 3;
    case 5:
    case 6:
      return count < 2 ? 0 : count - 2;
    default:
      return 0;
  }
}

// Counts what the document defines, not what a scene draws: a mesh used by ten nodes adds its
// triangles once.
GlbCounts count_document(const SortedJson& document) {
  GlbCounts counts{
      .scenes = array_length(document, "scenes"),
      .nodes = array_length(document, "nodes"),
      .meshes = array_length(document, "meshes"),
      .accessors = array_length(document, "accessors"),
      .materials = array_length(document, "materials"),
      .images = array_length(document, "images"),
      .textures = array_length(document, "textures"),
      .animations = array_length(document, "animations"),
  };
  const SortedJson* accessors = array_member(document, "accessors");
  if (const SortedJson* meshes = array_member(document, "meshes")) {
    for (const auto& mesh : *meshes) {
      const SortedJson* primitives = array_member(mesh, "primitives");
      if (!primitives) continue;
      counts.primitives += primitives->size();
      // Declared counts are the file's word: a hostile one must not wrap the total round to a small number.
      for (const auto& primitive : *primitives) {
        if (__builtin_add_overflow(counts.triangles, primitive_triangles(primitive, accessors),
                                   &counts.triangles)) {
          // The built-in has already stored the wrapped sum, so it is replaced by the maximum.
          // Later additions overflow again or add 0, so the total stays there.
          counts.triangles = UINT64_MAX;
        }
      }
    }
  }
  return counts;
}

// The animations' names as three.js names its clips: one without a name is `animation_<index>`.
std::vector<std::string> clip_names(const SortedJson& document) {
  std::vector<std::string> names;
  if (const SortedJson* animations = array_member(document, "animations")) {
    for (size_t index = 0; index < animations->size(); ++index) {
      const SortedJson* name = member((*animations)[index], "name");
      // An empty name counts as none. The index is the position in the whole array, so an unnamed
      // third animation is `animation_2` whatever the first two are called.
      const bool named = name && name->is_string() && !name->get_ref<const std::string&>().empty();
      names.push_back(named ? name->get<std::string>() : "animation_" + std::to_string(index));
    }
  }
  return names;
}

// The findings of the JSON document; returns whether they make the model unsupported.
bool examine_document(const SortedJson& document, CustomGlbInspection& inspection) {
  inspection.asset_version = string_at(document, "asset", "version");
  inspection.generator = string_at(document, "asset", "generator");
  // An empty optional is unequal to `2.0`, so a missing version is caught by the same test.
  if (inspection.asset_version != "2.0") {
    inspection.errors.push_back("Expected asset.version 2.0, received " +
                                inspection.asset_version.value_or("missing"));
  }
  // A wrong version, no scenes or no meshes add errors but leave `unsupported` false, so by
  // themselves they make the model Invalid.
  if (array_length(document, "scenes") == 0) inspection.errors.emplace_back("GLB contains no scenes");
  if (array_length(document, "meshes") == 0) inspection.errors.emplace_back(kNoMeshesFinding);

  inspection.required_extensions = string_elements(document, "extensionsRequired");
  inspection.used_extensions = string_elements(document, "extensionsUsed");
  // Only required extensions decide this; one listed just in `extensionsUsed` is reported without
  // an error.
  bool unsupported = false;
  for (const auto& extension : inspection.required_extensions) {
    if (std::ranges::find(kSupportedRequiredExtensions, extension) == kSupportedRequiredExtensions.end()) {
      inspection.unsupported_required_extensions.push_back(extension);
    }
  }
  if (!inspection.unsupported_required_extensions.empty()) {
    inspection.errors.push_back("Unsupported required extensions: " +
                                join(inspection.unsupported_required_extensions, ", "));
    unsupported = true;
  }

  for (const auto& [key, label] : {std::pair{"buffers", "buffer:"}, std::pair{"images", "image:"}}) {
    const SortedJson* elements = array_member(document, key);
    if (!elements) continue;
    for (const auto& element : *elements) {
      const SortedJson* uri = member(element, "uri");
      // An element without a `uri` adds nothing here, and a `data:` one carries its bytes in the
      // document. Any other points outside the file: an image at `textures/skin.png` is listed as
      // `image:textures/skin.png`.
      if (uri && uri->is_string() && !uri->get_ref<const std::string&>().starts_with("data:")) {
        inspection.external_resources.push_back(label + uri->get<std::string>());
      }
    }
  }
  if (!inspection.external_resources.empty()) {
    inspection.errors.emplace_back("GLB relies on external buffers or images");
    unsupported = true;
  }
  // Counts and clips are gathered even after errors, so the report on a refused model still
  // describes its content.
  inspection.counts = count_document(document);
  inspection.clips = clip_names(document);
  // Unusable VRM data leaves a figure that still shows: as the plain glTF model it also is.
  if (auto vrm = read_vrm_facts(document); vrm) {
    inspection.vrm = std::move(*vrm);
  } else {
    // Only a warning: on a model without errors it turns Ready into Warning in inspect_glb.
    inspection.warnings.push_back(unusable_vrm_warning(vrm.error()));
  }
  inspection.vrm_animation = read_vrm_animation_facts(document);
  return unsupported;
}

// Walks the chunks after the header; returns the first JSON chunk's document when one was taken.
Result<std::optional<SortedJson>> walk_chunks(BufferedReader& file, uint64_t bytes,
                                              std::vector<std::string>& errors) {
  std::optional<SortedJson> document;
  // Starts behind the 12-byte file header. Each round moves `offset` on by at least 8, so the loop
  // ends even when chunks have length 0.
  for (uint64_t offset = 12; offset < bytes;) {
    std::array<char, 8> header{};
    if (!file.read_exact(header.data(), header.size())) {
      errors.emplace_back("GLB has a truncated chunk header");
      break;
    }
    const uint64_t length = little_endian_u32(header.data());
    const uint32_t type = little_endian_u32(header.data() + 4);
    if (length % 4 != 0) {
      errors.push_back("GLB chunk at " + std::to_string(offset) + " is not 4-byte aligned");
      break;
    }
    // `length` leaves out the chunk's own 8-byte header: a first chunk of 1000 bytes ends at 12 +
    // 8 + 1000 = 1020. The sum is taken in 64 bits, so a length near the 32-bit maximum cannot
    // wrap and pass the check below.
    const uint64_t next = offset + 8 + length;
    if (next > bytes) {
      errors.push_back("GLB chunk at " + std::to_string(offset) + " exceeds the declared file length");
      break;
    }
    // A second JSON chunk goes to the other branch and is skipped like binary data.
    if (type == kJsonChunkType && !document) {
      // Has to come before the string is allocated, as that takes the full declared length at
      // once.
      if (length > kMaxGlbJsonChunkBytes) {
        errors.emplace_back("GLB JSON chunk is too large");
        break;
      }
      std::string text(length, '\0');
      if (auto read = file.read_exact(text.data(), text.size()); !read) return fail(read.error());
      // glTF pads the JSON chunk with spaces; NUL padding and other trailing white space are tolerated.
      text.erase(text.find_last_not_of(std::string_view("\0\t\n\r ", 5)) + 1);
      // Has to run before parse_json, which would already have built the whole document.
      if (has_more_values_than(text, kMaxGlbJsonValues)) {
        errors.push_back("GLB JSON chunk has more than " + std::to_string(kMaxGlbJsonValues) + " values");
        break;
      }
      auto parsed = parse_json<SortedJson>(text, "GLB JSON chunk is invalid: ");
      if (!parsed) {
        errors.push_back(parsed.error());
        break;
      }
      document = std::move(*parsed);
    } else if (auto skipped = file.skip(length); !skipped) {
      return fail(skipped.error());
    }
    offset = next;
  }
  // A document can come back together with errors, when a chunk after it is broken. inspect_glb
  // still examines it then, but the errors keep it from being Ready or Warning.
  return document;
}

const char* classification_name(Classification classification) {
  switch (classification) {
    case Classification::Ready:
      return "ready";
    case Classification::Warning:
      return "warning";
    case Classification::Unsupported:
      return "unsupported";
    case Classification::Invalid:
      return "invalid";
  }
  // Reached only by a value outside the enumerators; leaving the function without a return would
  // be undefined.
  return "invalid";
}

}  // namespace

Json CustomGlbInspection::to_json() const {
  const auto optional_text = [](const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
  };
  // Stays null when no document was examined, which tells unknown counts from counts of zero.
  Json counts_json = nullptr;
  if (counts) {
    counts_json = {{"scenes", counts->scenes},         {"nodes", counts->nodes},
                   {"meshes", counts->meshes},         {"primitives", counts->primitives},
                   {"accessors", counts->accessors},   {"materials", counts->materials},
                   {"images", counts->images},         {"textures", counts->textures},
                   {"animations", counts->animations}, {"triangles", counts->triangles}};
  }
  // Absent values are written as null and not left out, so the set of keys is the same for each
  // result.
  return {{"classification", classification_name(classification)},
          {"bytes", bytes},
          {"assetVersion", optional_text(asset_version)},
          {"generator", optional_text(generator)},
          {"counts", counts_json},
          {"clips", clips},
          {"vrm", vrm ? vrm->to_json() : Json(nullptr)},
          {"requiredExtensions", required_extensions},
          {"usedExtensions", used_extensions},
          {"unsupportedRequiredExtensions", unsupported_required_extensions},
          {"externalResources", external_resources},
          {"warnings", warnings},
          {"errors", errors}};
}

Result<CustomGlbInspection> inspect_glb(const std::filesystem::path& path) {
  // Directories, and also devices and pipes: reading those could block or never end.
  auto file = open_regular_file(path, "Selected path is not a file");
  if (!file) return fail(file.error());
  return inspect_glb(*file);
}

// Reads from the descriptor's current position, so it has to stand at the start of the file, and
// leaves it moved. The early returns below keep `classification` at its initial value.
Result<CustomGlbInspection> inspect_glb(const FileDescriptor& file) {
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return fail(last_system_error());
  CustomGlbInspection inspection;
  inspection.bytes = static_cast<uint64_t>(info.st_size);
  // At most one of these messages is added, the first that applies, and a size equal to a limit is
  // still within it. Only the first is an error and so stops the inspection before the chunks.
  if (inspection.bytes > kMaxCustomModelBytes) {
    inspection.errors.push_back("File exceeds the " + std::to_string(kMaxCustomModelBytes) +
                                " byte import limit");
  } else if (inspection.bytes > kConfirmModelBytes) {
    inspection.warnings.emplace_back("File is above 150 MiB and requires explicit confirmation");
  } else if (inspection.bytes > kRecommendedModelBytes) {
    inspection.warnings.emplace_back("File is above the recommended 80 MiB range");
  }

  BufferedReader reader(file);
  std::array<char, 12> header{};
  // A file that ends inside the header is a finding about the file, not a failure of the call.
  if (auto read = reader.read_exact(header.data(), header.size()); !read) {
    inspection.errors.push_back("GLB header is shorter than 12 bytes: " + read.error());
    return inspection;
  }
  const uint32_t magic = little_endian_u32(header.data());
  const uint32_t version = little_endian_u32(header.data() + 4);
  const uint32_t declared = little_endian_u32(header.data() + 8);
  // Each header check adds its own finding instead of returning, so one result can list several
  // defects.
  if (magic != kGlbMagic) inspection.errors.emplace_back("Expected GLB magic glTF");
  if (version != 2)
    inspection.errors.push_back("Expected glTF 2.0, received version " + std::to_string(version));
  // Equality refuses both missing and trailing bytes, and lets walk_chunks take the real size as
  // the bound for its chunks.
  if (declared != inspection.bytes) {
    inspection.errors.push_back("GLB declared " + std::to_string(declared) + " bytes but file has " +
                                std::to_string(inspection.bytes));
  }
  // A file above the import limit, or with a broken header, is never parsed.
  if (!inspection.errors.empty()) return inspection;

  auto document = walk_chunks(reader, inspection.bytes, inspection.errors);
  if (!document) return fail(document.error());
  // The outer layer says whether reading worked, the inner one whether a JSON chunk was taken. The
  // general message is added only if walk_chunks has not already named the reason.
  if (!*document) {
    if (inspection.errors.empty()) inspection.errors.emplace_back("GLB has no JSON chunk");
    return inspection;
  }
  const bool unsupported = examine_document(**document, inspection);
  // Errors outweigh warnings, and an unsupported extension or an external resource outweighs the
  // other errors: a model with no scenes that also requires an unknown extension is Unsupported,
  // not Invalid.
  if (!inspection.errors.empty()) {
    inspection.classification = unsupported ? Classification::Unsupported : Classification::Invalid;
  } else {
    inspection.classification = inspection.warnings.empty() ? Classification::Ready : Classification::Warning;
  }
  return inspection;
}

}  // namespace lumora::custom_figures
