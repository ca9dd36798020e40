/*
 * Builds the screens' widgets in layers, each helper adding to a simpler one. Widget makes a
 * rectangle pinned to a point, ImageWidget gives it an image, and Decoration and ButtonWidget
 * start from that; EventButton adds a sender to a finished button. Stretch makes the rectangle
 * that fills its parent, which Label and Fill build on.
 */
#include "game/scenes/ScreenWidgets.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventisSender.h"

namespace screen_widgets {

engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  // Equal anchors pin the rectangle to one point of the parent, so sizeDelta is its full size:
  // {360, 40} is 360 by 40 whatever the parent's size.
  rect->anchorMin = rect->anchorMax = layout.anchor;
  rect->anchoredPosition = layout.position;
  rect->sizeDelta = layout.size;
  return o;
}

engine::SceneObject* ImageWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = Widget(parent, name, layout);
  o->AddComponent<engine::Image>()->color = layout.color;
  return o;
}

engine::Image* Decoration(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  auto* image = ImageWidget(parent, name, layout)->GetComponent<engine::Image>();
  image->raycastTarget = false;
  return image;
}

engine::SceneObject* Stretch(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // With the anchors on opposite corners sizeDelta is added to the parent's size, so zero keeps
  // the two equal, even when the parent is resized.
  rect->sizeDelta = {0, 0};
  return o;
}

engine::Text* Label(engine::SceneObject& parent, const WidgetLayout& layout) {
  engine::SceneObject* o = Stretch(parent, "Label");
  auto* label = o->AddComponent<engine::Text>();
  label->text = layout.text;
  label->fontSize = layout.fontSize;
  label->color = layout.textColor;
  label->alignment = engine::TextAlignment::MiddleCenter;
  return label;
}

engine::Button* ButtonWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = ImageWidget(parent, name, layout);
  auto* button = o->AddComponent<engine::Button>();
  // The label is a child of the button's object, so it moves with the button and centres its text
  // on the whole of it.
  Label(*o, layout);
  return button;
}

engine::Button* EventButton(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout,
                            const char* eventName) {
  engine::Button* button = ButtonWidget(parent, name, layout);
  auto* sender = button->GetSceneObject().AddComponent<Zarn::Eventis::EventisSender>();
  engine::Ref<Zarn::Eventis::EventisSender> ref(sender);
  // Only the pointer to the event's name is captured, so the text must outlive the button, as a
  // string literal does.
  button->onClick.Add([ref, eventName] {
    if (ref) ref->Send(eventName);
  });
  return button;
}

// Sets how the image fills but not how much; the caller does that through the returned image. Taps
// pass through it to the widget below.
engine::Image* Fill(engine::SceneObject& parent, const std::string& name, engine::Color color) {
  auto* image = Stretch(parent, name)->AddComponent<engine::Image>();
  image->color = color;
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  image->raycastTarget = false;
  return image;
}

}  // namespace screen_widgets
