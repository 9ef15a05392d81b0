/*
 * Converts a game to and from its JSON record. Writing stores every property, while reading
 * restores only some, so the remaining ones start from their defaults.
 */
#include "model/entity/GameSharedObject.h"

#include "model/entity/RecordReader.h"

namespace vellodrim {

std::shared_ptr<GameSharedObject> GameSharedObject::castToGameSharedObject(
    const nlohmann::json& record) {
    auto game = std::make_shared<GameSharedObject>();
    game->currentLevel = RecordReader::intField(record, "currentLevel");
    game->currentOpenLevel = RecordReader::intField(record, "currentOpenLevel");
    game->playScore = RecordReader::intField(record, "playScore");
    game->playStar = RecordReader::intField(record, "playStar");
    // Goes through the setter so that a negative stored score becomes 0.
    game->setScore(RecordReader::intField(record, "score"));
    const auto* hero = RecordReader::field(record, "personage");
    // An absent, null or non-object hero leaves personage as none. That matches toRecord, which
    // writes null when there is no hero, so such a game survives a save and a load.
    if (hero && hero->is_object()) {
        game->personage = Personage::cast(*hero);
    }
    return game;
}

nlohmann::json GameSharedObject::toRecord() const {
    return nlohmann::json{
        {"personage", personage() ? personage()->toRecord() : nlohmann::json(nullptr)},
        {"score", score()},
        {"currentLevel", currentLevel()},
        {"currentOpenLevel", currentOpenLevel()},
        {"playScore", playScore()},
        {"playStar", playStar()},
        {"playerExperience", playerExperience()},
        {"playerWin", playerWin()},
        {"hasLevelUp", hasLevelUp()},
    };
}

}  // namespace vellodrim
