/*
 * Gathers the registration calls of the scenes, demos and popup templates in one place, so a new
 * one joins the game by adding its call here.
 */
#include "content/ContentRegistry.h"

#include "content/battle/BattleArenaScene.h"
#include "content/demo/AdsDemo.h"
#include "content/demo/BattleResultDemo.h"
#include "content/demo/RewardPopupDemo.h"
#include "content/demo/BattleScreenDemo.h"
#include "content/demo/DemoScene.h"
#include "content/demo/PopupDemoScene.h"
#include "content/demo/RigDemo.h"
#include "content/field/GameScene.h"
#include "content/popup/PopupTemplates.h"
#include "content/result/BattleResultPopupTemplate.h"

namespace Content {

void RegisterAll() {
    // The first scene of the build list is the one the game starts in.
    RegisterGameScene();
    // A scene registered above this point would become the opening scene, so additions belong
    // below the game scene's call.
    RegisterDemoScene();
    RegisterAdsDemo();
    RegisterRigDemo();
    RegisterPopupTemplates();
    RegisterPopupDemoScene();
    RegisterBattleArenaScene();
    BattleResultPopupTemplate::Register();
    BattleResultDemo::Register();
    RewardPopupDemo::Register();
    BattleScreenDemo::Register();
}

}  // namespace Content
