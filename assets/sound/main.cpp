// Bakes every sound of the catalogue into the asset folder. usage: bake-sound ASSET_FOLDER

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

#include "sound/catalogue.h"
#include "sound/mp3.h"

namespace tufflo::sound {
namespace {

void write(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // One check covers a file that did not open, a short write and a failed flush, since the
    // stream stays failed. Left to the destructor, a failed flush would go unnoticed.
    if (!file.flush()) throw std::runtime_error("cannot write the file");
}

void bake(const SoundFile& file, const std::filesystem::path& assetFolder) {
    try {
        write(assetFolder / file.path, encodeMp3(file.record()));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.path + ": " + error.what());
    }
}

void bakeAll(const std::filesystem::path& assetFolder) {
    const std::vector<SoundFile> files = catalogue();
    // Hands out each index once. `record` therefore runs on several threads at a time and must not
    // change shared state unguarded.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < files.size(); index = next++)
            bake(files[index], assetFolder);
    };

    // `hardware_concurrency` may return 0, hence the minimum of one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // `get` rethrows the error that ended a worker. The futures' destructors then wait for the
    // other threads, which still use `files`, `next` and `work`, so `workers` must be declared
    // after them.
    for (auto& worker : workers) worker.get();
}

}  // namespace
}  // namespace tufflo::sound

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw std::invalid_argument("name the asset folder");
        tufflo::sound::bakeAll(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake-sound: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
