#pragma once
// PoolSettings: the limits of one pool entry, authored with the entry.
//
//   preparedInstances    copies made when the pool is created
//   maxInstances         limit on the entry's total copies, checked only for run-time creation
//   runtimeInstantiante  whether a copy may be made at run time when none is free

namespace engine {
class ContentReader;
}

namespace Core::Pool {

struct PoolSettings {
  int preparedInstances = 0;
  int maxInstances = 0;
  bool runtimeInstantiante = false;

  int PreparedInstances() const { return preparedInstances; }
  void SetPreparedInstances(int value) { preparedInstances = value; }
  int MaxInstances() const { return maxInstances; }
  void SetMaxInstances(int value) { maxInstances = value; }
  bool RuntimeInstantiante() const { return runtimeInstantiante; }
  void SetRuntimeInstantiante(bool value) { runtimeInstantiante = value; }

  // Reads "preparedInstances", "maxInstances" (whole numbers, 0 or more) and
  // "runtimeInstantiante" from the entry's object; absent keys keep the defaults.
  void Read(engine::ContentReader& reader);
};

}  // namespace Core::Pool
