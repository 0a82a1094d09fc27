/*
 * Collects sheets by file name and then writes them as PNG files, sharing the work among threads.
 * A baker's `fill` adds the pictures first; bake() then turns each entry into one or three jobs,
 * which the workers take from a common list. Jobs only point at the sheets, so the portfolio must
 * outlive them. A failed job's exception comes back through its worker's future to runBaker, which
 * prints it and returns 1.
 */
#include "art/toolkit/portfolio.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

namespace tufflo::art {

namespace {

struct Job {
    const Sheet* sheet;
    int scale;
    std::filesystem::path file;

    int pixels() const { return sheet->area() * scale * scale; }
};

void run(const Job& job) {
    try {
        writePng(job.sheet->render(job.scale), job.file);
    } catch (const std::exception& error) {
        throw std::runtime_error(job.file.string() + ": " + error.what());
    }
}

void runOnAllCores(std::vector<Job> jobs) {
    // The largest go first, so that no core is left alone with one at the end.
    std::ranges::sort(jobs, std::greater(), &Job::pixels);
    // Each worker takes its index by raising this counter, so no job runs twice; an index past the
    // end stops the worker.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) run(jobs[i]);
        });
    }
    // get() throws again what stopped a worker. The futures then wait in their destructors for the
    // other threads, which still use `jobs` and `next`.
    for (auto& worker : workers) worker.get();
}

}  // namespace

// The first call fixes the size and resolutions; later calls for the same name get that sheet
// whatever they pass. A deque keeps earlier references valid as it grows.
Sheet& Portfolio::sheet(const std::string& file, int width, int height, Resolutions resolutions) {
    const auto known = std::ranges::find(entries_, file, &Entry::file);
    if (known != entries_.end()) return known->sheet;
    entries_.push_back({file, resolutions, Sheet(width, height)});
    return entries_.back().sheet;
}

void Portfolio::picture(const std::string& file, int width, int height, Drawing drawing,
                        Resolutions resolutions) {
    sheet(file, width, height, resolutions).draw(Box{0, 0, 1.0 * width, 1.0 * height}, std::move(drawing));
}

void Portfolio::document(const std::string& file, std::string_view text) const {
    // The flush comes before the test, so that an error in writing buffered text is noticed too.
    if (!(std::ofstream(prepare(file)) << text << std::flush))
        throw std::runtime_error("cannot write " + file);
}

void Portfolio::bake() const {
    std::vector<Job> jobs;
    for (const auto& [file, resolutions, sheet] : entries_) {
        const std::filesystem::path plain = prepare(file);
        jobs.push_back({&sheet, 1, plain});
        if (resolutions == Resolutions::plainOnly) continue;
        for (const int scale : {2, 4}) {
            const std::string name = plain.stem().string() + "@" + std::to_string(scale) + "x.png";
            jobs.push_back({&sheet, scale, plain.parent_path() / name});
        }
    }
    runOnAllCores(std::move(jobs));
}

std::filesystem::path Portfolio::prepare(const std::string& file) const {
    std::filesystem::path path = folder_ / file;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

int runBaker(int argc, char** argv, const std::function<void(Portfolio&)>& fill) {
    try {
        if (argc < 2) throw std::invalid_argument("name the folder to bake into");
        Portfolio portfolio(argv[1]);
        fill(portfolio);
        portfolio.bake();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

}  // namespace tufflo::art
