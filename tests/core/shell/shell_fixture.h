/*
 * Gives each shell test its own Application, whose settings live in a throwaway folder named after
 * the process and the test, with the environment pointed there first. Start shows any start-up
 * exception as an error through the scripted services instead of failing the test. It then fires
 * the timers, so the deferred step runs before the test looks. Helpers reach the main form and its
 * document and click menu entries by name.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/forms/scripted_services.h"
#include "core/shell/application.h"

namespace lumetta::testing {

// An application whose settings live in a folder of the test's own, started
// as lumetta-cli starts it (deferred step included).
struct ShellFixture : ::testing::Test {
  void SetUp() override {
    // The process id and the test name keep parallel runs and different tests from sharing a
    // folder.
    folder = std::filesystem::temp_directory_path() /
             ("lumetta-shell-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an earlier run are removed first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "settings");
    ::setenv("LUMETTA_SETTINGS", (folder / "settings").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  }
  void TearDown() override {
    // The application is destroyed before its settings folder is removed.
    app.reset();
    ::unsetenv("LUMETTA_SETTINGS");
    std::filesystem::remove_all(folder);
  }
  // Writes a settings file before Start.
  void WriteSetting(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / "settings" / name, std::ios::binary) << bytes;
  }
  std::string ReadSetting(const std::string& name) {
    std::ifstream in(folder / "settings" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Start(const std::vector<std::string>& command_line = {}) {
    app = std::make_unique<Application>(services, data_folder);
    try {
      app->Start(command_line);
    } catch (const std::exception& e) {
      services.ShowError(e.what());
    }
    services.FireTimers();
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  TMainForm& form() { return app->main_form(); }
  Document& doc() { return form().document(); }
  void Click(const char* name) {
    const Form::Entry* entry = form().Find(name);
    // ASSERT returns from Click at once, so a missing entry is never dereferenced.
    ASSERT_NE(entry, nullptr) << name;
    form().UserClick(*entry);
  }

  std::filesystem::path folder;
  // A data folder that does not exist means no shipped defaults can be read.
  std::string data_folder = "/nonexistent-lumetta-data";
  std::ostringstream out;
  ScriptedServices services{out};
  std::unique_ptr<Application> app;
};

}  // namespace lumetta::testing
