#pragma once

namespace Content {

// The engine demo: shapes, a label mixing Latin and CJK text, a counter button and a 30-row scroll
// list. Registered as the scene "Demo" (template "DemoScene"); tests and QA scripts use it.
void RegisterDemoScene();

}  // namespace Content
