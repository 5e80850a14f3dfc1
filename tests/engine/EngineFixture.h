#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Every engine test starts from an empty world and leaves one behind.
class EngineTest : public ::testing::Test {
protected:
    // Outlives TearDown, so recorders torn down with the scene can still write to it.
    std::vector<std::string> j;

    void TearDown() override { Engine::Engine::Shutdown(); }
    static void Frame(float dt = 1.f / 60.f) { Engine::Engine::Step(dt); }
};

// Writes "<name>.<callback>" for each lifecycle callback into a shared journal.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string label = {})
        : _journal(journal), _label(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { _journal->push_back((_label.empty() ? name() : _label) + "." + what); }
    std::vector<std::string>* _journal;
    std::string _label;
};
