# Sources compiled outside their target's unity batches (see cmake/Salvo.cmake): each
# declares a name in its anonymous namespace, or a using-declaration, that another source of
# the same target declares too. Paths from the repository's root.
set(SALVO_UNITY_ALONE
  app/AutoPlayer.cpp
  bench/PoolBench.cpp
  bench/ToolsBench.cpp
  engine/anim/AnimatorController.cpp
  engine/core/Scene.cpp
  engine/platform/window/BrowserPointer.cpp
  engine/platform/window/RunWindowed.cpp
  engine/render/FillGeometry.cpp
  engine/render/UiVertices.cpp
  engine/ui/UIEventSystem.cpp
  game/battle/HumanPlayerHandler.cpp
  game/presentation/FieldsInView.cpp
  game/scenes/EndScreens.cpp
  game/scenes/HudScreen.cpp
  game/scenes/LevelScene.cpp
  game/scenes/SceneEffects.cpp
  game/scenes/ShopScreen.cpp
  game/scenes/WeatherTemplates.cpp
  tests/app/WindowOptionsTest.cpp
  tests/content/LessonPromptTest.cpp
  tests/content/TextContrastTest.cpp
  tests/game/battle/HumanPlayerTest.cpp
  tests/game/battle/RulesTest.cpp
  tests/game/battle/SharedDataTest.cpp
  tests/game/meta/ShopAndCoinTest.cpp
  tests/game/meta/ShopButtonsTest.cpp
  tests/game/meta/TutorialTest.cpp
  tests/game/presentation/HudTest.cpp
  tests/game/scenes/SettingsPanelLayoutTest.cpp
)
