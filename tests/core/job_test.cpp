// The stop flag and progress figure of a job, through the cycle.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "core/operations/cycle.hpp"
#include "core/job.hpp"

namespace {

using namespace std::chrono_literals;

// Runs the operation on its own thread and asks it to stop once it has run
// for a moment; the result must come back as cancelled, not completed.
gw::CycleResult stop_while_running(std::string_view operation, const gw::OptionValues& options,
                                   const std::string& input) {
  gw::Job job;
  auto result = std::async(std::launch::async, [&] { return gw::run_cycle(operation, options, input, &job); });
  if (result.wait_for(50ms) == std::future_status::ready) return result.get();
  job.request_stop();
  return result.get();
}

TEST(Job, RunawayPatternStops) {
  // Every start position walks the rest of the run of a's and back: hours
  // of work that no match limit catches, since each position stays under it.
  const std::string input = std::string(1'000'000, 'a') + "!ZX";
  const gw::CycleResult r = stop_while_running(
      "Search & Replace",
      {{"search_entry", std::string("(?:a|b)*!X")}, {"replace_entry", std::string("-")}, {"regex_var", true}},
      input);
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.output.empty());
  EXPECT_TRUE(r.status.empty());
}

TEST(Job, StoppedJobEndsRunBeforeTheResult) {
  gw::Job job;
  job.request_stop();
  const std::string input(8 << 20, 'x');
  const gw::CycleResult r = gw::run_cycle(
      "Search & Replace",
      {{"search_entry", std::string("y")}, {"replace_entry", std::string()}, {"regex_var", true}}, input, &job);
  EXPECT_TRUE(r.cancelled);
}

TEST(Job, WithoutStopTheRunCompletesAndReportsProgress) {
  gw::Job job;
  EXPECT_FALSE(job.progress());
  const std::string input = std::string(4 << 20, 'a') + "b";
  const gw::CycleResult r = gw::run_cycle(
      "Search & Replace",
      {{"search_entry", std::string("b")}, {"replace_entry", std::string("c")}, {"regex_var", true}}, input,
      &job);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.output.back(), 'c');
  ASSERT_TRUE(job.progress());
  EXPECT_GT(*job.progress(), 0.5);
}

TEST(Job, StepsScaleTheProgressOfAChain) {
  gw::Job job;
  job.set_step(1, 4);
  EXPECT_DOUBLE_EQ(*job.progress(), 0.25);
  job.set_progress(50, 100);
  EXPECT_DOUBLE_EQ(*job.progress(), 0.375);
}

}  // namespace

namespace {

// With a job current, a search runs in windows of start positions and
// looks for a unit every match needs on its own; the matches stay the same.
TEST(Job, SearchesWithAJobFindWhatSearchesWithoutOneFind) {
  const std::string subject = "key=Value k2=v2 ab ac xz yz café B=b b=B\n" + std::string(5000, 'q') + "x=y";
  for (const char* pattern : {"(\\w+)=(\\w+)", "(?i)b=", "(?i:B)=", "(?<=a)b", "a(?=c)", "[xy]z", "é", "=", "q*",
                              "(?m)^x"}) {
    const gw::OptionValues options{{"search_entry", std::string(pattern)},
                                   {"replace_entry", std::string("<\\g<0>>")},
                                   {"regex_var", true}};
    gw::Job job;
    EXPECT_EQ(gw::run_cycle("Search & Replace", options, subject, &job).output,
              gw::run_cycle("Search & Replace", options, subject).output)
        << pattern;
  }
}

}  // namespace
