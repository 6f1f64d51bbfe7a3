// Small fixed-size blocks for the parts of a JSON value that live apart from
// it (a string, an array, an object, a big integer). A document has hundreds
// of thousands of them, and a free list of 32-byte blocks is several times
// faster than the general allocator and saves its per-block overhead.
//
// Each thread draws from a pool of its own, which gives all its memory back
// the moment its last block comes back: a big document read on a worker
// thread keeps nothing once it is gone, and a thread that ends with no block
// out leaves nothing behind. A block may be given back on any thread. One
// given back on another thread than the one it came from waits on its pool's
// return list until that thread next allocates or gives back a block here,
// or ends; a pool whose thread has ended goes once its last block is back.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace gw::block_pool {

inline constexpr std::size_t kBlockSize = 32;
inline constexpr std::size_t kBlockAlignment = 16;

// A block from the calling thread's pool.
void* allocate();
// Gives a block back, from any thread.
void deallocate(void* block) noexcept;

// Slabs (a mebibyte each, touched only as far as used) held by the pools of
// all threads together.
std::size_t slabs_held() noexcept;

// make() and destroy(): a part of a JSON value in a block of the pool; under
// AddressSanitizer, which checks each part on its own at its own size, with
// plain new and delete instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPartsFromThePool = false;
template <typename T, typename... Args>
T* make(Args&&... args) {
  return new T(std::forward<Args>(args)...);
}
template <typename T>
void destroy(T* p) noexcept {
  delete p;
}
#else
inline constexpr bool kPartsFromThePool = true;
template <typename T, typename... Args>
T* make(Args&&... args) {
  static_assert(sizeof(T) <= kBlockSize && alignof(T) <= kBlockAlignment);
  void* p = allocate();
  try {
    return ::new (p) T(std::forward<Args>(args)...);
  } catch (...) {
    deallocate(p);
    throw;
  }
}
template <typename T>
void destroy(T* p) noexcept {
  p->~T();
  deallocate(p);
}
#endif

}  // namespace gw::block_pool
