#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/emitters/StarPicture.h"
#include "platform/core/Random.h"
#include "platform/particles/DisplayHandler.h"
#include "platform/ui/Component.h"

namespace vellodrim {

// Shows particles as pictures in a container: a new particle's picture goes in at a random
// depth (index floor(random * children), so below the topmost picture), a dead one's comes
// out, and after each step every living particle's position, rotation, scale and opacity are
// copied onto its picture. Pictures are kept for reuse, so a running burst allocates nothing.
// The container and the random stream must outlive the handler.
class DisplayObjectHandlerShape final : public platform::particles::DisplayHandler {
  public:
    DisplayObjectHandlerShape(platform::ui::Component& container, platform::Random& random);
    ~DisplayObjectHandlerShape() override;

    platform::ui::Component& container() const { return container_; }

    void particleAdded(platform::particles::Emitter& emitter,
                       platform::particles::Particle& particle) override;
    void particleRemoved(platform::particles::Emitter& emitter,
                         platform::particles::Particle& particle) override;
    void particlesUpdated(platform::particles::Emitter& emitter) override;

    // The picture showing a living particle, or null.
    StarPicture* pictureOf(const platform::particles::Particle& particle) const;

  private:
    const StarPicture::Look& lookOf(const std::string& assetId);

    platform::ui::Component& container_;
    platform::Random& random_;
    std::map<std::string, StarPicture::Look, std::less<>> looks_;
    std::vector<std::shared_ptr<StarPicture>> bySlot_;  // by the particle's pool slot
    std::vector<std::shared_ptr<StarPicture>> spare_;
};

}  // namespace vellodrim
