#include "core/formats/block_pool.hpp"

#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>

namespace gw::block_pool {

namespace {

// A slab is a run of pages from one plain allocation (aligned allocations
// cost a system call each); every page begins at a multiple of its size, so
// that a block finds its page, and through it its pool, from its address.
constexpr std::size_t kPageSize = 64 * 1024;
constexpr std::size_t kPagesPerSlab = 16;

union Block {
  Block* next;
  alignas(kBlockAlignment) unsigned char bytes[kBlockSize];
};

class Heap;

struct Page {
  Heap* owner;
  void* slab_memory;  // in a slab's first page: where its allocation begins
  Page* next_slab;    // in a slab's first page: the pool's next slab
  Block blocks[(kPageSize - 3 * sizeof(void*)) / sizeof(Block)];
};
static_assert(sizeof(Page) == kPageSize);

Page* page_of(const Block* block) noexcept {
  return reinterpret_cast<Page*>(reinterpret_cast<std::uintptr_t>(block) & ~(kPageSize - 1));
}

std::atomic<std::size_t> slab_count{0};

// One thread's pool. Its own thread allocates and gives back without a lock;
// other threads put what they give back on the return list, under the
// mutex. Once the thread has ended the pool is abandoned: from then on
// everything happens under the mutex, and whoever gives back the last block
// deletes the pool.
class Heap {
 public:
  // On the owning thread only, like deallocate_here().
  void* allocate() {
    Block* b = free_;
    if (b != nullptr) [[likely]] {
      free_ = b->next;
    } else if (unused_ != unused_end_) {
      b = unused_++;
    } else {
      b = allocate_slow();
    }
    ++live_;
    return b;
  }

  void deallocate_here(Block* b) noexcept {
    b->next = free_;
    free_ = b;
    // Once every block out is back (some perhaps on the return list), all
    // the memory goes. A stale count read here only delays that until the
    // next block comes back or the thread ends.
    if (--live_ <= returned_count_.load(std::memory_order_relaxed)) [[unlikely]] {
      std::lock_guard lock(mutex_);
      take_back_returned();
      if (live_ == 0) release_slabs();
    }
  }

  void deallocate_elsewhere(Block* b) noexcept {
    {
      std::lock_guard lock(mutex_);
      if (!abandoned_) {
        b->next = returned_;
        returned_ = b;
        returned_count_.store(returned_count_.load(std::memory_order_relaxed) + 1,
                              std::memory_order_relaxed);
        return;
      }
      if (--live_ != 0) return;
    }
    delete this;
  }

  // The owning thread ends: the pool goes now if nothing of it is out, else
  // with its last block.
  void abandon() noexcept {
    {
      std::lock_guard lock(mutex_);
      take_back_returned();
      abandoned_ = true;
      if (live_ != 0) return;
    }
    delete this;
  }

  ~Heap() { release_slabs(); }

 private:
  Block* allocate_slow() {
    if (returned_count_.load(std::memory_order_relaxed) != 0) {
      std::lock_guard lock(mutex_);
      take_back_returned();
    }
    if (Block* b = free_) {
      free_ = b->next;
      return b;
    }
    if (next_page_ == pages_end_) add_slab();
    Page* page = next_page_++;
    page->owner = this;
    unused_ = page->blocks + 1;
    unused_end_ = std::end(page->blocks);
    return page->blocks;
  }

  void add_slab() {
    void* memory = ::operator new(kPageSize * (kPagesPerSlab + 1));
    const auto start = (reinterpret_cast<std::uintptr_t>(memory) + kPageSize - 1) & ~(kPageSize - 1);
    auto* first = reinterpret_cast<Page*>(start);
    first->slab_memory = memory;
    first->next_slab = slabs_;
    slabs_ = first;
    next_page_ = first;
    pages_end_ = first + kPagesPerSlab;
    slab_count.fetch_add(1, std::memory_order_relaxed);
  }

  // With the mutex held.
  void take_back_returned() noexcept {
    while (Block* b = returned_) {
      returned_ = b->next;
      b->next = free_;
      free_ = b;
      --live_;
    }
    returned_count_.store(0, std::memory_order_relaxed);
  }

  void release_slabs() noexcept {
    while (Page* first = slabs_) {
      slabs_ = first->next_slab;
      ::operator delete(first->slab_memory);
      slab_count.fetch_sub(1, std::memory_order_relaxed);
    }
    free_ = unused_ = unused_end_ = nullptr;
    next_page_ = pages_end_ = nullptr;
  }

  Block* free_ = nullptr;
  Block* unused_ = nullptr;  // the untouched rest of the newest page
  Block* unused_end_ = nullptr;
  Page* next_page_ = nullptr;  // the untouched pages of the newest slab
  Page* pages_end_ = nullptr;
  Page* slabs_ = nullptr;
  std::size_t live_ = 0;  // blocks out, counting those on the return list

  std::mutex mutex_;
  Block* returned_ = nullptr;
  std::atomic<std::size_t> returned_count_{0};  // written under the mutex
  bool abandoned_ = false;
};

thread_local Heap* thread_heap = nullptr;
thread_local bool thread_ended = false;

struct ThreadEnd {
  ~ThreadEnd() {
    thread_ended = true;
    if (Heap* heap = std::exchange(thread_heap, nullptr)) heap->abandon();
  }
};

void* allocate_first() {
  if (!thread_ended) {
    thread_local ThreadEnd at_end;
    thread_heap = new Heap;
    return thread_heap->allocate();
  }
  // A block wanted while the thread's own ending is under way (by another
  // thread-local object's destructor): a pool for it alone, abandoned at once.
  auto heap = std::make_unique<Heap>();
  void* block = heap->allocate();
  heap.release()->abandon();
  return block;
}

}  // namespace

void* allocate() {
  if (Heap* heap = thread_heap) [[likely]] return heap->allocate();
  return allocate_first();
}

void deallocate(void* p) noexcept {
  auto* block = static_cast<Block*>(p);
  Heap* owner = page_of(block)->owner;
  if (owner == thread_heap)
    owner->deallocate_here(block);
  else
    owner->deallocate_elsewhere(block);
}

std::size_t slabs_held() noexcept { return slab_count.load(std::memory_order_relaxed); }

}  // namespace gw::block_pool
