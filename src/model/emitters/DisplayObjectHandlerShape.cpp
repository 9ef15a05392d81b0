/*
 * Mirrors an emitter's particles as child pictures of a container. The particle's pool slot is the
 * link between the two: adding files the picture under the slot, updating finds it there, and
 * removing empties the slot and puts the picture among the spares for the next particle. What an
 * asset looks like is worked out once per asset id and then shared by the pictures.
 */
#include "model/emitters/DisplayObjectHandlerShape.h"

#include "platform/particles/Emitter.h"
#include "platform/ui/AssetMetrics.h"

namespace vellodrim {

using platform::particles::Emitter;
using platform::particles::Particle;

DisplayObjectHandlerShape::DisplayObjectHandlerShape(platform::ui::Component& container,
                                                     platform::Random& random)
    : container_(container), random_(random) {}

// Only pictures still filed under a slot are in the container; the spare ones were taken out when
// their particles died.
DisplayObjectHandlerShape::~DisplayObjectHandlerShape() {
    for (auto& picture : bySlot_) {
        if (picture) {
            container_.removeChild(*picture);
        }
    }
}

const StarPicture::Look& DisplayObjectHandlerShape::lookOf(const std::string& assetId) {
    auto found = looks_.find(assetId);
    if (found != looks_.end()) {
        return found->second;
    }
    auto& metrics = platform::ui::AssetMetrics::current();
    StarPicture::Look look;
    // A frame count of 0 means the asset is no clip, so its own id serves as the single frame.
    const int frames = metrics.clipFrameCount(assetId);
    if (frames > 0) {
        for (int i = 0; i < frames; ++i) {
            look.frameIds.push_back(platform::ui::AssetMetrics::clipFrameId(assetId, i));
        }
    } else {
        look.frameIds.push_back(assetId);
    }
    // The first frame's size stands for the whole clip.
    const auto size = metrics.imageSize(look.frameIds.front());
    look.width = size.width;
    look.height = size.height;
    // A map's entries do not move when others are inserted, so the address passed to setLook stays
    // valid while this handler lives.
    return looks_.emplace(assetId, std::move(look)).first->second;
}

void DisplayObjectHandlerShape::particleAdded(Emitter&, Particle& particle) {
    std::shared_ptr<StarPicture> picture;
    if (!spare_.empty()) {
        picture = std::move(spare_.back());
        spare_.pop_back();
    } else {
        picture = std::make_shared<StarPicture>();
    }
    // A spare picture still carries its last particle's state, so look, place, rotation, scale and
    // opacity are all set again before it is shown.
    picture->setLook(particle.image != nullptr ? &lookOf(*particle.image) : nullptr);
    picture->move(static_cast<float>(particle.x), static_cast<float>(particle.y));
    picture->setRotation(static_cast<float>(particle.rotation));
    picture->setScale(static_cast<float>(particle.scale));
    picture->setAlpha(static_cast<float>(particle.alpha));
    // The children are counted before the insertion: with 4 children a draw of 0.5 gives index 2,
    // and an empty container gives 0.
    const auto index =
        static_cast<std::size_t>(random_.next() * static_cast<double>(container_.numChildren()));
    container_.addChildAt(picture, index);
    // Slots can arrive in any order: slot 7 with a size of 3 grows the list to 8 and leaves the
    // gaps null, which the other methods check for.
    if (particle.slot() >= bySlot_.size()) {
        bySlot_.resize(particle.slot() + 1);
    }
    bySlot_[particle.slot()] = std::move(picture);
}

void DisplayObjectHandlerShape::particleRemoved(Emitter&, Particle& particle) {
    if (particle.slot() >= bySlot_.size() || !bySlot_[particle.slot()]) {
        return;
    }
    // Moving the pointer out leaves the slot null for its next particle and keeps the picture
    // alive once the container lets go of it.
    std::shared_ptr<StarPicture> picture = std::move(bySlot_[particle.slot()]);
    container_.removeChild(*picture);
    spare_.push_back(std::move(picture));
}

void DisplayObjectHandlerShape::particlesUpdated(Emitter& emitter) {
    for (const Particle& particle : emitter.particles()) {
        StarPicture* picture = pictureOf(particle);
        if (picture == nullptr) {
            continue;
        }
        picture->move(static_cast<float>(particle.x), static_cast<float>(particle.y));
        picture->setRotation(static_cast<float>(particle.rotation));
        picture->setScale(static_cast<float>(particle.scale));
        picture->setAlpha(static_cast<float>(particle.alpha));
        picture->showAge(particle.age());
    }
}

StarPicture* DisplayObjectHandlerShape::pictureOf(const Particle& particle) const {
    return particle.slot() < bySlot_.size() ? bySlot_[particle.slot()].get() : nullptr;
}

}  // namespace vellodrim
