/*
 * Gives each object a registry slot on construction and releases it on destruction. An id pairs
 * the slot index with the slot's generation at registration. Freed slots are reused last in, first
 * out.
 */
#include "engine/core/Object.h"

#include "engine/core/TypeName.h"

namespace engine {

ObjectRegistry::Table& ObjectRegistry::TheTable() {
  if (!table_) table_ = new Table();
  return *table_;
}

Object::Object() : id_(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(id_); }

const std::string& Object::TypeName() const { return ShortTypeName(typeid(*this)); }

const std::string& Object::DisplayName() const { return TypeName(); }

ObjectId ObjectRegistry::Register(Object* object) {
  Table& t = TheTable();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  // Raising the generation before the slot can be reused keeps old ids from resolving to the next
  // object placed there, and makes a repeated Unregister a no-op.
  ++s.generation;
  t.free.push_back(id.index);
  --t.live;
}

std::size_t ObjectRegistry::LiveCount() { return TheTable().live; }

}  // namespace engine
