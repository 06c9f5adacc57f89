// A component for tests that writes every hook it receives into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Cloneable.h"

namespace engine::test {

/// Lines like "a.Awake" or "b.Pause(1)", in the order the hooks ran.
using Journal = std::vector<std::string>;

class Recorder : public Cloneable<Recorder> {
  public:
    Recorder(Journal& journal, std::string label) : journal(&journal), label(std::move(label)) {
        OnMessage("OnSpawn", &Recorder::OnSpawn);
        SetUpdates(true);
        SetLateUpdates(true);
    }

    Journal* journal;  // owned by the test, outlives the component
    std::string label;
    /// Run inside Update after it is journalled, to act in the middle of a pass.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(1)" : "Pause(0)"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    void OnSpawn() { Note("OnSpawn"); }
    void Note(const std::string& hook) { journal->push_back(label + "." + hook); }
};

}  // namespace engine::test
