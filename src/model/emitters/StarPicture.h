#pragma once

#include <string>
#include <vector>

#include "platform/ui/Component.h"

namespace vellodrim {

// The picture of one star particle: a picture, or an animated clip played one frame per frame
// of the particle's age, drawn centred on the component's origin so that the particle's
// rotation and scale turn it about its middle. Pictures are reused from particle to particle.
class StarPicture final : public platform::ui::Component {
  public:
    // How one star asset looks, worked out once per asset.
    struct Look {
        std::vector<std::string> frameIds;  // one id for a still picture
        float width = 0;
        float height = 0;
    };

    StarPicture();

    const Look* look() const { return look_; }
    void setLook(const Look* look);
    int frame() const { return frame_; }
    // The clip's frame for a particle of this age, looping.
    void showAge(double age);

    void draw(platform::ui::Canvas& canvas) override;

  private:
    const Look* look_ = nullptr;
    int frame_ = 0;
};

}  // namespace vellodrim
