#pragma once

namespace Quorix::Framework {

// Which global volume a sound follows.
enum class AudioType : int { Sound = 0, Music = 1 };

}  // namespace Quorix::Framework
