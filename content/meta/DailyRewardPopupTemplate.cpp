/*
 * Builds the seven-day reward popup and the small coin and gem pictures its tiles show. Build
 * creates a tile for each day through BuildTile, adds the claim button and the countdown, and
 * hands it all to Game::DailyReward along with the reward configs and the names of the follow-up
 * popups. A tile holds the decorations for every state at once, and Game::DailyRewardItem receives
 * them to choose from. Pictures and popups are passed by name, so their templates must be
 * registered before they are needed.
 */
#include "content/meta/DailyRewardPopupTemplate.h"

#include <string>
#include <vector>

#include "content/economy/CurrencyArt.h"
#include "content/economy/RewardPopupTemplates.h"
#include "content/home/NewCharacterPopupTemplate.h"
#include "content/popup/PopupLayout.h"
#include "content/popup/PopupPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/widget/UIGraphicScale.h"
#include "game/meta/FactoryMeta.h"
#include "game/meta/daily/DailyReward.h"
#include "game/meta/daily/DailyRewardItem.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Vector2 kPanel{980.f, 1500.f};
constexpr Vector2 kTile{280.f, 330.f};
// As wide as a full row of small tiles: 3 x 280 + 2 x 20 = 880.
constexpr Vector2 kWideTile{880.f, 330.f};
constexpr float kTileGap = 20.f;
constexpr Color kTileFace{0.26f, 0.30f, 0.44f, 1.f};
constexpr Color kTodayFace{0.98f, 0.80f, 0.30f, 1.f};
constexpr Color kClaimedShade{0.05f, 0.06f, 0.10f, 0.72f};
// The tile's picture root is scaled up for the menu figures, which are sized for lists; the coin and
// gem pictures are drawn small to match.
constexpr float kRootScale = 2.2f;
// Multiplied by the root's scale of 2.2, a picture appears 110 large on the tile.
constexpr float kPictureSize = 50.f;


// A coin or gem with its amount beneath, for a tile's picture root.
void BuildCurrencyPicture(GameObject& root, const char* name, bool gem) {
    GameObject* go = GameObject::Create<RectTransform>(name, root.transform());
    Place(go, {kPictureSize * 2.f, kPictureSize * 1.8f});
    GameObject* icon = GameObject::Create<RectTransform>("Icon", go->transform());
    // The icon covers y from -15 to 35 and the amount below it -48 to -16, so they do not overlap.
    Place(icon, {kPictureSize, kPictureSize}, {0.f, 10.f});
    if (gem)
        CurrencyArt::Gem(icon, kPictureSize);
    else
        CurrencyArt::Coin(icon, kPictureSize);
    Text* amount = Label(go, "TxtAmount", "", 24, {kPictureSize * 2.f, 32.f}, {0.f, -32.f});
    amount->SetBold(true);
    amount->SetOutline(CurrencyArt::kOutline, 2.f);
}

// Builds one tile and its item component. The day counts from 0, while the object's name counts
// from 1: day 0 becomes "Day1". Positions inside derive from the size, so the same code serves the
// small tiles and the wide one.
Game::DailyRewardItem* BuildTile(GameObject* panel, int day, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create<RectTransform>("Day" + std::to_string(day + 1), panel->transform());
    Place(go, size, at);
    auto* hit = go->AddComponent<Image>();
    // An invisible image over the whole tile gives the button its press area, whichever decoration
    // is showing.
    hit->SetColor(Color::clear());
    go->AddComponent<Button>();
    go->AddComponent<Quorix::Framework::UIGraphicScale>();
    GameObject* normal = Fill(go, "ObjNormal", kTileFace, size)->gameObject();
    GameObject* today = Fill(go, "ObjToday", kTodayFace, size)->gameObject();
    // The inner face is 16 smaller than the golden one in both directions, which leaves a golden
    // frame 8 wide around today's tile.
    Fill(today, "Inner", kTileFace, size - Vector2{16.f, 16.f}, {}, 22.f);
    Text* txtDay = Label(go, "TxtDay", "", 44, {size.x - 20.f, 60.f}, {0.f, size.y / 2.f - 40.f});
    txtDay->SetBold(true);
    GameObject* root = GameObject::Create<RectTransform>("Root", go->transform());
    Place(root, {}, {0.f, -10.f});
    // Attack and health are centred on the left and right halves of the tile: at x = -70 and 70 on
    // a small tile, -220 and 220 on the wide one.
    Text* attack = Label(go, "TxtAttack", "", 34, {size.x / 2.f, 44.f}, {-size.x / 4.f, -size.y / 2.f + 34.f});
    attack->SetColor(kStat);
    Text* hp = Label(go, "TxtHP", "", 34, {size.x / 2.f, 44.f}, {size.x / 4.f, -size.y / 2.f + 34.f});
    hp->SetColor(kStat);
    // Centred 6 below the tile's lower edge, the label hangs over it by 34. The ad label takes the
    // same place, as an alternative to this one.
    GameObject* claimable = Fill(go, "ObjClaimable", kYes, {180.f, 56.f}, {0.f, -size.y / 2.f - 6.f}, 24.f)->gameObject();
    Label(claimable, "Text", "CLAIM", 36, {180.f, 56.f}, {})->SetBold(true);
    GameObject* ads = Fill(go, "ObjAds", kAds, {200.f, 56.f}, {0.f, -size.y / 2.f - 6.f}, 24.f)->gameObject();
    Label(ads, "Text", "AD SKIP", 34, {200.f, 56.f}, {})->SetBold(true);
    // Created after the face, the picture root and the stats, so that its shade lies over them.
    GameObject* claimed = Fill(go, "ObjClaimed", kClaimedShade, size)->gameObject();
    Text* check = Label(claimed, "Text", "CLAIMED", 44, {size.x, 70.f}, {});
    check->SetBold(true);
    check->SetColor(kYes);

    auto* item = go->AddComponent<Game::DailyRewardItem>();
    item->SetTxtDay(txtDay);
    // The five decorations share one type, so a wrong order would compile and show the wrong
    // state: claimed, claimable, normal, today, ads.
    item->SetDecorations(claimed, claimable, normal, today, ads);
    item->SetRoot(root->transform());
    item->SetPictures(DailyRewardPopupTemplate::s_coin, DailyRewardPopupTemplate::s_gem);
    item->SetTxtStats(attack, hp);
    root->transform()->SetLocalScale({kRootScale, kRootScale, 1.f});
    return item;
}

void Build(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, DailyRewardPopupTemplate::s_name, kPanel);
    auto* reward = panel->AddComponent<Game::DailyReward>();

    Text* title = Label(panel, "Title", "DAILY REWARD", 80, {860.f, 110.f}, {0.f, kPanel.y / 2.f - 90.f});
    title->SetBold(true);
    title->SetColor(kPanelEdge);

    // Days 1-6 in two rows of three, day 7 across the bottom row.
    std::vector<Game::DailyRewardItem*> items;
    // Centre of the first row: 750 - 200 for the title area - 165 for half a tile = 385.
    const float top = kPanel.y / 2.f - 200.f - kTile.y / 2.f;
    for (int day = 0; day < 6; ++day) {
        // The remainder picks the column and the whole division the row. Day 4 gives column 1 and
        // row 1, so x = 0 and y = 385 - 400 = -15.
        const float x = (float(day % 3) - 1.f) * (kTile.x + kTileGap);
        // The extra 50 between rows makes room for the labels that hang below the tiles.
        const float y = top - float(day / 3) * (kTile.y + kTileGap + 50.f);
        items.push_back(BuildTile(panel, day, kTile, {x, y}));
    }
    // The third row, at 385 - 2 x 400 = -415. Added after the loop, so the list stays in day
    // order.
    items.push_back(BuildTile(panel, 6, kWideTile, {0.f, top - 2.f * (kTile.y + kTileGap + 50.f)}));

    const float bottom = -kPanel.y / 2.f + 110.f;
    GameObject* objClaim = GameObject::Create<RectTransform>("ObjClaim", panel->transform());
    // The claim button and the countdown have their own parents in the same place, so each can be
    // shown in the other's stead.
    Place(objClaim, {kPanel.x, 160.f}, {0.f, bottom});
    Button* claim = PressButton(objClaim, "BtnClaim", "CLAIM", kYes, {480.f, 140.f}, {});
    GameObject* objClaimed = GameObject::Create<RectTransform>("ObjClaimed", panel->transform());
    Place(objClaimed, {kPanel.x, 160.f}, {0.f, bottom});
    Text* countdown = Label(objClaimed, "TxtCountdown", "", 48, {kPanel.x - 60.f, 100.f}, {});
    countdown->SetColor(kStat);
    CloseButton(panel, kPanel);

    reward->SetObjClaim(objClaim, claim);
    reward->SetObjClaimed(objClaimed, countdown);
    // The list holds plain pointers to components on the panel's tiles; the move hands over the
    // list, not the tiles.
    reward->SetItems(std::move(items));
    reward->SetConfigs(Game::FactoryMeta::dailyRewardConfigs());
    reward->SetRewardPopups(RewardPopupTemplates::s_rewardCoin, RewardPopupTemplates::s_rewardGem,
                            NewCharacterPopupTemplate::s_name);
}

}  // namespace

// Registers the popup and its two pictures. BuildCurrencyPicture needs more than the root object,
// so small lambdas supply the name and the choice between coin and gem.
void DailyRewardPopupTemplate::Register() {
    Templates::Register(s_name, &Build);
    Templates::Register(s_coin, [](GameObject& root) { BuildCurrencyPicture(root, s_coin, false); });
    Templates::Register(s_gem, [](GameObject& root) { BuildCurrencyPicture(root, s_gem, true); });
}

}  // namespace Content
