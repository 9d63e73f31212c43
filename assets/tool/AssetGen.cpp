// Generates the sample asset tree: copies the hand-written sources and makes the images, sprite sheets, sounds
// and fonts that the manifests list. Sheets that name the same texture share it: their frames are packed into it
// together and each plist lists its own. Outputs whose recipe has not changed since the last run are kept.
//
//   lm-assetgen --manifests DIR --src DIR --out DIR --state FILE --label-font TTF --font-dir DIR [--jobs N]

#include "BuildState.h"
#include "Canvas.h"
#include "Manifest.h"
#include "SheetPacker.h"
#include "SoundMaker.h"

#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Bump a kind's version when its output changes for the same manifest line.
constexpr const char* kImageVersion = "image-2";
constexpr const char* kSheetVersion = "sheet-2";
// Copies and fonts have no version string: their recipes rest on the size and time of the source
// file instead.
constexpr const char* kSoundVersion = "sound-1";

// The paths and the label font are all required; only `jobs` has a default, so parseOptions
// rejects a command line that leaves out one of the others.
struct Options {
    std::string manifests, src, out, state, labelFont, fontDir;
    int jobs = 4;
};

// One unit of work for a worker thread. Its outputs are made together and recorded together, so if
// one of them is out of date the whole job runs again. The closures in `run` hold pointers or
// references into main's `assets`, which must therefore outlive the jobs and keep its elements in
// place.
struct Job {
    std::vector<std::string> outputs; // relative to the asset root
    // Hash of a text that lists what the outputs depend on. The state file stores the same value
    // under each output of the job.
    uint64_t recipe = 0;
    // Gets the calling worker's own font, and sets the message when it returns false.
    std::function<bool(LabelFont&, std::string&)> run;
};

// Feeds the recipes, so a changed colour changes the hash. An opaque orange of 255, 128, 0 gives
// "ff8000ff".
std::string colorText(const Color& c) {
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

// Stands for a file's content in a recipe without reading it, so a file that is merely touched is
// copied again. The error-code overloads do not throw: a file that cannot be examined still gives
// some text.
std::string fileStamp(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    auto time = fs::last_write_time(file, ec).time_since_epoch().count();
    return std::to_string(size) + ":" + std::to_string(time);
}

// The temporary file lies in the target's own folder, so the final rename stays within one file
// system. The thread id in the name keeps workers from writing to the same temporary file.
std::string tempBeside(const fs::path& target) {
    return target.string() + ".tmp" + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

// Last step of writeImage, writeText and copyFile: the target gets its new content only once the
// temporary file is complete. When the rename fails, the temporary file is removed and the old
// target stays.
bool renameInto(const std::string& tmp, const fs::path& target, std::string& error) {
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        error = target.string() + ": cannot write";
        return false;
    }
    return true;
}

bool writeImage(const Canvas& canvas, const fs::path& target, std::string& error) {
    // Taken from the target, because the temporary name ends in ".tmp" and a number. Any extension
    // other than .jpg and .jpeg is written as PNG.
    std::string ext = target.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    std::string tmp = tempBeside(target);
    int ok;
    if (ext == ".jpg" || ext == ".jpeg") {
        // No alpha in JPEG: the shape sits on white.
        std::vector<uint8_t> rgb(static_cast<size_t>(canvas.width) * canvas.height * 3);
        for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
            const uint8_t* p = &canvas.pixels[i * 4];
            // Each channel is mixed with white by alpha: a value of 200 at alpha 128 gives (200 *
            // 128 + 255 * 127) / 255 = 227. Alpha 0 gives pure white and alpha 255 keeps the
            // colour.
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + c] = static_cast<uint8_t>((p[c] * p[3] + 255 * (255 - p[3])) / 255);
        }
        ok = stbi_write_jpg(tmp.c_str(), canvas.width, canvas.height, 3, rgb.data(), 90);
    } else {
        // The last argument is the length of a row in bytes, four for each pixel.
        ok = stbi_write_png(tmp.c_str(), canvas.width, canvas.height, 4, canvas.pixels.data(), canvas.width * 4);
    }
    if (!ok) {
        error = target.string() + ": cannot encode image";
        return false;
    }
    return renameInto(tmp, target, error);
}

bool writeText(const std::string& text, const fs::path& target, std::string& error) {
    std::string tmp = tempBeside(target);
    {
        // Binary mode keeps the line ends as they are in `text`. The inner block ends before the
        // rename, so the stream is closed by then.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            error = target.string() + ": cannot write";
            return false;
        }
    }
    return renameInto(tmp, target, error);
}

bool copyFile(const fs::path& from, const fs::path& target, std::string& error) {
    std::string tmp = tempBeside(target);
    std::error_code ec;
    // A temporary file of the same name left by an interrupted run is overwritten instead of
    // stopping the copy.
    fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = from.string() + ": cannot copy: " + ec.message();
        return false;
    }
    return renameInto(tmp, target, error);
}

// Searches the folder and its subfolders for an exact file name and returns the first hit, so with
// several files of that name the directory order decides. The path is empty when nothing matches
// or the folder cannot be read.
fs::path findFont(const std::string& fontDir, const std::string& name) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(fontDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().filename() == name) return it->path();
    return {};
}

bool parseOptions(int argc, char** argv, Options& o) {
    // Maps each option to the field it fills. A new required text option needs an entry here and a
    // test in the final condition.
    std::map<std::string, std::string*> text = {
        {"--manifests", &o.manifests},  {"--src", &o.src},         {"--out", &o.out}, {"--state", &o.state},
        {"--label-font", &o.labelFont}, {"--font-dir", &o.fontDir}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Every option takes a value, so a last argument with nothing after it is an error,
        // whatever it is.
        if (i + 1 >= argc) return false;
        if (arg == "--jobs") {
            // Text that is not a number reads as 0 and is raised to 1, so at least one worker can
            // run.
            o.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (text.count(arg)) {
            *text[arg] = argv[++i];
        } else {
            return false;
        }
    }
    return !o.manifests.empty() && !o.src.empty() && !o.out.empty() && !o.state.empty() && !o.labelFont.empty() &&
           !o.fontDir.empty();
}

// Builds the job of the sheets packed into one texture (one sheet, or several naming the same TEXTURE): the
// texture holds the frames of all of them, each plist lists its own.
Job makeSheetJob(const std::vector<const Asset*>& sheets, const Options& o) {
    Job job;
    fs::path root = o.out;
    const std::string& texturePath = sheets.front()->texturePath;
    std::string recipe = std::string(kSheetVersion) + "|" + texturePath;
    std::vector<std::string> relatives;
    for (const Asset* a : sheets) {
        job.outputs.push_back(a->path);
        // With a shared texture the recipe also says which plist each frame belongs to. Moving a
        // frame from one sheet to another then changes the hash even if the list of frames stays
        // the same.
        if (sheets.size() > 1) recipe += "|@" + a->path;
        for (const Frame& f : a->frames)
            recipe += "|" + f.name + ":" + std::to_string(f.width) + "x" + std::to_string(f.height) + ":" +
                      colorText(f.color) + ":" + f.label;
        // The texture's path as seen from the plist's folder: for "ui/menu.plist" and
        // "textures/menu.png" it is "../textures/menu.png". This works on the text alone, so
        // neither file has to exist yet.
        relatives.push_back(fs::path(texturePath).lexically_relative(fs::path(a->path).parent_path()).string());
    }
    job.outputs.push_back(texturePath);
    job.recipe = BuildState::hash(recipe);
    // `frames`, `relatives` and `sheets` share one order, and the index passed to sheetPlist
    // selects the sheet whose frames are listed.
    job.run = [sheets, root, relatives](LabelFont& font, std::string& error) {
        std::vector<const std::vector<Frame>*> frames;
        for (const Asset* a : sheets)
            frames.push_back(&a->frames);
        PackedSheet sheet;
        if (!packSheets(frames, sheet)) {
            error = sheets.front()->origin + ": frames do not fit in a 4096 x 4096 texture";
            return false;
        }
        // The texture is written first, then the plists. If a later write fails, main records none
        // of the outputs, and the next run makes them all again.
        if (!writeImage(renderSheet(sheet, font), root / sheets.front()->texturePath, error)) return false;
        for (size_t i = 0; i < sheets.size(); ++i)
            if (!writeText(sheetPlist(sheet, relatives[i], static_cast<int>(i)), root / sheets[i]->path, error))
                return false;
        return true;
    };
    return job;
}

// Builds the job of one manifest asset other than a sheet.
Job makeJob(const Asset& a, const Options& o, const std::string& scratch) {
    Job job;
    fs::path root = o.out;
    std::string recipe;
    switch (a.kind) {
    case Asset::Kind::Image:
        job.outputs = {a.path};
        // The recipe of a 64 x 32 image labelled at the bottom reads
        // "image-2|64x32|ff8000ff|bottom|Play". The path is not in it, because the state is
        // already keyed by output path.
        recipe = std::string(kImageVersion) + "|" + std::to_string(a.width) + "x" + std::to_string(a.height) + "|" +
                 colorText(a.color) + "|" + (a.labelAtBottom ? "bottom|" : "") + a.label;
        // `a` is captured by reference here and in the other cases: it is an element of main's
        // `assets`, which stays unchanged until the workers have been joined.
        job.run = [&a, root](LabelFont& font, std::string& error) {
            return writeImage(drawLabelledShape(a.width, a.height, a.color, a.label, font, a.labelAtBottom),
                              root / a.path, error);
        };
        break;
    case Asset::Kind::Sheet:
        break; // made by makeSheetJob
    case Asset::Kind::Voice:
        job.outputs = {a.path};
        recipe = std::string(kSoundVersion) + "|voice|" + a.path + "|" + a.words;
        job.run = [&a, root, scratch](LabelFont&, std::string& error) {
            return makeVoice(a, (root / a.path).string(), scratch, error);
        };
        break;
    case Asset::Kind::Tone:
        job.outputs = {a.path};
        recipe = std::string(kSoundVersion) + "|tone|" + std::to_string(a.hertz) + "|" + std::to_string(a.millis);
        job.run = [&a, root, scratch](LabelFont&, std::string& error) {
            return makeTone(a, (root / a.path).string(), scratch, error);
        };
        break;
    case Asset::Kind::Font: {
        job.outputs = {a.path};
        // The font is looked up while the job is built, because its path and stamp belong in the
        // recipe: a font that has moved or changed is copied again.
        fs::path source = findFont(o.fontDir, fs::path(a.path).filename().string());
        recipe = "font|" + source.string() + "|" + (source.empty() ? "" : fileStamp(source));
        job.run = [&a, root, source, fontDir = o.fontDir](LabelFont&, std::string& error) {
            // A font that was not found fails here and not in makeJob, so the other assets are
            // still made. A failed job is never recorded, so each run tries it again.
            if (source.empty()) {
                error = a.origin + ": no font named " + fs::path(a.path).filename().string() + " under " + fontDir;
                return false;
            }
            return copyFile(source, root / a.path, error);
        };
        break;
    }
    }
    job.recipe = BuildState::hash(recipe);
    return job;
}

} // namespace

// Turns the sources and manifest lines into jobs, drops the jobs that are up to date, deletes
// stale outputs, runs the rest on worker threads and saves the state. No asset is written or
// deleted until every output has been claimed, so a clash between two sources stops the run early.
// Returns 2 for a bad command line, 1 for any failure and 0 otherwise.
int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: lm-assetgen --manifests DIR --src DIR --out DIR --state FILE "
                             "--label-font TTF --font-dir DIR [--jobs N]\n");
        return 2;
    }
    // Filled once by readManifests and not changed afterwards, since the jobs and
    // `sheetsByTexture` point into it.
    std::vector<Asset> assets;
    std::string error;
    if (!readManifests(o.manifests, assets, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::string scratch = (fs::path(o.state).parent_path() / "assetgen-scratch").string();
    std::error_code ec;
    fs::create_directories(scratch, ec);
    fs::create_directories(o.out, ec);

    std::vector<Job> jobs;
    std::map<std::string, std::string> claimed; // output -> origin
    auto claimOutput = [&](const std::string& output, const std::string& origin) {
        // emplace keeps the first claim, so the message can name both sides, as in "ui.txt:7:
        // a.png is also made by ui.txt:3".
        auto [it, fresh] = claimed.emplace(output, origin);
        if (!fresh) error = origin + ": " + output + " is also made by " + it->second;
        return fresh;
    };
    auto claim = [&](const Job& job, const std::string& origin) {
        for (const std::string& output : job.outputs)
            if (!claimOutput(output, origin)) return false;
        return true;
    };
    // Hand-written sources are copied as they are.
    for (auto it = fs::recursive_directory_iterator(o.src, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        fs::path source = it->path();
        std::string relative = source.lexically_relative(o.src).string();
        Job job;
        job.outputs = {relative};
        // The prefix sets copies apart from generated outputs, so a path that changes from one to
        // the other is made again.
        job.recipe = BuildState::hash("copy|" + fileStamp(source));
        job.run = [source, target = fs::path(o.out) / relative](LabelFont&, std::string& err) {
            return copyFile(source, target, err);
        };
        if (!claim(job, source.string())) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        jobs.push_back(std::move(job));
    }
    // Grouped before any sheet job is built, so the first sheet of a texture already knows the
    // others, even those from later manifests.
    std::map<std::string, std::vector<const Asset*>> sheetsByTexture;
    for (const Asset& a : assets)
        if (a.kind == Asset::Kind::Sheet) sheetsByTexture[a.texturePath].push_back(&a);
    for (const Asset& a : assets) {
        Job job;
        bool claimedAll = true;
        if (a.kind == Asset::Kind::Sheet) {
            const std::vector<const Asset*>& sheets = sheetsByTexture[a.texturePath];
            if (sheets.front() != &a) continue; // packed with the first sheet of its texture
            job = makeSheetJob(sheets, o);
            // Claimed one by one instead of through `claim`, so that a clash names the manifest
            // line of the sheet concerned. After the first failure nothing more is claimed, which
            // keeps that message in `error`.
            for (const Asset* sheet : sheets)
                claimedAll = claimedAll && claimOutput(sheet->path, sheet->origin);
            claimedAll = claimedAll && claimOutput(a.texturePath, a.origin);
        } else {
            job = makeJob(a, o, scratch);
            claimedAll = claim(job, a.origin);
        }
        if (!claimedAll) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        jobs.push_back(std::move(job));
    }

    BuildState state;
    state.load(o.state);
    std::vector<Job*> pending;
    // A job is skipped only if each of its outputs is recorded with the same recipe and still
    // exists. Deleting one plist therefore remakes its texture and the other plists packed with
    // it.
    for (Job& job : jobs) {
        bool current = true;
        for (const std::string& output : job.outputs)
            current = current && state.matches(output, job.recipe) && fs::exists(fs::path(o.out) / output);
        if (current) continue;
        for (const std::string& output : job.outputs) {
            // Forgotten before the job runs: if the job fails, the old file may still be there,
            // but the next run will not take it for current.
            state.erase(output);
            fs::create_directories((fs::path(o.out) / output).parent_path(), ec);
        }
        pending.push_back(&job);
    }

    // Outputs of an earlier run that no source makes any more.
    int removed = 0;
    // Collected first, because erasing from the state while looping over its entries would
    // invalidate the iterator.
    std::vector<std::string> stale;
    for (const auto& entry : state.entries())
        if (!claimed.count(entry.first)) stale.push_back(entry.first);
    for (const std::string& output : stale) {
        // These paths come from the state file. One that is absolute or climbs out with ".." is
        // only dropped from the state, and a file that is already gone is not counted.
        if (isSafeRelativePath(output) && fs::remove(fs::path(o.out) / output, ec)) ++removed;
        state.erase(output);
    }

    std::atomic<size_t> next{0};
    // Guards `state` and `failures`, which all workers write to.
    std::mutex lock;
    std::vector<std::string> failures;
    auto worker = [&]() {
        std::string fontError;
        // Each worker opens its own font, because a FreeType face holds the current size and glyph
        // and cannot be shared by threads that draw at the same time.
        std::unique_ptr<LabelFont> font = LabelFont::open(o.labelFont, fontError);
        // The atomic counter gives each index to one worker. With 3 jobs pending, 0 to 2 are run,
        // and a worker that draws 3 or more stops.
        for (size_t i; (i = next++) < pending.size();) {
            Job& job = *pending[i];
            std::string jobError = fontError;
            // Without a font every job this worker takes fails with the font's message, even one
            // that draws no label.
            bool ok = font && job.run(*font, jobError);
            // Locked only after the job has run, so the work itself goes on in parallel.
            std::lock_guard<std::mutex> guard(lock);
            if (ok) {
                for (const std::string& output : job.outputs)
                    state.set(output, job.recipe);
            } else {
                failures.push_back(jobError);
            }
        }
    };
    std::vector<std::thread> threads;
    // No more threads than jobs: with nothing pending, none is started.
    int count = std::min<int>(o.jobs, static_cast<int>(pending.size()));
    for (int i = 0; i < count; ++i)
        threads.emplace_back(worker);
    for (std::thread& t : threads)
        t.join();

    // Saved after the joins, when no worker touches the state any more, and also after failures,
    // so that finished jobs are not repeated.
    if (!state.save(o.state)) failures.push_back(o.state + ": cannot write");
    for (const std::string& failure : failures)
        std::fprintf(stderr, "%s\n", failure.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assets: %zu made, %zu up to date, %d removed, %zu failed in %.2f s\n",
                pending.size() - failures.size(), jobs.size() - pending.size(), removed, failures.size(), seconds);
    return failures.empty() ? 0 : 1;
}
