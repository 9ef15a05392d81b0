// Speed of the board rules on 10 x 10 boards: the run search and the solver run for every
// hint, every monster move and inside every deal and refill loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/LevelPlayingData.h"
#include "model/entity/rpg/Action.h"

using namespace vellodrim;

namespace {

std::shared_ptr<LevelData> level(int kindCount) {
    auto kinds = std::make_shared<std::vector<std::shared_ptr<ItemType>>>();
    for (int id = 1; id <= kindCount; ++id) {
        auto kind = std::make_shared<ItemType>();
        kind->itemId = id;
        kind->action = std::make_shared<Action>(Action::ACTION_ATTACK_DAMAGE, 1, 1);
        kinds->push_back(kind);
    }
    auto data = std::make_shared<LevelData>();
    data->setItemTypes(kinds);
    return data;
}

// Sixty-four dealt boards, so the figures are not those of one lucky board.
std::vector<std::unique_ptr<LevelPlayingData>> boardsAtRest(int kindCount) {
    std::vector<std::unique_ptr<LevelPlayingData>> boards;
    for (int seed = 1; seed <= 64; ++seed) {
        auto board = std::make_unique<LevelPlayingData>();
        board->setRandom(std::make_shared<platform::SeededRandom>(seed));
        board->createNewItems(level(kindCount));
        boards.push_back(std::move(board));
    }
    return boards;
}

void BM_findBurnItems(benchmark::State& state) {
    const auto boards = boardsAtRest(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[i++ % boards.size()]->findBurnItems());
    }
}
BENCHMARK(BM_findBurnItems)->Arg(3)->Arg(6);

void BM_findMoveItemResolve(benchmark::State& state) {
    const auto boards = boardsAtRest(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[i++ % boards.size()]->findMoveItemResolve());
    }
}
BENCHMARK(BM_findMoveItemResolve)->Arg(3)->Arg(6);

// The solver alone, on the kind ids the board copies its cells into.
void BM_KindGridFindMove(benchmark::State& state) {
    const auto boards = boardsAtRest(static_cast<int>(state.range(0)));
    std::vector<KindGrid> grids;
    for (const auto& board : boards) {
        KindGrid grid(10, 10);
        for (int i = 0; i < 100; ++i) {
            grid.set(i % 10, i / 10, board->items[i]->itemType()->itemId());
        }
        grids.push_back(grid);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grids[i++ % grids.size()].findMove());
    }
}
BENCHMARK(BM_KindGridFindMove)->Arg(3)->Arg(6);

void BM_createNewItems(benchmark::State& state) {
    LevelPlayingData board;
    board.setRandom(std::make_shared<platform::SeededRandom>(1));
    board.levelData = level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.createNewItems();
    }
}
BENCHMARK(BM_createNewItems)->Arg(3)->Arg(6);

}  // namespace
