#pragma once

namespace Content {

// The procedural unit rigs side by side: one row per unit kind, one column per clip, every clip
// looping, a confetti fountain over the win column, and a strip of menu cards (the UI variant)
// showing skins and the greyed locked look. Registered as the scene "RigDemo" (template "RigDemo"):
//   merge-vanguard --headless --scene RigDemo --script SCRIPT   (with "shot rigs.png" in SCRIPT)
void RegisterRigDemo();

}  // namespace Content
