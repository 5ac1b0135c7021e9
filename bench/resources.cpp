// Reading speed of the data files: kadlzo decompression and XML documents
// loaded through the resource cache (read, parse, free).
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KPackedFormat.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Appends whole lines until the text reaches size, so the result can pass size by up to one line.
// x runs 0 to 39 and y goes up every 40 cells, so i = 41 gives x="1" y="1".
std::string sampleText(std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += "<cell x=\"" + std::to_string(i % 40) + "\" y=\"" + std::to_string(i / 40) + "\"/>\n";
    return text;
}

void BM_UnpackContainer(benchmark::State& state) {
    const std::string original = sampleText(static_cast<std::size_t>(state.range(0)));
    // The packed bytes start with a header of kPackedHeaderSize bytes, and unpackBlock is handed
    // only what follows it, so each timed pass does the decompression alone.
    const std::vector<unsigned char> packed = KAD::packBytes(original);
    // Sized to the original text, so the unpacked block fills it exactly.
    std::vector<unsigned char> out(original.size());
    for (auto _ : state) {
        bool ok = KAD::unpackBlock(packed.data() + KAD::kPackedHeaderSize, packed.size() - KAD::kPackedHeaderSize,
                                   out.data(), static_cast<std::int32_t>(out.size()));
        benchmark::DoNotOptimize(ok);
    }
    // Counts the requested size per pass rather than the real text length, which can be slightly
    // larger.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_UnpackContainer)->Arg(64 << 10)->Arg(4 << 20);

void BM_CacheXmlLoadAndCollect(benchmark::State& state) {
    char pattern[] = "/tmp/bench-resources-XXXXXX";
    // mkdtemp rewrites the trailing X's of pattern in place and creates that folder, and root ends
    // with a slash.
    const std::string root = std::string(::mkdtemp(pattern)) + "/";
    const std::string text = "<root>" + sampleText(static_cast<std::size_t>(state.range(0))) + "</root>";
    std::ofstream(root + "level.xml", std::ios::binary) << text;
    KAD::KCResourceCache cache(root, nullptr, nullptr);
    cache.mount("");
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.acquireXml("level.xml"));
        // The use taken by acquireXml is given back through the entry found for the same
        // reference, so collect can free the document and the next pass reads and parses the file
        // again.
        cache.release(cache.find("level.xml")->data);
        cache.collect();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    // Removes the temporary folder and the level file written into it.
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_CacheXmlLoadAndCollect)->Arg(16 << 10)->Arg(1 << 20);

}  // namespace
