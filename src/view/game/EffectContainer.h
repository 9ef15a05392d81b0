#pragma once

#include <memory>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/IEffectContainer.h"
#include "model/emitters/DisplayObjectHandlerShape.h"
#include "model/emitters/StarEmitter.h"
#include "platform/core/Observable.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticlePool.h"
#include "platform/ui/Component.h"

namespace vellodrim {

class MainModel;

// The particle layer over the board: the hint's glitter, the burned runs' outlines, the red
// spray of a refused swap and the combo's rings. It takes no touches and draws nothing itself;
// its only children are the pictures of living stars. Points and rectangles are in the board
// view's coordinates, so the battle screen lays it exactly over the board view.
//
// Two clocks drive it, both the battle screen's: step() on every frame moves the stars (their
// lives count in frames), mainLoop() on every 100 ms tick counts down each burst's emitting
// time and clears spent bursts. Neither stops for the pause.
class EffectContainer : public platform::ui::Component, public IEffectContainer {
  public:
    static constexpr const char* EFFECT_ASSET_STAR_YELLOW = "clips/star_gold";
    static constexpr const char* EFFECT_ASSET_STAR_GREEN = "clips/star_green";
    static constexpr const char* EFFECT_ASSET_STAR_RED = "clips/star_red";
    static constexpr const char* EFFECT_ASSET_STAR_NEGATIVE = "clips/star_blue";
    static constexpr const char* STAR_ASSETS[] = {EFFECT_ASSET_STAR_YELLOW, EFFECT_ASSET_STAR_GREEN,
                                                  EFFECT_ASSET_STAR_RED,
                                                  EFFECT_ASSET_STAR_NEGATIVE};

    // The random stream of the bursts and of the pictures' depths; tests give a seeded one.
    explicit EffectContainer(
        std::unique_ptr<platform::Random> random = platform::makeUnseededRandom());
    ~EffectContainer() override;

    // On the phone (mobileGame) the outline rates are a third.
    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};

    DisplayObjectHandlerShape& renderer() { return renderer_; }
    // Pixels of outline per star per frame.
    double ticksOnPerimeterNum() const { return ticksOnPerimeterNum_; }
    void setTicksOnPerimeterNum(double pixels) { ticksOnPerimeterNum_ = pixels; }
    // The bursts alive, in the order they were made.
    const std::vector<std::unique_ptr<StarEmitter>>& emitters() const { return emitters_; }

    // Yellow glitter along the hinted pair's rectangle.
    void revealRectArea(BoardRect rect);
    // Stars along a burned run's rectangle: green, or the negative star for the monster's run.
    void openRectArea(BoardRect rect, bool monster = false) override;
    // A red spray from the centre of the refused swap's second cell.
    void errorClick(BoardPoint point) override;
    // Two rings of stars, yellow then green, over the whole board view.
    void comboRectArea(BoardRect rect);

    // One 100 ms tick: each burst, in order, counts down its emitting time; a burst whose time
    // was already up is removed with all its stars.
    void mainLoop();
    // One frame: each burst steps once, in order.
    void step();
    // Bursts need no preparing; kept for the battle screen's opening order.
    void buildParticleSystem() {}

  private:
    // Stars per frame along a rectangle's outline: one per ticksOnPerimeterNum pixels, a third
    // on the phone, never below 1.
    double ticksOnPerimeter(const BoardRect& rect) const;
    template <class E>
    E& addEmitter(const char* asset);
    void postSound(const char* soundClass);

    double ticksOnPerimeterNum_ = 40;
    std::unique_ptr<platform::Random> random_;
    platform::particles::ParticlePool pool_;
    DisplayObjectHandlerShape renderer_;
    std::vector<std::unique_ptr<StarEmitter>> emitters_;
};

}  // namespace vellodrim
