// Every text of the shipped level scene (its HUD, shop, lessons, end screens, settings panel
// and coin toss, shown or not) reads at 4.5:1 contrast or more against what lies behind it:
// its widgets' images composited, nearest last, over the darkest and over the lightest of
// the scene's large surfaces (the sea, the fog covers, the islands, the skies), so a
// translucent panel counts with whatever shows through it. An outlined text (an outline
// kMinOutline canvas units wide or more, at least half opaque) is read against its outline,
// which lies between the glyphs and everything else.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialColors.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

constexpr double kMinContrast = 4.5;
constexpr float kMinOutline = 2.0f;
const char* const kSurfaces[] = {"Water", "Fog", "Sand", "Palm", "Hull", "SkyDay", "SkyOvercast", "SkyRain", "SkyStorm"};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const engine::Color& c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double Contrast(const engine::Color& a, const engine::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color Over(const engine::Color& top, const engine::Color& below) {
  const float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1.0f};
}

// The images on the text's object and above it, the farthest first.
std::vector<const engine::Image*> ImagesBehind(const engine::Text& text) {
  std::vector<const engine::Image*> images;
  for (const engine::SceneObject* o = &text.GetSceneObject(); o; o = o->Parent()) {
    if (const auto* image = o->GetComponent<engine::Image>()) images.push_back(image);
  }
  std::reverse(images.begin(), images.end());
  return images;
}

std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.Name();
  for (const engine::SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

class TextContrastTest : public JourneyFixture {};

TEST_F(TextContrastTest, EveryTextReadsAgainstItsWidgetsOverTheDarkestAndLightestScene) {
  engine::MaterialColors colors = engine::MaterialColors::FromContent();
  std::vector<engine::Color> surfaces;
  for (const char* name : kSurfaces) surfaces.push_back(colors.LookupOr(name, engine::MaterialColors::kFallback));
  auto byLight = [](const engine::Color& a, const engine::Color& b) { return Luminance(a) < Luminance(b); };
  const engine::Color scenes[] = {*std::min_element(surfaces.begin(), surfaces.end(), byLight),
                                  *std::max_element(surfaces.begin(), surfaces.end(), byLight)};

  const std::vector<engine::Text*> texts = engine::FindComponents<engine::Text>(true);
  ASSERT_GE(texts.size(), 10u) << "the level scene has hardly any text";
  for (const engine::Text* text : texts) {
    for (const engine::Color& scene : scenes) {
      engine::Color behind = scene;
      for (const engine::Image* image : ImagesBehind(*text)) behind = Over(image->color, behind);
      if (text->outlineWidth >= kMinOutline && text->outlineColor.a >= 0.5f) behind = Over(text->outlineColor, behind);
      const double ratio = Contrast(Over(text->color, behind), behind);
      EXPECT_GE(ratio, kMinContrast) << PathOf(text->GetSceneObject()) << " \"" << text->text << "\": " << ratio
                                     << ":1 over a scene of luminance " << Luminance(scene);
    }
  }
}

}  // namespace
}  // namespace journey_test
