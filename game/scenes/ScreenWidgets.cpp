/*
 * Builds scene objects for the UI in layers, each helper adding to what a simpler one made. Widget
 * pins a rectangle to one anchor point; ImageWidget puts an image on it, ButtonWidget a button and
 * a label, and EventButton a click handler. Stretch is the other base: Label, Cover and Fill start
 * from it and so follow their parent's size. Layout values are written once, at build time.
 */
#include "game/scenes/ScreenWidgets.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventisSender.h"
#include "game/scenes/LooksLayout.h"

namespace screen_widgets {

namespace {

// A parent with no Image gives a default ImageLook. The shape is returned by value, so a later
// change to the parent's look does not reach what was built with it.
engine::ImageLook ParentShape(engine::SceneObject& parent) {
  const engine::Image* image = parent.GetComponent<engine::Image>();
  return image ? InnerShape(image->look) : engine::ImageLook{};
}

}  // namespace

void ApplyLook(engine::Image& image, const std::string& look) { image.look = LooksLayout::Named(look).image; }

void ApplyLook(engine::Button& button, const std::string& look) {
  const WidgetLook& states = LooksLayout::Named(look);
  button.pressedScale = states.pressedScale;
  button.pressedTint = states.pressedTint;
  button.disabledTint = states.disabledTint;
}

// Starts from a default ImageLook and takes over two fields, so any other field of `outer` is
// dropped unless it is copied here too.
engine::ImageLook InnerShape(const engine::ImageLook& outer) {
  engine::ImageLook shape;
  shape.cornerRadius = outer.cornerRadius;
  shape.gradient = outer.gradient;
  return shape;
}

engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  // With both anchors on one point the anchored span is zero, so sizeDelta is the whole size:
  // {620, 100} stays 620 by 100 whatever the parent measures.
  rect->anchorMin = rect->anchorMax = layout.anchor;
  rect->anchoredPosition = layout.position;
  rect->sizeDelta = layout.size;
  return o;
}

engine::SceneObject* ImageWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = Widget(parent, name, layout);
  auto* image = o->AddComponent<engine::Image>();
  image->color = layout.color;
  ApplyLook(*image, layout.look);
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
  // Anchors on opposite corners span the parent, and a zero sizeDelta adds nothing to that span,
  // so the rectangle keeps matching the parent.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return o;
}

// Uses only the text fields of `layout`; its anchor, position, size and look are ignored here, as
// the parent already has its rectangle.
engine::Text* Label(engine::SceneObject& parent, const WidgetLayout& layout) {
  engine::SceneObject* o = Stretch(parent, "Label");
  auto* label = o->AddComponent<engine::Text>();
  label->text = layout.text;
  label->fontSize = layout.fontSize;
  label->color = layout.textColor;
  label->alignment = engine::TextAlignment::MiddleCenter;
  label->font = layout.font;
  label->outlineWidth = layout.textOutline;
  label->outlineColor = layout.textOutlineColor;
  return label;
}

// Makes two objects, the named one and its "Label" child. The returned Text is on the child.
engine::Text* Caption(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  return Label(*Widget(parent, name, layout), layout);
}

engine::Button* ButtonWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = ImageWidget(parent, name, layout);
  auto* button = o->AddComponent<engine::Button>();
  ApplyLook(*button, layout.look);
  Label(*o, layout);
  return button;
}

engine::Button* EventButton(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout,
                            const char* eventName) {
  engine::Button* button = ButtonWidget(parent, name, layout);
  auto* sender = button->GetSceneObject().AddComponent<Zarn::Eventis::EventisSender>();
  engine::Ref<Zarn::Eventis::EventisSender> ref(sender);
  // Captures the pointer, not the characters, so `eventName` must outlive the button, as a string
  // literal does. The Ref is tested on each click, so one that no longer holds a sender sends
  // nothing.
  button->onClick.Add([ref, eventName] {
    if (ref) ref->Send(eventName);
  });
  return button;
}

engine::Image* Cover(engine::SceneObject& parent, const std::string& name, engine::Color color) {
  auto* image = Stretch(parent, name)->AddComponent<engine::Image>();
  image->color = color;
  image->look = ParentShape(parent);
  image->raycastTarget = false;
  return image;
}

engine::Image* Fill(engine::SceneObject& parent, const std::string& name, engine::Color color) {
  return Fill(parent, name, color, ParentShape(parent));
}

engine::Image* Fill(engine::SceneObject& parent, const std::string& name, engine::Color color,
                    const engine::ImageLook& shape) {
  auto* image = Stretch(parent, name)->AddComponent<engine::Image>();
  image->color = color;
  image->look = shape;
  // The filled portion is not set here; whoever drives the bar sets it on the returned image.
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  image->raycastTarget = false;
  return image;
}

}  // namespace screen_widgets
