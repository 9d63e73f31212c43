// LMValue::load of a 500-value file against a bare tinyxml2 parse of the same bytes, and LMValue::get.
#include "engine/platform/FileUtils.h"
#include "framework/resource/LMValue.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using lorimat::LMValue;

// A value file like the lessons' ones: 500 values of every type under one namespace.
std::string makeValueFile() {
    // Each template is formatted with i twice, first for the name and then for the value; the bool
    // one uses only the first. The "\\n" in the string sample reaches the file as a backslash and
    // an n, not as a line break.
    static const char* const samples[] = {
        "<point name='pos_%d'>%d,300</point>",
        "<float name='time_%d'>0.%d</float>",
        "<int name='z_%d'>%d</int>",
        "<string name='text_%d'>word %d\\nnext line</string>",
        "<bool name='flag_%d'>true</bool>",
        "<size name='size_%d'>%d,64</size>",
        "<rect name='rect_%d'>0,0,%d,20</rect>",
        "<pointArray name='path_%d'><p>%d,1</p><p>2,3</p><p>4,5</p></pointArray>",
        "<intArray name='list_%d'><i>%d</i><i>2</i><i>3</i></intArray>",
        "<floatArray name='scales_%d'><f>%d.5</f><f>0.8</f></floatArray>",
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root namespace=\"Bench_pos\">\n<Value>\n";
    char line[160];
    for (int i = 0; i < 500; ++i) {
        // The types take turns: i = 250 picks sample 0 and gives "<point
        // name='pos_250'>250,300</point>".
        std::snprintf(line, sizeof line, samples[i % 10], i, i);
        xml += "    ";
        xml += line;
        xml += '\n';
    }
    xml += "</Value>\n</root>\n";
    return xml;
}

struct BenchFiles {
    std::string xml = makeValueFile();
    std::string root;
    BenchFiles() {
        root = (std::filesystem::temp_directory_path() / "lmvaluebench").string() + "/";
        std::filesystem::create_directories(root + "config-android");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can load it.
        std::ofstream(root + "config-android/bench.xml", std::ios::binary) << xml;
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths({"config-android/"});
        LMValue::init();
    }
    ~BenchFiles() { std::filesystem::remove_all(root); }
};

// Built on the first call and shared by the benchmarks after that; its destructor removes the
// folder when the program exits.
BenchFiles& files() {
    static BenchFiles instance;
    return instance;
}

void BM_TinyXmlBareParse(benchmark::State& state) {
    const std::string& xml = files().xml;
    for (auto _ : state) {
        // Declared inside the loop, so building and freeing the tree are timed along with the
        // parse.
        tinyxml2::XMLDocument document;
        document.Parse(xml.data(), xml.size());
        benchmark::DoNotOptimize(document.RootElement());
    }
}
BENCHMARK(BM_TinyXmlBareParse);

void BM_LMValueLoad500(benchmark::State& state) {
    files();
    LMValue* values = LMValue::getInstance();
    for (auto _ : state) {
        values->load("bench.xml");
        state.PauseTiming();
        // Runs with the timer stopped, so the figure leaves out the cost of dropping the values.
        values->destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LMValueLoad500);

void BM_LMValueGet(benchmark::State& state) {
    files();
    LMValue* values = LMValue::getInstance();
    values->destroy();
    values->load("bench.xml");
    // A key is the root's namespace, a dot and the name. The number's last digit must fit the
    // type: list_498 exists because 498 % 10 = 8 selects the intArray sample.
    const std::string keys[] = {"Bench_pos.pos_250", "Bench_pos.time_1", "Bench_pos.list_498", "Bench_pos.z_42"};
    size_t i = 0;
    for (auto _ : state) {
        // The mask cycles through the four keys without a division (i = 5 gives key 1), so it must
        // change if the number of keys does.
        benchmark::DoNotOptimize(LMValue::get(keys[i++ & 3]));
    }
}
BENCHMARK(BM_LMValueGet);

} // namespace
