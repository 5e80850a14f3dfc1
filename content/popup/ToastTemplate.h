#pragma once

namespace Content {

// The one-line toast: a rounded dark box with one line of white text, low on the screen, registered
// under the toast's template name.
void RegisterToastTemplate();

}  // namespace Content
