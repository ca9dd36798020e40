#include "engine/core/Object.h"

#include "engine/core/TypeName.h"

namespace engine {

namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: id 0 is null
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

// Never destroyed: objects held by other static state may be deleted during program exit,
// after this file's statics would have gone.
Table& TheTable() {
  static Table* table = new Table();
  return *table;
}

}  // namespace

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
  ++s.generation;
  t.free.push_back(id.index);
  --t.live;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
  const Table& t = TheTable();
  if (id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return TheTable().live; }

}  // namespace engine
