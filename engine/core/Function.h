#pragma once
// Function<R(Args...)>: a copyable, movable holder of any callable with that signature.
//
// It does what the engine asks of a stored callback and no more: call it, test it for
// emptiness (operator bool, == nullptr), empty it by assigning nullptr, copy and move it.
// It has no target() and no typeid: each callable type costs one call function, plus one
// copy/move/destroy function when copying its bytes is not enough, so that a program with
// hundreds of lambdas stays small (no virtual table and no type name per lambda).
//
// Storage: a callable of up to kInlineBytes that moves without throwing lives inside the
// Function; a larger one is kept on the heap and copied with the Function. A moved-from
// Function is empty. Calling an empty Function is a programming error (it aborts).

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

namespace function_detail {

// Big enough for a few pointers or a weak handle with a value; aligned for doubles.
union Storage {
  static constexpr std::size_t kBytes = 4 * sizeof(void*);
  void* pointer;
  double real;
  long long integer;
  unsigned char bytes[kBytes];
};

enum class Operation { Copy, Move, Destroy };
// Copy: builds `to` from `from`. Move: builds `to` from `from`, which ends destroyed.
// Destroy: destroys `to` (`from` unused). A null manager means the bytes are the callable.
using Manager = void (*)(Operation, Storage& to, Storage* from);

template <class F>
inline constexpr bool kInline = sizeof(F) <= Storage::kBytes && alignof(F) <= alignof(Storage) &&
                                std::is_nothrow_move_constructible_v<F>;

template <class F>
inline constexpr bool kTrivial = kInline<F> && std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>;

template <class F>
F& Target(Storage& s) {
  if constexpr (kInline<F>) {
    return *std::launder(reinterpret_cast<F*>(s.bytes));
  } else {
    return *static_cast<F*>(s.pointer);
  }
}

template <class F>
void Manage(Operation op, Storage& to, Storage* from) {
  if constexpr (kInline<F>) {
    switch (op) {
      case Operation::Copy: ::new (static_cast<void*>(to.bytes)) F(Target<F>(*from)); break;
      case Operation::Move:
        ::new (static_cast<void*>(to.bytes)) F(std::move(Target<F>(*from)));
        Target<F>(*from).~F();
        break;
      case Operation::Destroy: Target<F>(to).~F(); break;
    }
  } else {
    switch (op) {
      case Operation::Copy: to.pointer = new F(Target<F>(*from)); break;
      case Operation::Move: to.pointer = from->pointer; break;
      case Operation::Destroy: delete static_cast<F*>(to.pointer); break;
    }
  }
}

template <class F>
bool IsNull(const F& f) {
  if constexpr (std::is_pointer_v<F>) {
    return f == nullptr;
  } else {
    return false;
  }
}

}  // namespace function_detail

template <class Signature>
class Function;

template <class R, class... Args>
class Function<R(Args...)> {
 public:
  static constexpr std::size_t kInlineBytes = function_detail::Storage::kBytes;

 private:
  template <class D>
  static constexpr bool Accepts =
      !std::is_same_v<D, Function> && !std::is_member_pointer_v<D> && std::is_invocable_r_v<R, D&, Args...>;

 public:

  Function() noexcept = default;
  Function(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

  // A null function pointer gives an empty Function.
  template <class F, class D = std::decay_t<F>,
            std::enable_if_t<Accepts<D>, int> = 0>
  Function(F&& f) {  // NOLINT(google-explicit-constructor)
    Emplace<D>(std::forward<F>(f));
  }

  Function(const Function& other) { CopyFrom(other); }
  Function(Function&& other) noexcept { MoveFrom(other); }
  Function& operator=(const Function& other) {
    if (this != &other) {
      Reset();
      CopyFrom(other);
    }
    return *this;
  }
  Function& operator=(Function&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  Function& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  template <class F, class D = std::decay_t<F>,
            std::enable_if_t<Accepts<D>, int> = 0>
  Function& operator=(F&& f) {
    Reset();
    Emplace<D>(std::forward<F>(f));
    return *this;
  }
  ~Function() { Reset(); }

  R operator()(Args... args) const {
    if (!call_) std::abort();
    return call_(storage_, std::forward<Args>(args)...);
  }

  explicit operator bool() const noexcept { return call_ != nullptr; }
  friend bool operator==(const Function& f, std::nullptr_t) noexcept { return !f; }

  void swap(Function& other) noexcept {
    Function held(std::move(other));
    other = std::move(*this);
    *this = std::move(held);
  }

 private:
  using Storage = function_detail::Storage;
  using Call = R (*)(Storage&, Args&&...);

  template <class F>
  static R Invoke(Storage& s, Args&&... args) {
    if constexpr (std::is_void_v<R>) {
      function_detail::Target<F>(s)(std::forward<Args>(args)...);
    } else {
      return function_detail::Target<F>(s)(std::forward<Args>(args)...);
    }
  }

  template <class F, class A>
  void Emplace(A&& f) {
    if (function_detail::IsNull(f)) return;
    if constexpr (function_detail::kInline<F>) {
      ::new (static_cast<void*>(storage_.bytes)) F(std::forward<A>(f));
    } else {
      storage_.pointer = new F(std::forward<A>(f));
    }
    if constexpr (!function_detail::kTrivial<F>) manage_ = &function_detail::Manage<F>;
    call_ = &Invoke<F>;
  }

  void CopyFrom(const Function& other) {
    if (other.manage_) {
      other.manage_(function_detail::Operation::Copy, storage_, &other.storage_);
    } else {
      storage_ = other.storage_;
    }
    call_ = other.call_;
    manage_ = other.manage_;
  }

  void MoveFrom(Function& other) noexcept {
    if (other.manage_) {
      other.manage_(function_detail::Operation::Move, storage_, &other.storage_);
    } else {
      storage_ = other.storage_;
    }
    call_ = other.call_;
    manage_ = other.manage_;
    other.call_ = nullptr;
    other.manage_ = nullptr;
  }

  void Reset() noexcept {
    if (manage_) manage_(function_detail::Operation::Destroy, storage_, nullptr);
    call_ = nullptr;
    manage_ = nullptr;
  }

  // Mutable: calling is const for the holder, as for any callback, but may change the
  // callable's own state (a lambda declared mutable).
  mutable Storage storage_ = {};
  Call call_ = nullptr;
  function_detail::Manager manage_ = nullptr;
};

}  // namespace engine
