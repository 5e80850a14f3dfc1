#pragma once

namespace Content {

// The coin and gem counters and everything their fly-ins are built from, the reward bubble, and
// the toast the purchase button speaks through. Templates:
//   "CurrencyBarCanvas"  both counters on their own canvas, drawn above the popups (sort order
//                        kCurrencyBarSortOrder) so rewards paid from a popup have somewhere to land;
//                        the automation dump's "coins" and "gems" live with it
//   "CurrencyCoinBar", "CurrencyGemBar"        one counter each
//   "CurrencyCoinSpread", "CurrencyGemSpread"  the fly-ins
//   "CurrencyCoinIcon", "CurrencyGemIcon"      one flying icon
//   "CurrencyCoinVfxEnd", "CurrencyGemVfxEnd"  the flash where an icon lands
//   "RewardDrop"         the home screen's drifting reward bubble, drifting across its parent's width
void RegisterCurrencyTemplates();

// Above the scene canvas that holds the popups (0), below the scene-transition overlay (1000).
inline constexpr int kCurrencyBarSortOrder = 100;

}  // namespace Content
