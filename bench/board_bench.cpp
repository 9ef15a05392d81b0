// Speed of the board rules on 10 x 10 boards: the run search and the solver run for every
// hint, every monster move and inside every deal and refill loop. The literal rules the solver
// is proven equal to (tests/battle) run on the same boards, for the ratio between the two.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "LiteralBoardRules.h"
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

// The same boards just after the solver's swap: each holds the run that swap makes, as the
// first search of every move finds it.
std::vector<std::unique_ptr<LevelPlayingData>> boardsAfterASwap(int kindCount) {
    auto boards = boardsAtRest(kindCount);
    for (auto& board : boards) {
        const auto move = board->findMoveItemResolve();
        const auto a = board->getItemByCoordinates(move->coordinatesA);
        const auto b = board->getItemByCoordinates(move->coordinatesB);
        const auto kind = a->itemType();
        a->setItemType(b->itemType());
        b->setItemType(kind);
    }
    return boards;
}

void searchRuns(benchmark::State& state,
                const std::vector<std::unique_ptr<LevelPlayingData>>& boards) {
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto run = boards[i++ % boards.size()]->findBurnItems();
        found += run.empty() ? 0 : 1;
        benchmark::DoNotOptimize(run);
    }
    state.counters["boards_with_a_run"] =
        static_cast<double>(found) / static_cast<double>(std::max<std::size_t>(1, i));
}

void BM_findBurnItems_AtRest(benchmark::State& state) {
    searchRuns(state, boardsAtRest(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_findBurnItems_AtRest)->Arg(3)->Arg(6);

void BM_findBurnItems_AfterASwap(benchmark::State& state) {
    searchRuns(state, boardsAfterASwap(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_findBurnItems_AfterASwap)->Arg(3)->Arg(6);

// The solver as the hint and the monster call it: cells to kind ids, then the search.
void BM_findMoveItemResolve(benchmark::State& state) {
    const auto boards = boardsAtRest(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[i++ % boards.size()]->findMoveItemResolve());
    }
}
BENCHMARK(BM_findMoveItemResolve)->Arg(3)->Arg(6);

std::vector<KindGrid> gridsOf(const std::vector<std::unique_ptr<LevelPlayingData>>& boards) {
    std::vector<KindGrid> grids;
    for (const auto& board : boards) {
        KindGrid grid(10, 10);
        for (int i = 0; i < 100; ++i) {
            grid.set(i % 10, i / 10, board->items[i]->itemType()->itemId());
        }
        grids.push_back(grid);
    }
    return grids;
}

// The solver alone, on the kind ids the board copies its cells into.
void BM_KindGridFindMove(benchmark::State& state) {
    const auto grids = gridsOf(boardsAtRest(static_cast<int>(state.range(0))));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grids[i++ % grids.size()].findMove());
    }
}
BENCHMARK(BM_KindGridFindMove)->Arg(3)->Arg(6);

// The rules as they are written, every swap judged by a whole search, on the same boards: the
// solver above must stay many times faster than this.
void BM_LiteralFindMoveItemResolve(benchmark::State& state) {
    std::vector<testing::LiteralGrid> grids;
    for (const auto& grid : gridsOf(boardsAtRest(static_cast<int>(state.range(0))))) {
        grids.push_back(testing::literalGridOf(grid));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(testing::literalFindMoveItemResolve(grids[i++ % grids.size()]));
    }
}
BENCHMARK(BM_LiteralFindMoveItemResolve)->Arg(3)->Arg(6);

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
