// The templates of the music and sound holders, and their creation on the home screen.
#pragma once

namespace engine {
class GameObject;
class Scene;
class World;
}  // namespace engine

/// The holders' settings live here: the clips come from assets/sounds, and the music
/// loops and starts by itself as soon as its holder wakes.
class AudioHolders {
  public:
    /// A template object with an audio source playing "sounds/music.wav" and a MusicBase.
    static engine::GameObject& MusicTemplate(engine::Scene& scene);
    /// A template object with an audio source and a SoundBase holding the six effects.
    static engine::GameObject& SoundTemplate(engine::Scene& scene);
    /// Instantiates each template whose holder has no Instance yet.
    static void CreateMissing(engine::World& world, const engine::GameObject& musicTemplate,
                              const engine::GameObject& soundTemplate);
};
