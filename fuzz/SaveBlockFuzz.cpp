// Block files as a player's disk may hold them: the first byte picks the block, the rest is the file.
// Whatever is read must be written back in a form that reads again clean and unchanged.
#include <cstdint>
#include <string>
#include <tuple>

#include "FuzzSupport.h"
#include "framework/data/QDataHelper.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataConfigLevel.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataDailyReward.h"
#include "game/core/data/DataField.h"
#include "game/core/data/DataMaster.h"
#include "game/core/data/DataMission.h"
#include "game/core/data/DataSettings.h"
#include "game/core/data/DataShop.h"
#include "game/core/data/DataTutorial.h"

namespace {

using Quorix::Framework::FieldIssues;
using Quorix::Framework::QDataHelper;

// Decodes, encodes, decodes and encodes again. The first read may report field issues, since the
// input can be damaged, but the second reads our own output and must report none. Comparing the
// two encoded texts shows that nothing shifted, without needing an equality operator on each block
// type.
template <class T>
void ReadBlock(std::string_view bytes) {
    FieldIssues issues;
    std::string error;
    const auto block = QDataHelper::Decode<T>(bytes, issues, error);
    // Refusing the bytes is a valid outcome; only a block that was read has to survive the round
    // trip.
    if (!block) return;
    std::string written;
    Fuzz::Require(QDataHelper::Encode(*block, written, error));
    FieldIssues again;
    const auto reread = QDataHelper::Decode<T>(written, again, error);
    Fuzz::Require(reread && again.empty());
    std::string rewritten;
    Fuzz::Require(QDataHelper::Encode(*reread, rewritten, error) && rewritten == written);
}

using Blocks = std::tuple<Game::DataBattle, Game::DataBooster, Game::DataCharacter, Game::DataConfigLevel,
                          Game::DataCurrency, Game::DataDailyReward, Game::DataField, Game::DataMaster,
                          Game::DataMission, Game::DataSettings, Game::DataShop, Game::DataTutorial>;

// Turns the run-time index into a compile-time type: the fold tests each index in turn, and only
// the matching one calls ReadBlock.
template <std::size_t... I>
void ReadAs(std::size_t which, std::string_view bytes, std::index_sequence<I...>) {
    ((which == I ? ReadBlock<std::tuple_element_t<I, Blocks>>(bytes) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    // Without a first byte there is no block to pick, and size - 1 below would wrap around.
    if (size == 0) return 0;
    constexpr std::size_t kBlocks = std::tuple_size_v<Blocks>;
    // The modulo keeps any byte in range: with twelve blocks, 14 picks index 2, DataCharacter.
    ReadAs(data[0] % kBlocks, Fuzz::Text(data + 1, size - 1), std::make_index_sequence<kBlocks>{});
    return 0;
}
