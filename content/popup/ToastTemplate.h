#pragma once

namespace Content {

// The one-line toast: a rounded dark box with one line of white text, low on the screen. Registered
// under the toast's template name unless a template of that name exists already.
void RegisterToastTemplate();

}  // namespace Content
