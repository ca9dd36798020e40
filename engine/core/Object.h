#pragma once
// Base of every engine object that can be referred to weakly (scene objects, components,
// assets). Each object owns one slot of the object registry for its whole life; the slot's
// generation changes when the object is deleted, so old ids and Ref<T> handles read null.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }
  // Short type name of the most derived class ("TurnManager").
  const std::string& TypeName() const;
  // Name shown in log lines; scene objects and assets have one, components use their object's.
  virtual const std::string& DisplayName() const;

 protected:
  Object();

 private:
  ObjectId id_;
};

// Slot table behind ObjectId. Single-threaded, like the rest of the engine. Resolve is
// inline: every Ref read goes through it.
class ObjectRegistry {
 public:
  static Object* Resolve(ObjectId id) {
    if (!table_ || id.index >= table_->slots.size()) return nullptr;
    const Slot& s = table_->slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
  static std::size_t LiveCount();

 private:
  friend class Object;

  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: id 0 is null
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
  };

  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Table& TheTable();

  // Made at the first registration and never destroyed: objects held by other static state
  // may be deleted during program exit, after this file's statics would have gone.
  static inline Table* table_ = nullptr;
};

}  // namespace engine
