// A libFuzzer target: the readers of downloaded files may throw a ContentError, and do nothing else that is unsound.

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/content/bundle_file.h"
#include "engine/content/catalog.h"
#include "engine/content/mesh_packing.h"
#include "platform/files.h"

namespace doors {
namespace {

// Aborts on a mesh that was accepted but points outside its own arrays, because libFuzzer records
// an abort as a crash.
void CheckDrawable(const Bundle& bundle) {
    for (const auto& [id, packed] : bundle.meshes) {
        const MeshRef mesh = WithGeometry(packed);
        for (uint32_t index : mesh->indices)
            if (index >= mesh->vertices.size()) std::abort();
        // Added in 64 bits: in 32, 4294967295 + 2 would wrap to 1 and pass.
        for (const Mesh::Section& section : mesh->sections)
            if (uint64_t{section.firstIndex} + section.indexCount > mesh->indices.size()) std::abort();
    }
}

// Swallows a ContentError only. Another exception leaves the fuzz target and ends the run as a
// crash.
void MayRefuse(auto read) {
    try {
        read();
    } catch (const ContentError&) {
    }
}

Bundle SeedBundle() {
    const auto picture = std::make_shared<Picture>(Picture{"wood", 1, 1, {1, 2, 3}});
    // One triangle that CheckDrawable accepts: indices up to 2 over three vertices, and a section
    // of 0 + 3 out of three indices.
    const Mesh mesh{.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}, .sections = {{0, 3, picture}}};
    return {.meshes = {{"m", std::make_shared<Mesh>(mesh)}},
            .pictures = {{"p", picture}},
            .sounds = {{"s", std::make_shared<Sound>(Sound{"knock", 1, {4, 5}})}},
            .phrases = {{"t", std::make_shared<Phrase>(Phrase{{{"en", "Door"}}})}},
            .trees = {{"Room", Tree::Of(Data{{"name", "Room"}, {"position", {0.5, 1, 2}}})}},
            .addresses = {"Room"}};
}

}  // namespace

// Seeds the corpus, which is the first argument, with one sound input for each reader.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // Without a corpus folder there is nowhere to put seeds, and fuzzing starts without them.
    if (*count < 2 || !std::filesystem::is_directory((*arguments)[1])) return 0;
    const std::filesystem::path corpus = (*arguments)[1];
    WriteFileAtomically(corpus / "seed.cbor", EncodeBundleDocument(SeedBundle()));
    WriteFileAtomically(corpus / "seed.bundle", EncodeBundle(SeedBundle()));
    WriteCatalog(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The same bytes go to each reader. Each has its own MayRefuse, so a refusal by one does not
    // keep the next from running.
    const std::span bytes(data, size);
    MayRefuse([&] { Catalog::Parse(bytes); });
    MayRefuse([&] { CheckDrawable(DecodeBundle(bytes)); });
    MayRefuse([&] { CheckDrawable(DecodeBundleDocument(bytes)); });
    return 0;
}

}  // namespace doors
