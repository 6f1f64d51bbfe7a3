// Random operations under jobs: each job draws from a generator of its own,
// so that runs on different threads never share one, and a seeded job
// repeats what a seeded thread draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/job.hpp"

namespace {

constexpr int kRounds = 1000;
constexpr std::uint64_t kSeed = 20240611;

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + std::to_string(i);
  return text;
}

// One round of every operation that draws, through the cycle as the window
// runs them; with `job` null they draw from the thread's own generator.
std::string random_round(gw::Job* job) {
  struct Draw {
    const char* operation;
    gw::OptionValues options;
    std::string_view input;
  };
  static const std::string lines = numbered_lines(200);
  static const Draw draws[] = {
      {"Randomize Lines", {}, lines},
      {"Lorem Ipsum", {{"paragraphs_entry", std::string("2")}, {"words_entry", std::string("12")}}, "x"},
      {"Random String", {{"length_entry", std::string("64")}, {"symbols_var", true}}, "x"},
  };
  std::string out;
  for (const Draw& d : draws) {
    const gw::CycleResult r = gw::run_cycle(d.operation, d.options, d.input, job);
    EXPECT_FALSE(r.failed || r.cancelled) << d.operation << ": " << r.output;
    out += r.output;
    out += '\x1f';
  }
  return out;
}

std::vector<std::string> rounds(gw::Job* job) {
  std::vector<std::string> out;
  for (int i = 0; i < kRounds; ++i) out.push_back(random_round(job));
  return out;
}

TEST(JobRandom, SeededJobsOnTwoThreadsAtOnceDrawWhatOneSeededThreadDraws) {
  gw::seed_random_generator(kSeed);
  const std::vector<std::string> expected = rounds(nullptr);

  std::vector<std::string> got[2];
  std::latch start(2);
  std::vector<std::thread> threads;
  for (auto& out : got)
    threads.emplace_back([&start, &out] {
      gw::Job job(kSeed);
      start.arrive_and_wait();
      out = rounds(&job);
    });
  for (auto& t : threads) t.join();
  for (const auto& out : got) {
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], expected[i]) << "round " << i;
  }
}

TEST(JobRandom, JobsDrawApartUnlessSeededAlike) {
  gw::Job one(1), two(2), unseeded_a, unseeded_b, one_again(1);
  const std::string from_one = random_round(&one);
  EXPECT_NE(from_one, random_round(&two));
  EXPECT_NE(random_round(&unseeded_a), random_round(&unseeded_b));
  EXPECT_EQ(random_round(&one_again), from_one);
  // A job goes on drawing where it left off rather than starting again.
  EXPECT_NE(random_round(&one), from_one);
}

TEST(JobRandom, AJobLeavesTheThreadsOwnGeneratorWhereItWas) {
  gw::seed_random_generator(5);
  random_round(nullptr);
  const std::string second = random_round(nullptr);

  gw::seed_random_generator(5);
  random_round(nullptr);
  gw::Job job(5);
  random_round(&job);
  {
    // Made current directly too, as the window does around a whole task.
    gw::JobScope scope(&job);
    EXPECT_EQ(&gw::random_generator(), &job.random_generator());
    gw::random_generator().discard(1000);
  }
  EXPECT_EQ(random_round(nullptr), second);
}

TEST(JobRandom, WithoutAJobEachThreadDrawsFromItsOwn) {
  gw::seed_random_generator(9);
  random_round(nullptr);
  const std::string second = random_round(nullptr);

  gw::seed_random_generator(9);
  random_round(nullptr);
  std::thread([] {
    gw::seed_random_generator(9);
    random_round(nullptr);
  }).join();
  EXPECT_EQ(random_round(nullptr), second);
}

}  // namespace
