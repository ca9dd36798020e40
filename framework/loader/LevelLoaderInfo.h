#pragma once
// What the loader hands a loaded level: its callbacks and its scene data. The level keeps
// the record for its life; the loader keeps the most recent one.

#include <memory>

#include "engine/core/Function.h"
#include "framework/loader/SceneData.h"

namespace Core::Loader {

class BaseLevelLoaderInfo {
 public:
  BaseLevelLoaderInfo(engine::Function<void()> nextLevelCallback, engine::Function<void()> restartCallback,
                      const SceneData* sceneData)
      : nextLevelCallback(std::move(nextLevelCallback)), restartCallback(std::move(restartCallback)), sceneData(sceneData) {}
  virtual ~BaseLevelLoaderInfo() = default;

  const engine::Function<void()>& RestartCallback() const { return restartCallback; }
  const engine::Function<void()>& NextLevelCallback() const { return nextLevelCallback; }
  // The catalogue's record of the level; it lives as long as the catalogue asset.
  const SceneData* GetSceneData() const { return sceneData; }
  template <class T>
  const T* GetSceneData() const {
    return dynamic_cast<const T*>(sceneData);
  }

 protected:
  engine::Function<void()> nextLevelCallback;
  engine::Function<void()> restartCallback;
  const SceneData* sceneData;
};

class LevelLoaderInfo : public BaseLevelLoaderInfo {
 public:
  LevelLoaderInfo(engine::Function<void()> nextLevelCallback, engine::Function<void()> restartCallback,
                  engine::Function<void()> winCallback, const SceneData* sceneData)
      : BaseLevelLoaderInfo(std::move(nextLevelCallback), std::move(restartCallback), sceneData),
        winCallback(std::move(winCallback)) {}

  const engine::Function<void()>& WinCallback() const { return winCallback; }

 private:
  engine::Function<void()> winCallback;
};

class CollectableLevelLoaderInfo : public BaseLevelLoaderInfo {
 public:
  CollectableLevelLoaderInfo(engine::Function<void()> nextLevelCallback, engine::Function<void()> restartCallback,
                             engine::Function<void(int)> winCallback, const SceneData* sceneData)
      : BaseLevelLoaderInfo(std::move(nextLevelCallback), std::move(restartCallback), sceneData),
        winCallback(std::move(winCallback)) {}

  const engine::Function<void(int)>& WinCallback() const { return winCallback; }

 private:
  engine::Function<void(int)> winCallback;
};

}  // namespace Core::Loader
