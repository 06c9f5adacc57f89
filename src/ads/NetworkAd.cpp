/*
 * Simulates loading by posting a delayed task that answers with success or refusal according to
 * the network's mode. Other events take the same queue, so subscribers hear them on the network's
 * thread.
 */
#include "ads/NetworkAd.h"

#include "ads/AdNetwork.h"
#include "engine/core/GameObject.h"

void NetworkAd::Load(const AdRequest& /*request*/) {
    AdNetwork& network = AdNetwork::Instance();
    if (destroyed || network.Mode() == AdNetworkMode::Off) {
        return;
    }
    network.Post([self = shared_from_this()] { self->Answer(); }, network.Latency());
}

void NetworkAd::Answer() {
    // Tested again, because the ad may have been destroyed during the latency.
    if (destroyed) {
        return;
    }
    // The mode is read when the answer is due, so a change made after Load still counts.
    if (AdNetwork::Instance().Mode() == AdNetworkMode::Fail) {
        onFailedToLoad.Raise(AdNetwork::kNoFill);
        return;
    }
    // Set before the event, so that a handler of onLoaded already finds IsLoaded true.
    loaded = true;
    onLoaded.Raise();
}

void NetworkAd::RaiseLater(AdEvent<>& event) {
    // The captured owner keeps the event alive until the task has run.
    AdNetwork::Instance().Post([self = shared_from_this(), &event] { event.Raise(); });
}

void NetworkAd::SetOverlay(engine::GameObject* root) {
    overlay = root ? engine::HandleOf(*root) : engine::ObjectHandle<engine::GameObject>();
}

void NetworkAd::CloseOverlay() {
    if (engine::GameObject* root = overlay.Get()) {
        engine::GameObject::Destroy(*root);
    }
    overlay = {};
}

void NetworkAd::MarkDestroyed() {
    destroyed = true;
    loaded = false;
    CloseOverlay();
}
