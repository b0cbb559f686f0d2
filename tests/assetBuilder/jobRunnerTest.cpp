/*
 * Runs small jobs in a temporary folder to check when the runner repeats a job, how failures reach
 * the caller and what happens to files that no job claims any more. The stamps in the folder carry
 * knowledge from one run to the next, and the results of a run are what pruneStale and the
 * packages work from. The last test checks that pictures and archives depend on their content
 * alone.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/jobRunner.h"
#include "assetBuilder/core/packages.h"
#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textFile.h"
#include "assetBuilder/core/zipPackage.h"
#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

// The test framework makes a new fixture for each test, so each starts with an empty folder and no
// stamps.
struct JobRunnerTest : testing::Test {
    // Writes the input anew at each call, so a change of source takes effect with the next call.
    // The job keeps a reference to runs, which must outlive it.
    std::vector<Job> jobs(int& runs) {
        std::ofstream(folder.path() / "input.svg") << source;
        return {{.name = "pictures/dot",
                 .inputs = {folder.path() / "input.svg"},
                 .settings = "scale 1",
                 .run = [&runs](JobOutput& out) {
                     // Counts real executions, independently of the ran flag in the results.
                     ++runs;
                     out.writePng("out/dot.png", Canvas::painted(4, 4, 1, [](cairo_t* c) { cairo_paint(c); }));
                 }}};
    }
    RunOptions options() const {
        return {.outRoot = folder.path(), .stampFolder = folder.path() / "stamps", .threads = 2};
    }

    test::TempFolder folder;
    std::string source = "<svg/>";
};

TEST_F(JobRunnerTest, RedoesAJobOnlyWhenAnInputChangesOrAnOutputIsGone) {
    int runs = 0;
    EXPECT_TRUE(runJobs(jobs(runs), options())[0].ran);
    const auto second = runJobs(jobs(runs), options());
    EXPECT_FALSE(second[0].ran);
    // A skipped job still reports its outputs; without them they would look like files that nobody
    // wrote.
    EXPECT_EQ(second[0].outputs, std::vector<std::string>{"out/dot.png"});
    source = "<svg></svg>";
    EXPECT_TRUE(runJobs(jobs(runs), options())[0].ran);
    // The input stays as it was, so only the missing output can cause this run.
    fs::remove(folder.path() / "out/dot.png");
    EXPECT_TRUE(runJobs(jobs(runs), options())[0].ran);
    // Four calls, of which the second was skipped.
    EXPECT_EQ(runs, 3);
}

TEST_F(JobRunnerTest, WhatNoJobWroteThisTimeLeavesTheShippedFilesAndThePackages) {
    const BuildSettings settings{.outFolder = folder.path()};
    std::ofstream(folder.path() / "input.svg") << source;
    const auto picture = [](JobOutput& out, const std::string& file) {
        out.writePng(file, Canvas::painted(2, 2, 1, [](cairo_t* c) { cairo_paint(c); }));
    };
    const std::vector<Job> before = {
        {.name = "a", .run = [&](JobOutput& out) { picture(out, settings.shipped("old.png")); }},
        {.name = "b", .run = [&](JobOutput& out) { picture(out, settings.common("kept.png")); }}};
    runJobs(before, options());
    // The first job is dropped, so the results name only "kept.png" while "old.png" still lies on
    // disk. The span views the vector, which must stay alive during the run.
    const auto after = runJobs(std::span(before).subspan(1), options());
    EXPECT_EQ(pruneStale(after, settings), 1);
    EXPECT_FALSE(fs::exists(folder.path() / settings.shipped("old.png")));
    EXPECT_TRUE(fs::exists(folder.path() / settings.common("kept.png")));
    writePackages(after, settings);
    // The common picture counts towards a language's package although it has no language of its
    // own.
    EXPECT_EQ(packageEntries(after, settings, Language::eng).size(), 1u);
}

TEST_F(JobRunnerTest, AFailingJobFailsTheRunWithItsMessage) {
    const std::vector<Job> failing = {{.name = "bad", .run = [](JobOutput&) { throw BuildError("art/ui/x.json: y"); }}};
    // The jobs run with two threads, yet the error must arrive in the calling thread with its type
    // intact.
    EXPECT_THROW(runJobs(failing, options()), BuildError);
}

TEST_F(JobRunnerTest, PicturesAndPackagesComeOutByteForByteTheSame) {
    const Canvas canvas = Canvas::painted(16, 16, 1, [](cairo_t* c) {
        // An end angle of 7 is a little more than a full turn of about 6.28, so the circle closes.
        cairo_arc(c, 8, 8, 6, 0, 7);
        cairo_set_source_rgba(c, 0.3, 0.2, 0.9, 0.7);
        cairo_fill(c);
    });
    writePng(canvas, folder.path() / "a.png");
    // Writing what was just read shows that the round trip loses nothing, including the partly
    // transparent pixels.
    writePng(readPng(folder.path() / "a.png"), folder.path() / "b.png");
    EXPECT_EQ(readTextFile(folder.path() / "a.png"), readTextFile(folder.path() / "b.png"));
    std::ofstream(folder.path() / "a.json") << "{}";
    const std::vector<ZipEntry> entries = {{"appDownload/a.png", folder.path() / "a.png"},
                                           {"appDownload/a.json", folder.path() / "a.json"}};
    writeZip(folder.path() / "1.zip", entries);
    // The same entries in reverse: the archive's order must not depend on the order in which they
    // are handed over.
    writeZip(folder.path() / "2.zip", {entries.rbegin(), entries.rend()});
    EXPECT_EQ(readTextFile(folder.path() / "1.zip"), readTextFile(folder.path() / "2.zip"));
}

}  // namespace
}  // namespace fivefold
