// The one record that carries every named event, with its fixed set of parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ObjectRef.h"

// The option bag lives in a layer above this one; events only pass it along.
class GeneralOptions;

namespace Zarn::Events {

/// Made only through the factory functions; every field is public for listeners to read.
/// Parameters an event does not carry are 0, the empty text or none.
class BaseEvent {
  public:
    /// Every field from the arguments.
    static BaseEvent Create(std::string_view type, float time, ObjectRef sender, ObjectRef origin,
                            int32_t intParam, float floatParam, std::string stringParam,
                            ObjectRef objectParam,
                            std::shared_ptr<GeneralOptions> generalOptionsParam);
    /// Untimed (time 0), raised first by `sender`, without options.
    static BaseEvent CreateSimple(std::string_view type, ObjectRef sender, int32_t intParam,
                                  float floatParam, std::string stringParam, ObjectRef objectParam);
    /// As CreateSimple, stamped with the game clock now.
    static BaseEvent CreateTimedSimple(std::string_view type, ObjectRef sender, int32_t intParam,
                                       float floatParam, std::string stringParam,
                                       ObjectRef objectParam);
    /// Untimed, raised first by `sender`, carrying only the options.
    static BaseEvent CreateOptions(std::string_view type, ObjectRef sender,
                                   std::shared_ptr<GeneralOptions> generalOptionsParam);
    /// As CreateOptions, stamped with the game clock now.
    static BaseEvent CreateTimedOptions(std::string_view type, ObjectRef sender,
                                        std::shared_ptr<GeneralOptions> generalOptionsParam);
    /// A copy of `e` passed on by `sender`: everything else, the origin too, is kept.
    static BaseEvent CloneWithNewSender(const BaseEvent& e, ObjectRef sender);

    std::string type;
    float time = 0.0f;  // game seconds when a timed event was made; 0 for untimed ones
    int32_t intParam = 0;
    float floatParam = 0.0f;
    std::string stringParam;
    ObjectRef objectParam;
    std::shared_ptr<GeneralOptions> generalOptionsParam;
    ObjectRef sender;  // who passed this record on last
    ObjectRef origin;  // who raised the event first

  private:
    BaseEvent() = default;
};

}  // namespace Zarn::Events
