/*
 * Shared set-up for animation sequence tests: a canvas with one panel that carries an image, a
 * canvas group and an AnimationSequence. A test adds steps and settings first and then calls Play,
 * which activates the panel and so starts the sequence. The raw pointers are set anew by each
 * SetUp.
 */
#pragma once

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/sequence/AnimationSequence.h"

namespace FrameworkTests {

// Builds an animated UI object in the canvas, held inactive until Play so the steps go in first.
class SequenceTest : public FrameworkTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    Engine::GameObject* object = nullptr;
    Quorix::Framework::AnimationSequence* sequence = nullptr;

    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        object = Engine::GameObject::Create<Engine::RectTransform>("Panel", canvas->transform());
        // Must come before the sequence component is added; on an active object it would be
        // enabled at once, with no steps in it.
        object->SetActive(false);
        object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::CanvasGroup>();
        sequence = object->AddComponent<Quorix::Framework::AnimationSequence>();
    }

    void Play() { object->SetActive(true); }
    Engine::Vector3 position() const { return object->transform()->localPosition(); }
};

// Compares per axis with an absolute tolerance of 0.001, and is inline so that several test files
// can include this header.
inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace FrameworkTests
