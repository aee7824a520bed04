/*
 * Puts a broken UI font into a temporary content root and checks that the engine logs it by name
 * and still returns a usable font. The content root is shared state, so the old one is saved first
 * and restored at the end.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/fonts.hpp"

namespace {
namespace fs = std::filesystem;

// A damaged bundled font used to give "not found" and no text at all.
TEST(Fonts, ADamagedBundledUiFontIsNamedAndAnInstalledOneIsUsed) {
    if (engine::Fonts::UiFontCandidates(engine::FontStyle::Regular).empty())
        GTEST_SKIP() << "no UI font installed to fall back on";
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("linkmoji_fonts_" + std::to_string(::getpid()));
    fs::create_directories(root / "fonts");
    std::ofstream(root / "fonts" / "ui-regular.ttf", std::ios::binary) << "not a font at all, only some bytes";
    const fs::path before = engine::Resources::ContentRoot();
    engine::Resources::SetContentRoot(root);
    engine::Fonts::Shutdown();
    engine::Log::Clear();

    const auto candidates = engine::Fonts::UiFontCandidates(engine::FontStyle::Regular);
    // At least the broken file and one installed font.
    ASSERT_GE(candidates.size(), 2u);
    // The broken file is still listed first, so Ui meets it before the installed one.
    EXPECT_EQ(candidates.front(), (root / "fonts" / "ui-regular.ttf").string());
    TTF_Font* font = engine::Fonts::Ui(40);
    EXPECT_NE(font, nullptr) << "texts still render";
    EXPECT_TRUE(engine::Log::Contains("ui-regular.ttf is unreadable"));
    EXPECT_FALSE(engine::Log::Contains("not found"));

    engine::Fonts::Shutdown();
    engine::Resources::SetContentRoot(before);
    fs::remove_all(root);
}

} // namespace
