// GLB inspection: header and chunk faults, the JSON document's findings, the classification and the
// counts, on files built byte by byte.
#include "commands/custom_figures/glb_check.hpp"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "harness/glb_writer.hpp"
#include "harness/temp_dir.hpp"

namespace lumora::custom_figures {
namespace {
using testing::bin_chunk;
using testing::glb;
using testing::GlbHeader;
using testing::json_chunk;
using testing::minimal_document;

// Builds GLB files byte by byte, writes them to a temporary directory and checks what the
// inspection reports about them. Faults in a file's content come back inside a successful
// inspection, as errors, warnings and a classification, while a path that cannot be read as a file
// makes the call itself fail. Most tests therefore go through the fixture's helper, which expects
// success; those that need very large files, read counts or odd paths call the inspection
// directly. Expected messages are compared in full and in order.
class GlbInspectionTest : public ::testing::Test {
 protected:
  // Each call writes to the same path, so a test can inspect many files in turn but must take what
  // it needs from the returned value, not from the file of an earlier call.
  CustomGlbInspection inspect(const std::string& bytes) {
    const auto path = dir_.path() / "model.glb";
    testing::write_file(path, bytes);
    auto inspection = inspect_glb(path);
    // An ASSERT would not compile in a function that returns a value. After a failure the caller
    // gets an empty inspection instead, so its remaining checks still run.
    EXPECT_TRUE(inspection.has_value()) << inspection.error();
    return inspection.value_or(CustomGlbInspection{});
  }

  // GoogleTest makes a new fixture object for each test, so files from one test are not seen by
  // another.
  testing::TempDir dir_;
};

// Compared as serialised text, so the whole record is fixed, including members with nothing to
// report: `vrm` is written as null and empty lists as [], not left out.
TEST_F(GlbInspectionTest, MinimalModelIsReadyWithItsRecord) {
  const std::string file = glb({json_chunk(minimal_document()), bin_chunk(36)});
  EXPECT_EQ(inspect(file).to_json().dump(), Json({{"classification", "ready"},
                                                  {"bytes", file.size()},
                                                  {"assetVersion", "2.0"},
                                                  {"generator", "lumora tests"},
                                                  {"counts",
                                                   {{"scenes", 1},
                                                    {"nodes", 1},
                                                    {"meshes", 1},
                                                    {"primitives", 1},
                                                    {"accessors", 1},
                                                    {"materials", 0},
                                                    {"images", 0},
                                                    {"textures", 0},
                                                    {"animations", 0},
                                                    {"triangles", 1}}},
                                                  {"clips", Json::array()},
                                                  {"vrm", nullptr},
                                                  {"requiredExtensions", Json::array()},
                                                  {"usedExtensions", Json::array()},
                                                  {"unsupportedRequiredExtensions", Json::array()},
                                                  {"externalResources", Json::array()},
                                                  {"warnings", Json::array()},
                                                  {"errors", Json::array()}})
                                                .dump());
}

struct LayoutCase {
  const char* description;
  std::string file;
  std::vector<std::string> errors;
  Classification classification;
  bool counted;  // whether the JSON document was reached
};

TEST_F(GlbInspectionTest, ContainerLayout) {
  const std::string doc = minimal_document();
  // A chunk's offset is that of its 8-byte header, not of its data: 12 bytes of file header, then
  // the JSON chunk's own header and its data.
  const size_t bin_offset = 12 + 8 + json_chunk(doc).data.size();
  // Two stages show in `counted`. Wrong magic, version or declared length stops the inspection
  // before any chunk is read, although magic and version are both reported. A fault found after
  // the JSON chunk still makes the file invalid, but the counts are kept. NUL bytes at the end of
  // the JSON chunk are padding; one with text after it is an error. Only the first JSON chunk is
  // read, so the second may hold anything.
  const LayoutCase cases[] = {
      {"empty file",
       "",
       {"GLB header is shorter than 12 bytes: unexpected end of file"},
       Classification::Invalid,
       false},
      {"header only", glb({}), {"GLB has no JSON chunk"}, Classification::Invalid, false},
      {"NUL padding", glb({json_chunk(doc, '\0')}), {}, Classification::Ready, true},
      {"binary chunk before JSON, second JSON chunk skipped",
       glb({bin_chunk(8), json_chunk(doc), json_chunk("not json")}),
       {},
       Classification::Ready,
       true},
      {"wrong magic and version together",
       glb({json_chunk(doc)}, GlbHeader{.magic = 0x46546C68, .version = 1}),
       {"Expected GLB magic glTF", "Expected glTF 2.0, received version 1"},
       Classification::Invalid,
       false},
      {"declared length differs",
       glb({json_chunk(doc)}, GlbHeader{.declared_length = 1000}),
       {"GLB declared 1000 bytes but file has " + std::to_string(glb({json_chunk(doc)}).size())},
       Classification::Invalid,
       false},
      {"four stray bytes after the last chunk",
       glb({json_chunk(doc)}, {}, "abcd"),
       {"GLB has a truncated chunk header"},
       Classification::Invalid,
       true},
      {"misaligned binary chunk after the JSON",
       glb({json_chunk(doc), {testing::kBinChunk, "abcde"}}),
       {"GLB chunk at " + std::to_string(bin_offset) + " is not 4-byte aligned"},
       Classification::Invalid,
       true},
      {"JSON that does not parse",
       glb({json_chunk("{\"asset\":")}),
       {"GLB JSON chunk is invalid: parse error at line 1, column 10: syntax error while parsing value - "
        "unexpected end of input; expected '[', '{', or a literal"},
       Classification::Invalid,
       false},
      {"JSON chunk with an inner NUL",
       glb({json_chunk(doc + std::string("\0{", 2))}),
       {"GLB JSON chunk is invalid: syntax error at line 1, column " + std::to_string(doc.size() + 1) +
        ": unexpected NUL byte"},
       Classification::Invalid,
       false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto inspection = inspect(row.file);
    EXPECT_EQ(inspection.errors, row.errors);
    EXPECT_EQ(inspection.classification, row.classification);
    EXPECT_EQ(inspection.counts.has_value(), row.counted);
    // The size is that of the real file, even when the header declares 1000 bytes or there is no
    // header at all.
    EXPECT_EQ(inspection.bytes, row.file.size());
  }
}

TEST_F(GlbInspectionTest, ChunkRunningPastTheDeclaredLength) {
  // The header declares the real size, but the binary chunk claims more than is left.
  std::string file = glb({json_chunk(minimal_document()), bin_chunk(8)});
  // The last 16 bytes are the binary chunk: 8 of header, 8 of data. Its header starts with the
  // length.
  const size_t bin_offset = file.size() - 16;
  // Lengths are little-endian and 8 fits in one byte, so changing the first byte changes the whole
  // value. 64 is a multiple of four, which keeps the alignment check out of the result.
  file[bin_offset] = 64;  // chunk length 64 instead of 8
  const auto inspection = inspect(file);
  EXPECT_EQ(inspection.errors, std::vector<std::string>{"GLB chunk at " + std::to_string(bin_offset) +
                                                        " exceeds the declared file length"});
  EXPECT_EQ(inspection.classification, Classification::Invalid);
}

// An unsupported required extension or an external resource gives Unsupported, and this outranks
// the Invalid that other errors would give. Extension names are compared with their case, so
// khr_texture_basisu is not recognised, and entries that are not strings, like the 7, are skipped.
// An unknown extension that is only listed as used is no error.
TEST_F(GlbInspectionTest, DocumentFindings) {
  const struct {
    const char* description;
    std::string document;
    std::vector<std::string> errors;
    Classification classification;
  } cases[] = {
      {"asset version 2.1",
       R"({"asset":{"version":"2.1"},"scenes":[{}],"meshes":[{}]})",
       {"Expected asset.version 2.0, received 2.1"},
       Classification::Invalid},
      {"numeric asset version counts as missing",
       R"({"asset":{"version":2.0},"scenes":[{}],"meshes":[{}]})",
       {"Expected asset.version 2.0, received missing"},
       Classification::Invalid},
      {"no scenes, empty meshes",
       R"({"asset":{"version":"2.0"},"meshes":[]})",
       {"GLB contains no scenes", "GLB contains no meshes"},
       Classification::Invalid},
      {"not an object at all",
       "[1,2]",
       {"Expected asset.version 2.0, received missing", "GLB contains no scenes", "GLB contains no meshes"},
       Classification::Invalid},
      {"unsupported required extensions mixed with supported ones",
       R"({"asset":{"version":"2.0"},"scenes":[{}],"meshes":[{}],
           "extensionsRequired":["KHR_draco_mesh_compression","KHR_materials_variants","KHR_materials_unlit",7,
                                 "EXT_meshopt_compression","khr_texture_basisu"],
           "extensionsUsed":["ADOBE_materials_thin_transparency"]})",
       {"Unsupported required extensions: KHR_materials_variants, khr_texture_basisu"},
       Classification::Unsupported},
      {"unsupported even beside other errors",
       R"({"asset":{},"scenes":[{}],"meshes":[{}],"extensionsRequired":["EXT_lights_image_based"]})",
       {"Expected asset.version 2.0, received missing",
        "Unsupported required extensions: EXT_lights_image_based"},
       Classification::Unsupported},
      {"every compression the document decodes",
       R"({"asset":{"version":"2.0"},"scenes":[{}],"meshes":[{}],
           "extensionsRequired":["KHR_draco_mesh_compression","EXT_meshopt_compression","KHR_meshopt_compression",
                                 "KHR_texture_basisu","EXT_texture_webp","EXT_texture_avif"]})",
       {},
       Classification::Ready},
      {"external image, embedded buffer",
       R"({"asset":{"version":"2.0"},"scenes":[{}],"meshes":[{}],
           "buffers":[{"uri":"data:application/octet-stream;base64,AAAA"},{"byteLength":4}],
           "images":[{"uri":"textures/skin.png"},{"bufferView":0},{"uri":"DATA:image/png;base64,"}]})",
       {"GLB relies on external buffers or images"},
       Classification::Unsupported},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto inspection = inspect(glb({json_chunk(row.document)}));
    EXPECT_EQ(inspection.errors, row.errors);
    EXPECT_EQ(inspection.classification, row.classification);
  }
  // Rows are picked by position here and below: 4 is the mixed list of required extensions, 7 the
  // external image. Inserting a row before them means changing these numbers.
  const auto extensions = inspect(glb({json_chunk(cases[4].document)}));
  // The list keeps the document's order and holds supported names as well as unsupported ones;
  // only the 7 is gone.
  EXPECT_EQ(extensions.required_extensions,
            (std::vector<std::string>{"KHR_draco_mesh_compression", "KHR_materials_variants",
                                      "KHR_materials_unlit", "EXT_meshopt_compression", "khr_texture_basisu"}));
  EXPECT_EQ(extensions.used_extensions, std::vector<std::string>{"ADOBE_materials_thin_transparency"});
  const auto external = inspect(glb({json_chunk(cases[7].document)}));
  // Each entry is the kind of resource, a colon and the URI. The `data:` prefix is matched in
  // lower case only, so the upper-case one counts as external. A buffer or image without a URI is
  // not listed.
  EXPECT_EQ(external.external_resources,
            (std::vector<std::string>{"image:textures/skin.png", "image:DATA:image/png;base64,"}));
}

// Separate triangles take three elements each and the remainder is dropped: 10 give 3. Strips and
// fans give two fewer than their elements, but not less than zero, so a strip of 2 gives none
// instead of wrapping round.
TEST_F(GlbInspectionTest, TrianglesByModeAndAccessor) {
  // Accessor counts: 0 -> 10, 1 -> 2, 2 -> 7, 3 -> 5, 4 -> no count, 5 -> negative count.
  const std::string document = R"({"asset":{"version":"2.0"},"scenes":[{}],
      "accessors":[{"count":10},{"count":2},{"count":7},{"count":5},{},{"count":-3}],
      "meshes":[
        {"primitives":[
          {"mode":4,"indices":0,"attributes":{"POSITION":2}},
          {"mode":5,"indices":1},
          {"mode":5,"indices":2},
          {"mode":6,"attributes":{"POSITION":3}},
          {"attributes":{"POSITION":2}},
          {"mode":1,"indices":0},
          {"mode":0,"indices":0},
          {"mode":4.0,"indices":0},
          {"mode":-4,"indices":0}]},
        {"primitives":[
          {"indices":4},
          {"indices":5},
          {"indices":99},
          {"indices":-1,"attributes":{"POSITION":0}},
          {"attributes":{}}]},
        {"name":"no primitives"}]})";
  const auto inspection = inspect(glb({json_chunk(document)}));
  ASSERT_TRUE(inspection.counts.has_value());
  // Nine in the first mesh and five in the second. Primitives that yield no triangles are counted
  // too.
  EXPECT_EQ(inspection.counts->primitives, 14u);
  // The mesh without a `primitives` member still counts as a mesh.
  EXPECT_EQ(inspection.counts->meshes, 3u);
  // 3 (mode 4 by indices, not POSITION) + 0 (strip of 2) + 5 (strip of 7) + 3 (fan of 5) + 2 (default
  // mode, POSITION) + 0 + 0 (lines, points) + 3 + 3 (a float or negative mode means triangles) + 0 + 0 + 0
  // (missing, negative, out-of-range counts) + 3 (negative indices fall back to POSITION) + 0.
  EXPECT_EQ(inspection.counts->triangles, 22u);
}

// The accessor count is 2^63 + 2, and a strip gives two fewer. That count is beyond the signed
// 64-bit range, so it also has to be read as an unsigned number and not taken for a negative one.
TEST_F(GlbInspectionTest, TriangleCountStopsAtItsLargestValueInsteadOfWrapping) {
  // Two strips of 2^63 triangles each: their sum is 2^64, which wrapped round to 0.
  const std::string document = R"({"asset":{"version":"2.0"},"scenes":[{}],
      "accessors":[{"count":9223372036854775810}],
      "meshes":[{"primitives":[{"mode":5,"indices":0},{"mode":5,"indices":0}]}]})";
  const auto inspection = inspect(glb({json_chunk(document)}));
  ASSERT_TRUE(inspection.counts.has_value());
  EXPECT_EQ(inspection.counts->triangles, UINT64_MAX);
}

// Each threshold belongs to the range below it: exactly 80 MiB gives no warning and exactly 150
// MiB still gives the milder one. Above 150 MiB the stronger warning replaces the milder instead
// of joining it. The steps above a threshold are 4 bytes so that the binary chunk's length stays
// aligned.
TEST_F(GlbInspectionTest, SizeFindings) {
  const struct {
    const char* description;
    uint64_t bytes;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
  } cases[] = {
      {"exactly 80 MiB", kRecommendedModelBytes, {}, {}},
      {"above 80 MiB", kRecommendedModelBytes + 4, {"File is above the recommended 80 MiB range"}, {}},
      {"exactly 150 MiB", kConfirmModelBytes, {"File is above the recommended 80 MiB range"}, {}},
      {"above 150 MiB",
       kConfirmModelBytes + 4,
       {"File is above 150 MiB and requires explicit confirmation"},
       {}},
      {"exactly 200 MiB",
       kMaxCustomModelBytes,
       {"File is above 150 MiB and requires explicit confirmation"},
       {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    // A real file of that size: the JSON chunk, then a binary chunk filling the rest (sparse on disk).
    const std::string head = glb({json_chunk(minimal_document())});
    // What is left after the JSON part and the binary chunk's own 8-byte header, so that the chunk
    // ends exactly where the file does.
    const uint64_t bin_length = row.bytes - head.size() - 8;
    std::string file = head;
    testing::append_u32(file, static_cast<uint32_t>(bin_length));
    testing::append_u32(file, testing::kBinChunk);
    // Bytes 8 to 11 of the header hold the total length. `glb` wrote the length of the small head
    // there; left as it is, the inspection would report a length mismatch.
    file.replace(8, 4, [&] {
      std::string length;
      testing::append_u32(length, static_cast<uint32_t>(row.bytes));
      return length;
    }());
    const auto path = dir_.path() / "large.glb";
    testing::write_file(path, file);
    // Growing the file after the write fills the rest with zeros, which become the data of the
    // binary chunk.
    std::filesystem::resize_file(path, row.bytes);
    const auto inspection = inspect_glb(path).value();
    EXPECT_EQ(inspection.warnings, row.warnings);
    EXPECT_EQ(inspection.errors, row.errors);
    // A warning alone changes the classification, but the file is not refused: the error list
    // stays empty.
    EXPECT_EQ(inspection.classification,
              row.warnings.empty() ? Classification::Ready : Classification::Warning);
  }
}

TEST_F(GlbInspectionTest, FileAboveTheLimitIsNeverParsed) {
  // A correct header, then a misaligned chunk: were the chunks walked, an alignment error would appear.
  std::string head;
  testing::append_u32(head, 0x46546C67);
  testing::append_u32(head, 2);
  // The declared length matches the real one, so the import limit is the only thing wrong with the
  // header.
  testing::append_u32(head, static_cast<uint32_t>(kMaxCustomModelBytes + 1));
  testing::append_u32(head, 5);
  testing::append_u32(head, testing::kJsonChunk);
  const auto path = dir_.path() / "huge.glb";
  testing::write_file(path, head);
  std::filesystem::resize_file(path, kMaxCustomModelBytes + 1);
  const auto inspection = inspect_glb(path).value();
  EXPECT_EQ(inspection.errors, std::vector<std::string>{"File exceeds the 209715200 byte import limit"});
  EXPECT_EQ(inspection.classification, Classification::Invalid);
  EXPECT_FALSE(inspection.counts.has_value());
}

TEST_F(GlbInspectionTest, OversizedJsonChunkIsNotRead) {
  // Four bytes over the limit keeps the chunk aligned. Spaces alone are not a JSON document, so an
  // attempt to parse them would give a different message.
  const std::string file = glb({{testing::kJsonChunk, std::string(kMaxGlbJsonChunkBytes + 4, ' ')}});
  const auto inspection = inspect(file);
  EXPECT_EQ(inspection.errors, std::vector<std::string>{"GLB JSON chunk is too large"});
}

// A chunk of a million tiny values fits the 32 MiB limit but cost gigabytes as a document: counted first.
TEST_F(GlbInspectionTest, AJsonChunkOfTooManyValuesIsRefusedBeforeItIsBuilt) {
  // One zero and a million more make 1000001 values in about 2 MB of text, so the count is
  // exceeded long before the size limit.
  std::string values = "[0";
  for (int i = 0; i < 1000000; ++i) values += ",0";
  values += "]";
  const std::string document =
      R"({"asset":{"version":"2.0"},"scenes":[{}],"meshes":[{}],"extras":)" + values + "}";
  // The count fails with this one message; no findings about the document follow it.
  EXPECT_EQ(inspect(glb({json_chunk(document)})).errors,
            std::vector<std::string>{"GLB JSON chunk has more than 1000000 values"});
  // A document just under the count is read as usual.
  const std::string fewer = R"({"asset":{"version":"2.0"},"scenes":[{}],"meshes":[{}],"extras":)" +
                            values.substr(0, values.size() - 101) + "]}";
  // Dropping 101 characters removes the closing bracket and fifty ",0" pairs. That leaves 999951
  // zeros, with room for the few other values of the document.
  EXPECT_EQ(inspect(glb({json_chunk(fewer)})).classification, Classification::Ready);
}

// Read system calls this process has made so far.
uint64_t reads_so_far() {
  std::ifstream io("/proc/self/io");
  std::string field;
  uint64_t value = 0;
  while (io >> field >> value) {
    if (field == "syscr:") return value;
  }
  return 0;
}

// Tens of thousands of empty chunks before the JSON: read through one buffer, not a system call each.
TEST_F(GlbInspectionTest, ManySmallChunksAreReadThroughABuffer) {
  // Each empty chunk is just an 8-byte header, 400000 bytes in all. Through a buffer of 64 KiB
  // that is about seven reads, against 50000 or more at one read per header; the bound of 100 lies
  // well between.
  std::vector<testing::GlbChunk> chunks(50000, testing::bin_chunk(0));
  chunks.push_back(json_chunk(minimal_document()));
  chunks.push_back(bin_chunk(36));
  const auto path = dir_.path() / "chunky.glb";
  testing::write_file(path, glb(chunks));
  // Taken after the file is written, so that the difference covers the inspection and little else.
  const uint64_t before = reads_so_far();
  const auto inspection = inspect_glb(path);
  const uint64_t reads = reads_so_far() - before;
  ASSERT_TRUE(inspection.has_value());
  EXPECT_EQ(inspection->classification, Classification::Ready);
  EXPECT_EQ(inspection->counts->triangles, 1u);
  EXPECT_LT(reads, 100u);
}

// Chunks that straddle the reader's buffer, and skips longer than it, land where they should.
TEST_F(GlbInspectionTest, ChunksAcrossBufferEdgesAreReadWhole) {
  // The first chunk's data starts at byte 20, so 65536 - 20 makes it end exactly on the edge of a
  // 64 KiB buffer, and the next value ends 8 bytes past it. The last two are longer than one
  // buffer. The sizes are multiples of four, so alignment plays no part; a skip that landed wrong
  // would take other bytes for a chunk header.
  for (size_t before : {65536u - 20u, 65536u - 12u, 65536u + 4u, 3u * 65536u}) {
    SCOPED_TRACE(before);
    const std::string file =
        glb({bin_chunk(before), bin_chunk(4), json_chunk(minimal_document()), bin_chunk(36)});
    EXPECT_EQ(inspect(file).classification, Classification::Ready);
  }
}

TEST_F(GlbInspectionTest, PathsThatAreNotFiles) {
  EXPECT_EQ(inspect_glb(dir_.path()).error(), "Selected path is not a file");
  // A pipe would block the reader and a device never end; neither is read.
  ASSERT_EQ(::mkfifo((dir_.path() / "pipe.glb").c_str(), 0600), 0);
  EXPECT_EQ(inspect_glb(dir_.path() / "pipe.glb").error(), "Selected path is not a file");
  // The link itself is no obstacle: it is the device behind it that is refused, so the type
  // checked is that of the target.
  std::filesystem::create_symlink("/dev/zero", dir_.path() / "zero.glb");
  EXPECT_EQ(inspect_glb(dir_.path() / "zero.glb").error(), "Selected path is not a file");
  // A missing path gives the system's own message, which sets it apart from a path that exists but
  // is not a regular file.
  EXPECT_EQ(inspect_glb(dir_.path() / "missing.glb").error(),
            std::make_error_code(std::errc::no_such_file_or_directory).message());
  // A link is followed to its target.
  testing::write_file(dir_.path() / "target.glb", glb({json_chunk(minimal_document())}));
  std::filesystem::create_symlink(dir_.path() / "target.glb", dir_.path() / "link.glb");
  EXPECT_EQ(inspect_glb(dir_.path() / "link.glb").value().classification, Classification::Ready);
}

}  // namespace
}  // namespace lumora::custom_figures
