#pragma once
// What the loader hands a loaded level: its callbacks and its scene data. The level keeps
// the record for its life; the loader keeps the most recent one.

#include <functional>
#include <memory>

#include "framework/loader/SceneData.h"

namespace Core::Loader {

class BaseLevelLoaderInfo {
 public:
  BaseLevelLoaderInfo(std::function<void()> nextLevelCallback, std::function<void()> restartCallback,
                      const SceneData* sceneData)
      : nextLevelCallback(std::move(nextLevelCallback)), restartCallback(std::move(restartCallback)), sceneData(sceneData) {}
  virtual ~BaseLevelLoaderInfo() = default;

  const std::function<void()>& RestartCallback() const { return restartCallback; }
  const std::function<void()>& NextLevelCallback() const { return nextLevelCallback; }
  // The catalogue's record of the level; it lives as long as the catalogue asset.
  const SceneData* GetSceneData() const { return sceneData; }
  template <class T>
  const T* GetSceneData() const {
    return dynamic_cast<const T*>(sceneData);
  }

 protected:
  std::function<void()> nextLevelCallback;
  std::function<void()> restartCallback;
  const SceneData* sceneData;
};

class LevelLoaderInfo : public BaseLevelLoaderInfo {
 public:
  LevelLoaderInfo(std::function<void()> nextLevelCallback, std::function<void()> restartCallback,
                  std::function<void()> winCallback, const SceneData* sceneData)
      : BaseLevelLoaderInfo(std::move(nextLevelCallback), std::move(restartCallback), sceneData),
        winCallback(std::move(winCallback)) {}

  const std::function<void()>& WinCallback() const { return winCallback; }

 private:
  std::function<void()> winCallback;
};

class CollectableLevelLoaderInfo : public BaseLevelLoaderInfo {
 public:
  CollectableLevelLoaderInfo(std::function<void()> nextLevelCallback, std::function<void()> restartCallback,
                             std::function<void(int)> winCallback, const SceneData* sceneData)
      : BaseLevelLoaderInfo(std::move(nextLevelCallback), std::move(restartCallback), sceneData),
        winCallback(std::move(winCallback)) {}

  const std::function<void(int)>& WinCallback() const { return winCallback; }

 private:
  std::function<void(int)> winCallback;
};

}  // namespace Core::Loader
