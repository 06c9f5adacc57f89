// The component of a type on an object, made when it has none.
#pragma once

#include "engine/core/GameObject.h"

namespace Zarn::Extensions {

class SceneObjectExtension {
  public:
    /// The first T on `go`, or a new one added to it.
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& go) {
        if (T* existing = go.GetComponent<T>()) {
            return *existing;
        }
        return go.AddComponent<T>();
    }
};

}  // namespace Zarn::Extensions
