// The pool of small blocks behind JSON values: memory goes back once the last
// block is back, whichever thread gives it back and whether or not the thread
// that took it still runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/formats/block_pool.hpp"
#include "core/formats/json.hpp"

namespace pool = gw::block_pool;
namespace json = gw::json;

namespace {

// More blocks than one slab holds, so that a second slab is needed.
constexpr std::size_t kManyBlocks = 40'000;

// Blocks marked with their number, to see that none is handed out twice.
std::vector<void*> take_marked(std::size_t count) {
  std::vector<void*> blocks(count);
  for (std::size_t i = 0; i < count; ++i) {
    blocks[i] = pool::allocate();
    std::memcpy(blocks[i], &i, sizeof i);
  }
  return blocks;
}

void expect_marks_intact(const std::vector<void*>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::size_t mark;
    std::memcpy(&mark, blocks[i], sizeof mark);
    ASSERT_EQ(mark, i) << "block " << i << " was handed out twice";
  }
}

void give_back(const std::vector<void*>& blocks) {
  for (void* b : blocks) pool::deallocate(b);
}

std::string document(int records) {
  std::string text = "[";
  for (int i = 0; i < records; ++i)
    text += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
            R"(,"name":"record )" + std::to_string(i) + R"(","tags":["a","b"],"big":123456789012345678901234567890})";
  return text + "]";
}

TEST(BlockPool, ALongRunsMemoryGoesOnceItsLastBlockIsBack) {
  const std::size_t before = pool::slabs_held();
  std::thread([before] {
    std::vector<void*> blocks = take_marked(kManyBlocks);
    EXPECT_GE(pool::slabs_held(), before + 2);
    expect_marks_intact(blocks);
    void* last = blocks.back();
    blocks.pop_back();
    give_back(blocks);
    EXPECT_GE(pool::slabs_held(), before + 2) << "one block is still out";
    pool::deallocate(last);
    EXPECT_EQ(pool::slabs_held(), before) << "the thread still runs, and holds nothing";
    // And it can start again from nothing.
    give_back(take_marked(100));
  }).join();
  EXPECT_EQ(pool::slabs_held(), before);
}

TEST(BlockPool, BlocksGivenBackOnAnotherThreadReturnToTheirPool) {
  const std::size_t before = pool::slabs_held();
  std::vector<void*> blocks;
  std::latch taken(1), given_back(1);
  std::thread owner([&] {
    blocks = take_marked(kManyBlocks);
    const std::size_t held = pool::slabs_held();
    taken.count_down();
    given_back.wait();
    // They come back into use rather than new memory being taken.
    std::vector<void*> again = take_marked(kManyBlocks);
    EXPECT_EQ(pool::slabs_held(), held);
    expect_marks_intact(again);
    give_back(again);
    EXPECT_EQ(pool::slabs_held(), before);
  });
  taken.wait();
  expect_marks_intact(blocks);
  give_back(blocks);
  given_back.count_down();
  owner.join();
  EXPECT_EQ(pool::slabs_held(), before);
}

TEST(BlockPool, APoolOutlivesItsThreadUntilItsLastBlockIsBack) {
  const std::size_t before = pool::slabs_held();
  std::vector<void*> blocks;
  std::thread([&blocks] { blocks = take_marked(kManyBlocks); }).join();
  EXPECT_GE(pool::slabs_held(), before + 2);
  expect_marks_intact(blocks);
  give_back(blocks);
  EXPECT_EQ(pool::slabs_held(), before);
}

// A block wanted by a thread-local object's destructor, after the thread's
// own pool was already given up.
std::atomic<void*> taken_while_ending{nullptr};
struct TakesABlockAtTheEnd {
  ~TakesABlockAtTheEnd() { taken_while_ending = pool::allocate(); }
};

TEST(BlockPool, ABlockTakenWhileTheThreadEndsIsGivenBackLater) {
  const std::size_t before = pool::slabs_held();
  std::thread([] {
    // Made before the pool, so destroyed after it was given up.
    thread_local TakesABlockAtTheEnd late;
    pool::deallocate(pool::allocate());
  }).join();
  void* block = taken_while_ending.exchange(nullptr);
  ASSERT_NE(block, nullptr);
  std::memset(block, 0xAB, pool::kBlockSize);
  EXPECT_EQ(pool::slabs_held(), before + 1);
  pool::deallocate(block);
  EXPECT_EQ(pool::slabs_held(), before);
}

// Threads take blocks and pass them round to be given back by the next
// thread, while taking and giving back their own.
TEST(BlockPool, ThreadsPassingBlocksRoundLeaveNothingBehind) {
  constexpr int kThreads = 4, kRounds = 200, kPerRound = 300;
  const std::size_t before = pool::slabs_held();
  std::mutex mutex;
  std::vector<std::vector<void*>> inbox(kThreads);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) {
        std::vector<void*> mine = take_marked(kPerRound);
        std::vector<void*> received;
        {
          std::lock_guard lock(mutex);
          auto& next = inbox[(t + 1) % kThreads];
          next.insert(next.end(), mine.begin() + kPerRound / 2, mine.end());
          received.swap(inbox[t]);
        }
        mine.resize(kPerRound / 2);
        expect_marks_intact(mine);
        give_back(mine);
        give_back(received);
      }
    });
  for (auto& t : threads) t.join();
  for (auto& left : inbox) give_back(left);
  EXPECT_EQ(pool::slabs_held(), before);
}

// Values read on one thread and freed on another. Nothing here runs on the
// test's own thread, whose pool may hold the values of other tests.
TEST(BlockPool, JsonValuesFreedOnOtherThreadsLeaveNothingBehind) {
  const std::string text = document(20'000);
  const std::size_t before = pool::slabs_held();
  json::Value from_ended_thread;
  std::thread([&] {
    json::ReadResult r = json::read(text);
    ASSERT_TRUE(r.ok());
    from_ended_thread = std::move(r).value();
    json::Value copy = from_ended_thread;  // made and freed here while the original is out
  }).join();
  std::thread([&] {
    json::Value read_here = json::read(text).value();
    EXPECT_EQ(read_here, from_ended_thread);
    std::thread([gone = std::move(read_here)] {}).join();
    from_ended_thread = json::Value();
    if (pool::kPartsFromThePool) {
      EXPECT_GT(pool::slabs_held(), before) << "the first value's blocks wait on their pool's return list";
    }
    json::Value("the pool takes them back at its next use");
    EXPECT_EQ(pool::slabs_held(), before);
  }).join();
  EXPECT_EQ(pool::slabs_held(), before);
}

}  // namespace
