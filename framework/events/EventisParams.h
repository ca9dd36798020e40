#pragma once
// EventisParams: what one receiver of a raised event gets, made on the stack for every
// receiver of every raise, so a receiver may change its Sender without affecting others.
//
// It refers to the raised parameter, which lives until the raise returns; it can therefore
// be neither copied nor kept. A receiver that needs the value later copies it out
// (GetParamAs<T>(), or a copy of GetParam()).

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/EventisParam.h"

namespace Zarn::Eventis {

class EventisParams {
 public:
  EventisParams(engine::Component* sender, const EventisParam& param) : sender_(sender), param_(&param) {}
  EventisParams(const EventisParams&) = delete;
  EventisParams& operator=(const EventisParams&) = delete;

  // The component that raised the event, or null (also once it has been deleted).
  engine::Component* Sender() const { return sender_.Get(); }
  void SetSender(engine::Component* sender) { sender_ = sender; }

  // The parameter as raised; empty when the event was raised without one. Never fails.
  const EventisParam& GetParam() const { return *param_; }

  // The parameter as a T. A pointer to an engine object converts to a pointer to any class
  // the object has (a null pointer, or no parameter at all, gives null for pointer types).
  // Any other parameter must be exactly a T. When it is not (or when a value type is asked
  // of an absent parameter), an error line names both types and T{} is returned; the
  // delivery goes on. Types without a default value use TryGetParamAs.
  template <class T>
  T GetParamAs() const {
    static_assert(std::is_default_constructible_v<T>, "use TryGetParamAs<T>() for this type");
    if (const T* value = param_->TryGet<T>()) return *value;
    if constexpr (std::is_pointer_v<T>) {
      if (!param_->HasValue()) return nullptr;
      using P = std::remove_pointer_t<T>;
      if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<P>>) {
        bool isObject = false;
        bool isConst = false;
        const engine::Object* object = param_->ObjectPointer(isObject, isConst);
        if (isObject && (std::is_const_v<P> || !isConst)) {
          if (!object) return nullptr;
          if (auto* cast = dynamic_cast<const std::remove_cv_t<P>*>(object)) {
            return const_cast<T>(cast);
          }
        }
      }
    }
    ReportWrongType(ParamDetail::TypeNameOf<T>(), ParamDetail::FullTypeNameOf<T>());
    return T{};
  }

  // The parameter if it is exactly a T, else null (no log line). Valid during the delivery.
  template <class T>
  const T* TryGetParamAs() const {
    return param_->TryGet<T>();
  }

 private:
  // Names the types short, or with their template arguments where the short names agree.
  void ReportWrongType(const std::string& expected, const std::string& expectedFull) const;

  engine::Ref<engine::Component> sender_;
  const EventisParam* param_;
};

}  // namespace Zarn::Eventis
