// A fresh settings store in its own temporary writable directory for each profile test.
#pragma once

#include "engine/base/files.h"
#include "engine/base/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vk_profile_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::Files::instance().setWritableDir(dir_);
        ASSERT_TRUE(engine::Settings::instance().open(storePath()));
    }

    void TearDown() override {
        engine::Settings::instance().close();
        std::filesystem::remove_all(dir_);
    }

    // Closing and opening the file again is what a restart of the game does to the store.
    void reopen() {
        engine::Settings::instance().close();
        ASSERT_TRUE(engine::Settings::instance().open(storePath()));
    }

    engine::Settings& store() { return engine::Settings::instance(); }

private:
    std::string storePath() const { return dir_ + "/settings.sqlite"; }
    std::string dir_;
};
