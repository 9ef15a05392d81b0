/*
 * Runs the fight itself: it clones the two fighters, alternates their turns and turns each burned
 * run into damage, health or bonus armour. A run enters at burnItems, is faded by the board view,
 * takes effect in actionPlayProcess and, after a wait, returns to the board rules through the
 * record's completeFunction. On the monster's turn nextTurn asks the board for a swap, highlights
 * it and later plays it through makeMove. currentTurn decides who attacks and who defends, so it
 * must not change while a run is pending. createNewBattle has to come first, since the other steps
 * need both fighters.
 */
#include "model/LevelBattleData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "events/SoundEvent.h"
#include "model/Const.h"
#include "model/IEffectContainer.h"
#include "model/IEffectTextContainer.h"
#include "model/IEffectUnitContainer.h"
#include "model/IGameArea.h"
#include "model/IMainContainer.h"
#include "model/LevelPlayingData.h"
#include "model/vo/BurnLineProcessData.h"
#include "platform/core/SaturatingInt.h"

namespace vellodrim {

// The game area is borrowed, not owned; it may be set after construction, but it must be there
// before the first battle.
LevelBattleData::LevelBattleData(IGameArea* gameArea) : gameArea(gameArea) {}

LevelBattleData::~LevelBattleData() = default;

void LevelBattleData::cancelPending() {
    // The fade callback is held by the board view, where no timer of this class can reach it;
    // renewing the epoch is what makes it stale.
    epoch_.renew();
    burnLineWait_.cancel();
    monsterMoveDelay_.cancel();
}

void LevelBattleData::createNewBattle() {
    const auto& model = mainModel();
    if (!model || !model->currentGame() || !model->currentGame()->personage()) {
        throw std::logic_error("LevelBattleData: a battle needs a current game with a personage");
    }
    const auto level = model->currentLevelData();
    if (!level || !level->monster()) {
        throw std::logic_error("LevelBattleData: a battle needs a current level with a monster");
    }
    // The checks come before this line, so a refused call leaves the running battle and its timers
    // as they were.
    cancelPending();
    auto hero = model->currentGame()->personage()->clone();
    hero->fullHealthRecovery();
    hero->resetAddArmorValue();
    personage = hero;
    auto opponent = level->monster()->clone();
    opponent->fullHealthRecovery();
    opponent->resetAddArmorValue();
    monster = opponent;
    gameArea->mainContainer().setLock(false);
    currentTurn = CURRENT_TURN_PERSONAGE;
}

void LevelBattleData::nextTurn() {
    if (currentTurn() == CURRENT_TURN_MONSTER) {
        gameArea->mainContainer().setLock(false);
        currentTurn = CURRENT_TURN_PERSONAGE;
        return;
    }
    currentTurn = CURRENT_TURN_MONSTER;
    LevelPlayingData& board = gameArea->levelPlayingData();
    const auto move = board.findMoveItemResolve();
    // The deal and the refill accept only boards on which findMove succeeds, so a board at rest
    // has a swap. A level whose board was not dealt also ends up here, because its kind grid is
    // empty.
    if (!move) {
        throw std::logic_error(
            "LevelBattleData: the monster's turn began on a board without a swap");
    }
    IMainContainer& view = gameArea->mainContainer();
    view.setLock(true);
    view.showHelpMove(board.getItemIdByCoordinates(move->coordinatesA),
                      board.getItemIdByCoordinates(move->coordinatesB));
    // The swap is copied into the callback because the local result is gone when the delay ends.
    monsterMoveDelay_ = platform::Scheduler::current().setTimeout(
        Const::MONSTER_MAKE_MOVE_DELAY, epoch_.guard([this, m = *move] { monsterMakeMove(m); }));
}

void LevelBattleData::monsterMakeMove(const MoveItem& move) {
    gameArea->mainContainer().hideHelpAll();
    gameArea->levelPlayingData().makeMove(move);
}

void LevelBattleData::burnItems(const std::shared_ptr<BurnLineProcessData>& record) {
    IMainContainer& view = gameArea->mainContainer();
    const BoardRect rect = view.getItemsRect(record->burnItemsIndexes);
    if (currentTurn() == CURRENT_TURN_PERSONAGE) {
        gameArea->effectTextContainer().showEffect(record->experience, rect);
        gameArea->effectContainer().openRectArea(rect, false);
    } else {
        gameArea->effectContainer().openRectArea(rect, true);
    }
    view.burnItems(epoch_.guard([this](const std::shared_ptr<BurnLineProcessData>& faded) {
        burnLineComplete(faded);
    }),
                   record);
}

void LevelBattleData::burnLineComplete(const std::shared_ptr<BurnLineProcessData>& record) {
    // The effect comes before the wait, so health and armour already have their new values when
    // the board goes on to the next run.
    actionPlayProcess(*record);
    burnLineWait_ = platform::Scheduler::current().setTimeout(
        BURN_LINE_WAIT, epoch_.guard([this, record] { actionPlayProcessComplete(record); }));
}

void LevelBattleData::actionPlayProcessComplete(
    const std::shared_ptr<BurnLineProcessData>& record) {
    if (record->completeFunction) {
        record->completeFunction(record);
    }
}

void LevelBattleData::actionPlayProcess(const BurnLineProcessData& record) {
    const bool personageTurn = currentTurn() == CURRENT_TURN_PERSONAGE;
    // The cast gives both branches the common type Unit; Personage and Monster have no other type
    // to meet in.
    Unit& attacker = personageTurn ? static_cast<Unit&>(*personage()) : *monster();
    Unit& defender = personageTurn ? static_cast<Unit&>(*monster()) : *personage();
    IEffectUnitContainer& attackerLayer =
        personageTurn ? gameArea->battleEffectPersonage() : gameArea->battleEffectMonster();
    IEffectUnitContainer& defenderLayer =
        personageTurn ? gameArea->battleEffectMonster() : gameArea->battleEffectPersonage();

    // validateLevel refuses item kinds without an action, so a record made by burnLine carries
    // one.
    const Action& action = *record.action;
    const int amount = action.value() * record.burnItemsLength;
    int d = 0;
    int h = 0;
    int b = 0;
    bool defenderHadBonusArmor = false;
    switch (action.actionType()) {
        case Action::ACTION_ATTACK_DAMAGE:
        case Action::ACTION_ATTACK_ARCHER:
            // The sum is taken in 64 bits and then clamped to int. Damage 10, amount 12 and armour
            // 15 give 7; with armour 30 the result would be -8 and is raised to 1.
            d = std::max(1, platform::SaturatingInt::fromWide(std::int64_t{attacker.damage()} +
                                                              amount - defender.armor()));
            defenderHadBonusArmor = defender.addArmorValue() != 0;
            if (defenderHadBonusArmor) {
                // Bonus armour is used up by the hit: 7 damage against 5 bonus points leaves 2
                // damage and no bonus. The minimum of 1 was applied earlier, so a hit can be
                // absorbed down to 0.
                const int absorbed = std::min(d, defender.addArmorValue());
                d -= absorbed;
                defender.addArmorValue = defender.addArmorValue() - absorbed;
            }
            break;
        case Action::ACTION_ATTACK_MAGIC:
            // Magic passes by both the armour and the bonus armour, which therefore is not used
            // up.
            d = std::max(1, platform::SaturatingInt::add(attacker.intelligence(), amount));
            break;
        case Action::ACTION_UP_HEALTH:
            h = amount;
            if (personageTurn && personage()->battleType() == Personage::BATTLE_TYPE_MAGE) {
                h = static_cast<int>(std::ceil(h * Action::MAGE_HEALTH_ABILITY));
            }
            break;
        case Action::ACTION_UP_ARMOR:
            b = amount;
            break;
        default:
            // Money is worked out and changes nothing; an unknown type does nothing at all.
            return;
    }
    // The amounts that the action does not use are still 0, so these three lines serve each kind
    // of action.
    defender.setHealth(defender.health() - d);
    attacker.setHealth(platform::SaturatingInt::add(attacker.health(), h));
    attacker.addArmorValue = platform::SaturatingInt::add(attacker.addArmorValue(), b);

    // The flag was taken before the absorption, so the armoured clip and sound are chosen even
    // when this hit used up the last bonus point.
    const std::string clip = action.effect(defenderHadBonusArmor);
    switch (action.actionType()) {
        case Action::ACTION_UP_HEALTH:
            attackerLayer.playAnimationEffect(clip, h, action.color());
            break;
        case Action::ACTION_UP_ARMOR:
            attackerLayer.playAnimationEffect(clip, b, action.color());
            break;
        default:
            defenderLayer.playAnimationEffect(clip, -d, action.color());
            break;
    }
    SoundEvent sound(SoundEvent::PLAY_SOUND_EFFECT, action.soundEffect(defenderHadBonusArmor));
    gameArea->dispatchBattleEvent(sound);
}

}  // namespace vellodrim
