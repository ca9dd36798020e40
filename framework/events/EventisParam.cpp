/*
 * Answers questions about the stored value through the ops_ table of its type; a null ops_ marks
 * the empty parameter, which reports NULL.
 */
#include "framework/events/EventisParam.h"

#include "engine/core/NumberText.h"

namespace Zarn::Eventis {

namespace ParamDetail {

std::string FloatText(double value) { return engine::NumberText::General(value); }

}  // namespace ParamDetail

namespace {
const std::string& NullName() {
  // Static, so the name getters can return a reference for an empty parameter too.
  static const std::string name = "NULL";
  return name;
}
}  // namespace

// A null char pointer is stored as an empty string, so HasValue is true, unlike with a nullptr
// literal.
EventisParam::EventisParam(const char* text) : EventisParam(std::string(text ? text : "")) {}

EventisParam::EventisParam(std::string_view text) : EventisParam(std::string(text)) {}

const engine::Object* EventisParam::ObjectPointer(bool& isObjectPointer, bool& isConst) const {
  isObjectPointer = ops_ && ops_->object;
  isConst = isObjectPointer && ops_->objectIsConst;
  return isObjectPointer ? ops_->object(ops_->address(storage_)) : nullptr;
}

const std::string& EventisParam::TypeName() const { return ops_ ? ops_->typeName() : NullName(); }

const std::string& EventisParam::FullTypeName() const { return ops_ ? ops_->fullTypeName() : NullName(); }

std::string EventisParam::Text() const { return ops_ ? ops_->text(ops_->address(storage_)) : NullName(); }

}  // namespace Zarn::Eventis
