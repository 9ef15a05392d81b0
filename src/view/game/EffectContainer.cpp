/*
 * Creates bursts of stars for board events and runs them until their time is up. Each request adds
 * its emitters through addEmitter(), sets their shape, rate and duration, and dispatches one sound
 * event. All emitters share one pool, one random stream and one renderer. step() advances the
 * stars but removes no burst; mainLoop() counts the time and takes spent bursts out of the list.
 */
#include "view/game/EffectContainer.h"

#include <algorithm>

#include "events/SoundEvent.h"
#include "model/Const.h"
#include "model/MainModel.h"
#include "model/emitters/ComboEmitter.h"
#include "model/emitters/ErrorClickEmitter.h"
#include "model/emitters/OpenRectAreaEmitter.h"
#include "model/emitters/RevealEmitter.h"

namespace vellodrim {

namespace {
// The combo's rings are capped on every device.
constexpr double COMBO_YELLOW_MAX_RATE = 20;
constexpr double COMBO_GREEN_MAX_RATE = 10;
// The refused swap's spray keeps its rate on the phone too.
constexpr double ERROR_CLICK_RATE = 20;
}  // namespace

// random_ is declared before renderer_, so it is already set when the renderer receives it. It
// must not be null, since it is dereferenced here.
EffectContainer::EffectContainer(std::unique_ptr<platform::Random> random)
    : random_(std::move(random)), renderer_(*this, *random_) {
    setInputEnabled(false);
}

// The bursts go first: their stars leave this layer through the renderer.
EffectContainer::~EffectContainer() {
    emitters_.clear();
}

// At the default 40, a 200 by 100 rectangle has an outline of 600 and gives 15, or 5 on the phone.
// A 20 by 20 one gives 2, and on the phone 0.67 raised to 1, because the floor comes after the
// division.
double EffectContainer::ticksOnPerimeter(const BoardRect& rect) const {
    double t = 2 * (rect.width + rect.height) / ticksOnPerimeterNum_;
    if (mainModel() && mainModel()->mobileGame()) {
        t /= 3;
    }
    return t < 1 ? 1 : t;
}

// emitters_ owns the burst. The reference survives growth of the vector, because only the pointers
// move, but it ends when mainLoop() removes the burst.
template <class E>
E& EffectContainer::addEmitter(const char* asset) {
    auto emitter = std::make_unique<E>(pool_, *random_, nullptr, asset);
    emitter->setDisplayHandler(&renderer_);
    E& ref = *emitter;
    emitters_.push_back(std::move(emitter));
    return ref;
}

void EffectContainer::postSound(const char* soundClass) {
    SoundEvent event(SoundEvent::PLAY_SOUND_EFFECT, soundClass);
    dispatchEvent(event);
}

void EffectContainer::revealRectArea(BoardRect rect) {
    auto& emitter = addEmitter<RevealEmitter>(EFFECT_ASSET_STAR_YELLOW);
    emitter.point().setRect(rect.x, rect.y, rect.width, rect.height);
    // Twice the outline rate, so the hint is denser than a burned run of the same size.
    emitter.setRate(ticksOnPerimeter(rect) * 2);
    emitter.setDuration(Const::REVEAL_EMITTER_FRAME_DURATION);
    postSound(SoundEvent::REVEAL_RECT_AREA_SOUND_EFFECT);
}

void EffectContainer::openRectArea(BoardRect rect, bool monster) {
    auto& emitter = addEmitter<OpenRectAreaEmitter>(monster ? EFFECT_ASSET_STAR_NEGATIVE
                                                            : EFFECT_ASSET_STAR_GREEN);
    emitter.point().setRect(rect.x, rect.y, rect.width, rect.height);
    emitter.setRate(ticksOnPerimeter(rect));
    emitter.setDuration(Const::OPEN_RECT_AREA_EMITTER_FRAME_DURATION);
    postSound(SoundEvent::OPEN_RECT_AREA_SOUND_EFFECT);
}

void EffectContainer::errorClick(BoardPoint point) {
    auto& emitter = addEmitter<ErrorClickEmitter>(EFFECT_ASSET_STAR_RED);
    emitter.point().setPoint({point.x, point.y});
    emitter.setRate(ERROR_CLICK_RATE);
    emitter.setDuration(Const::ERROR_CLICK_EMITTER_FRAME_DURATION);
    postSound(SoundEvent::ERROR_CLICK_SOUND_EFFECT);
}

void EffectContainer::comboRectArea(BoardRect rect) {
    const double t = ticksOnPerimeter(rect);
    const platform::particles::Point centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const double radius = std::min(rect.width, rect.height) / 3;
    struct Ring {
        const char* asset;
        double maxRate;
    };
    for (Ring ring : {Ring{EFFECT_ASSET_STAR_YELLOW, COMBO_YELLOW_MAX_RATE},
                      Ring{EFFECT_ASSET_STAR_GREEN, COMBO_GREEN_MAX_RATE}}) {
        auto& emitter = addEmitter<ComboEmitter>(ring.asset);
        emitter.point().setCentre(centre);
        emitter.point().setRadius(radius);
        // An outline rate of 60 is cut to 20 and 10 for the two rings; a rate of 8 is below both
        // caps and serves both.
        emitter.setRate(std::min(t, ring.maxRate));
        emitter.setDuration(Const::COMBO_RECT_AREA_EMITTER_FRAME_DURATION);
    }
    postSound(SoundEvent::COMBO_SOUND_EFFECT);
}

void EffectContainer::mainLoop() {
    for (auto& emitter : emitters_) {
        // The time is tested before it is counted down, so a burst that reaches 0 on this tick
        // stays until the next one.
        if (emitter->duration() != 0) {
            emitter->stepWithDuration();
        } else {
            emitter->killAllParticles();
            // Only the slot is emptied here; erasing inside the loop would invalidate its
            // iterators.
            emitter.reset();
        }
    }
    std::erase(emitters_, nullptr);
}

// The loop walks the vector itself, so nothing called from nextStep() may add or remove a burst.
void EffectContainer::step() {
    for (auto& emitter : emitters_) {
        emitter->nextStep();
    }
}

}  // namespace vellodrim
