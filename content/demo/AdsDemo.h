#pragma once

namespace Content {

// The ads demo: a rewarded-ad button that pays coins, an interstitial button, the bottom banner and
// the toast, over the test ad network. Registered as the scene "AdsDemo" (template "AdsDemoScene").
void RegisterAdsDemo();

}  // namespace Content
