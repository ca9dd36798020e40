/*
 * Stocks, hands out and takes back copies, tying each entry in datas to the free list under its
 * id. OnCreate prepares the entries; Get runs Check, which ensures a usable copy at the front of
 * the list, and then TakeCopy removes and places it. Realese reverses this and appends the copy at
 * the back. Steps that switch copies on or off run through RunWithHooks, so their hooks are not
 * held back by an open build.
 */
#include "framework/pool/ObjectsPool.h"

#include <algorithm>

#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "engine/core/Log.h"
#include "framework/pool/TemplateOrigin.h"

namespace Core::Pool {

namespace {

constexpr std::string_view kNotInitialized = "Requested object didnt initialized in objects pool!";

// The pool's own steps run the copies' hooks at once even when called while a scene or
// template is being built (where the engine would otherwise hold them back, and an object
// that existed before the build would miss its enabling step altogether).
template <class Step>
void RunWithHooks(Step step) {
  if (!engine::LifecycleBatch::IsOpen()) {
    step();
    return;
  }
  engine::LifecycleBatch::Pause immediate;
  step();
}

}  // namespace

void ObjectsPool::OnCreate() {
  BehaviourSingleton<ObjectsPool>::OnCreate();
  // A duplicate has just been marked for destruction by the singleton step: it makes nothing.
  if (IsDestroyPending()) return;
  // Only the main instance is stored, which lets IsAvailable answer without a search.
  if (Instance() == this) live_ = this;
  for (PoolData& data : datas) InitData(data);
}

bool ObjectsPool::IsAvailable() {
  ObjectsPool* pool = live_.Get();
  return pool && !pool->IsDestroyPending() && !pool->GetSceneObject().IsDestroyPending();
}

void ObjectsPool::InitData(PoolData& data) {
  engine::SceneObject* holder = engine::SceneObject::Create(data.id + "-POOL", &GetTransform());
  data.parent = &holder->GetTransform();
  // Entries that repeat an id share one list, so the reservation below adds to the capacity
  // already there.
  FreeList& list = pools.try_emplace(data.id).first->second;
  const PoolSettings& s = data.settings;
  // The 0 keeps negative settings from becoming huge when cast to an unsigned size. With 2
  // prepared and a maximum of 5, an empty list is asked for 5 and doubles from 4 to 8 slots.
  list.Reserve(list.Capacity() + static_cast<std::size_t>(std::max({s.preparedInstances, s.maxInstances, 0})));
  for (int i = 0; i < s.preparedInstances; ++i) {
    // The first failure ends the preparation, so a root that cannot be copied is not tried again
    // for each remaining copy.
    if (!CreateFrom(data)) break;
  }
  InitRootObject(data);
}

void ObjectsPool::InitRootObject(PoolData& data) {
  // A template-name root gets its PoolObject on the first GetRoot: until then nothing can
  // refer to it.
  engine::SceneObject* root = data.root.sceneObject.Get();
  if (!root) return;
  auto* poolObject = root->GetComponent<PoolObject>();
  if (!poolObject) poolObject = root->AddComponent<PoolObject>();
  poolObject->Init(data.id);
  data.rootObject = poolObject;
}

bool ObjectsPool::CreateFrom(PoolData& data) {
  bool made = false;
  RunWithHooks([&] {
    engine::SceneObject* clone = CloneRoot(data);
    if (!clone) return;
    auto* poolObject = clone->GetComponent<PoolObject>();
    if (!poolObject) poolObject = clone->AddComponent<PoolObject>();
    if (!poolObject->IsInitialized()) poolObject->Init(data.id);
    clone->SetActive(false);
    clone->GetTransform().SetParent(data.Parent(), true);
    pools.try_emplace(data.id).first->second.PushBack(poolObject);
    // Counts copies made, whether free or handed out; Check compares it with maxInstances.
    ++data.instanceCount;
    made = true;
  });
  return made;
}

engine::SceneObject* ObjectsPool::CloneRoot(const PoolData& data) {
  if (data.root.IsTemplate()) return TemplateOrigin::Instantiate(data.root.templateName);
  if (engine::SceneObject* root = data.root.sceneObject.Get()) return TemplateOrigin::Clone(*root);
  engine::Log::Error("Pool entry \"" + data.id + "\" has no template to make copies from!", this);
  return nullptr;
}

bool ObjectsPool::Check(std::string_view id) {
  auto it = pools.find(id);
  if (it == pools.end()) {
    LogMissing(id);
    return false;
  }
  FreeList& list = it->second;
  // TakeCopy uses the front copy without a null test, so dead ones must go first.
  list.DropDeadAtFront();
  if (!list.Empty()) return true;
  PoolData* data = GetData(id);
  // A failed copy (its root cannot be instantiated) has been logged; nothing is handed out.
  if (data && data->instanceCount < data->settings.maxInstances && data->settings.runtimeInstantiante) {
    // The list is empty here, so the new copy is also the front one that TakeCopy will pop.
    return CreateFrom(*data);
  }
  LogLimit(id);
  return false;
}

PoolObject* ObjectsPool::Get(std::string_view id, const std::optional<TransformData>& toTransform,
                             engine::Transform* parent, bool activate) {
  if (!Check(id)) return nullptr;
  // Check has proved that the id exists and its list is not empty, so neither is tested again.
  return TakeCopy(pools.find(id)->second, toTransform, parent, activate);
}

PoolObject* ObjectsPool::Get(PoolObject* root, const std::optional<TransformData>& toTransform,
                             engine::Transform* parent, bool activate) {
  if (!root || !root->IsInitialized()) {
    engine::Log::Error(kNotInitialized, root ? static_cast<engine::Object*>(root) : this);
    return nullptr;
  }
  return Get(root->ID(), toTransform, parent, activate);
}

PoolObject* ObjectsPool::TakeCopy(FreeList& list, const std::optional<TransformData>& toTransform,
                                  engine::Transform* parent, bool activate) {
  PoolObject* copy = list.PopFront();
  RunWithHooks([&] {
    engine::Transform& transform = copy->GetTransform();
    transform.SetParent(parent, true);
    if (toTransform) toTransform->ApplyTo(transform);
    // Activation comes last, so enabling hooks see the final parent and pose.
    copy->GetSceneObject().SetActive(activate);
  });
  return copy;
}

void ObjectsPool::Realese(PoolObject* obj) {
  if (!obj) return;
  engine::SceneObject& object = obj->GetSceneObject();
  if (!obj->IsInitialized()) {
    // It belongs to no free list: it only goes out of play where it stands.
    engine::Log::Error(kNotInitialized, obj);
    RunWithHooks([&] { object.SetActive(false); });
    return;
  }
  auto it = pools.find(obj->ID());
  PoolData* data = it == pools.end() ? nullptr : GetData(obj->ID());
  if (!data) {
    LogMissing(obj->ID());
    RunWithHooks([&] { object.SetActive(false); });
    return;
  }
  RunWithHooks([&] {
    object.SetActive(false);
    obj->GetTransform().SetParent(data->Parent(), true);
    obj->Revert();
  });
  // Appended only after the steps above, so a hook that asks for a copy while this one is being
  // switched off cannot receive it half returned.
  it->second.PushBack(obj);
}

PoolData* ObjectsPool::GetData(std::string_view id) {
  for (PoolData& data : datas) {
    // When ids repeat, the first entry supplies the template, limit and holder for run-time copies
    // and give-backs.
    if (data.id == id) return &data;
  }
  return nullptr;
}

PoolObject* ObjectsPool::GetRoot(std::string_view id) {
  PoolData* data = GetData(id);
  if (!data) return nullptr;
  if (!data->rootObject && data->root.IsTemplate()) data->rootObject = MakeTemplateRoot(*data);
  return data->rootObject.Get();
}

PoolObject* ObjectsPool::MakeTemplateRoot(PoolData& data) {
  // This instance joins no free list and does not count towards the entry's limit.
  engine::SceneObject* root = TemplateOrigin::Instantiate(data.root.templateName, data.Parent(), false);
  if (!root) return nullptr;
  auto* poolObject = root->GetComponent<PoolObject>();
  if (!poolObject) poolObject = root->AddComponent<PoolObject>();
  poolObject->Init(data.id);
  return poolObject;
}

std::size_t ObjectsPool::FreeCount(std::string_view id) const {
  auto it = pools.find(id);
  // Includes copies destroyed while waiting, until they reach the front and Check drops them.
  return it == pools.end() ? 0 : it->second.Count();
}

std::vector<PoolObject*> ObjectsPool::FreeCopies(std::string_view id) const {
  std::vector<PoolObject*> out;
  auto it = pools.find(id);
  if (it == pools.end()) return out;
  // Keeps a null in place of a destroyed copy, so callers must test each element.
  for (std::size_t i = 0; i < it->second.Count(); ++i) out.push_back(it->second.At(i));
  return out;
}

void ObjectsPool::ReadDatas(engine::ContentReader& reader, std::string_view key) {
  reader.ReadObjects(key, [this](engine::ContentReader& entry, std::size_t) {
    PoolData data;
    data.Read(entry);
    datas.push_back(std::move(data));
  });
}

void ObjectsPool::Validate(engine::ContentProblems& problems) const {
  for (const PoolData& data : datas) data.Validate(problems);
}

void ObjectsPool::LogMissing(std::string_view id) const {
  engine::Log::Error("Requested object \"" + std::string(id) + "\" didnt represented in objects pool!", this);
}

void ObjectsPool::LogLimit(std::string_view id) const {
  engine::Log::Error(
      "Requested object \"" + std::string(id) + "\" reached the limit of instaces and pool didnt contains any of this!",
      this);
}

}  // namespace Core::Pool
