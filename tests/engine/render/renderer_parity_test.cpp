// The software renderer (headless screenshots, a window without a GPU driver) and the accelerated
// one draw the same picture. The accelerated one runs in a window on an Xvfb display of the
// test's own, through Mesa.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "picture_diff.hpp"
#include "scenes/ui_factory.hpp"
#include "support/test_game.hpp"
#include "support/xvfb_display.hpp"

extern char** environ;

namespace {
using namespace engine;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kTolerance = 24;      // of 255, in any channel
constexpr double kMaxShare = 0.005; // of the pixels

// World pictures and a mesh under the camera, and a canvas of pictures and texts, many of them
// turned by quarter turns (as the arrow tiles are) and by odd angles.
void BuildScene() {
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = Color::Bytes(240, 236, 226);

    const float turns[] = {0, 90, 180, -90, 30};
    for (int i = 0; i < 5; ++i) {
        auto& s = GameObject::Create("WorldArrow" + std::to_string(i));
        s.transform().SetLocalPosition({-2.0f + float(i), -2.6f, 0});
        s.transform().SetLocalRotation(turns[i]);
        auto& r = s.AddComponent<SpriteRenderer>();
        r.sprite = Sprite::Emoji("⬆️");
        r.size = {0.9f, 0.9f};
    }
    auto& ground = GameObject::Create("Ground");
    ground.transform().SetLocalPosition({0, -4.0f, 0});
    ground.transform().SetLocalRotation(12);
    auto& mesh = ground.AddComponent<MeshRenderer>();
    mesh.vertices = {{-2.4f, -0.5f}, {-1.2f, 0.4f}, {0, -0.1f},    {1.3f, 0.6f},
                     {2.4f, -0.2f},  {2.4f, -0.9f}, {-2.4f, -0.9f}};
    mesh.triangles = {0, 1, 2, 0, 2, 6, 2, 3, 4, 2, 4, 5, 2, 5, 6};
    mesh.color = Color::Bytes(168, 118, 72);
    mesh.outlines = {{0, 1, 2, 3, 4}};
    mesh.outlineColor = Color::Bytes(96, 64, 36);
    mesh.outlineWidth = 0.08f;
    auto& line = GameObject::Create("Line");
    auto& l = line.AddComponent<LineRenderer>();
    l.useWorldSpace = true;
    l.SetPosition(0, {-2.5f, -1.6f, 0});
    l.SetPosition(1, {2.5f, -1.2f, 0});
    l.startWidth = l.endWidth = 0.12f;
    l.startColor = Color::Bytes(77, 171, 247);
    l.endColor = Color::Bytes(250, 82, 82);

    auto& canvas = Canvas::Create("Canvas");
    game::MakeText("Title", canvas, "Arrows point their way", 72, {1000, 120}, {0, 820}, game::Look::Ink);
    const char* emoji[] = {"⬆️", "➡️", "🐶", "🍎"};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            auto& card =
                game::MakePanel("Card" + std::to_string(row) + std::to_string(col), canvas, {180, 180},
                                {-400.0f + 200.0f * float(col), 600.0f - 210.0f * float(row)}, game::Look::Card, 30);
            auto& pic = game::MakeEmoji("Picture", card.gameObject(), emoji[row], {120, 120});
            pic.transform().SetLocalRotation(turns[col]);
        }
    auto& side = game::MakeText("Sideways", canvas, "turned text", 56, {420, 80}, {-420, -200}, game::Look::Primary);
    side.transform().SetLocalRotation(90);
    auto& down = game::MakeText("Upside", canvas, "upside down", 56, {420, 80}, {120, -160}, game::Look::Secondary);
    down.transform().SetLocalRotation(180);
    auto& tilted = game::MakeText("Tilted", canvas, "tilted -90", 56, {420, 80}, {420, -200}, game::Look::Good);
    tilted.transform().SetLocalRotation(-90);
}

Surface Draw() {
    Renderer::Render();
    return {Renderer::Capture(), SDL_FreeSurface};
}

// The accelerated half runs in a child process of this test program, started with this variable
// naming the picture to write. GL drivers and D-Bus keep allocations for the life of a process
// that surface as leaks from modules already unloaded, which no suppression can name, so the
// child alone runs without the leak checker.
constexpr const char* kAcceleratedPicture = "LINKMOJI_PARITY_ACCELERATED_PNG";

// In the child: draws the scene in a window on the display it was given and writes the picture.
void DrawAccelerated(const std::string& file) {
    testing_support::TestGame game;
    BuildScene();
    game.Frames(1);
    Renderer::Close();
    ASSERT_TRUE(Renderer::OpenWindow("renderer parity", Renderer::kLogicalWidth, Renderer::kLogicalHeight))
        << "no window on the test's Xvfb display: " << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Renderer::sdl(), &info);
    const std::string name = info.name ? info.name : "";
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0 && name != "software";
    Surface picture(accelerated ? Draw() : Surface(nullptr, SDL_FreeSurface));
    Renderer::Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ASSERT_TRUE(accelerated) << "no accelerated renderer could be opened on Xvfb (SDL gave \"" << name
                             << "\"): install Mesa's GL and EGL drivers (libgl1-mesa-dri, libglx-mesa0, libegl-mesa0)";
    ASSERT_TRUE(picture);
    std::string error;
    ASSERT_TRUE(PngFile::Write(picture.get(), file, error)) << error;
    std::printf("accelerated renderer: %s\n", name.c_str());
}

// Runs this same test in a child process on `display`; its exit status.
int RunAcceleratedChild(const std::string& display, const std::string& file) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        if (var.rfind("DISPLAY=", 0) != 0 && var.rfind("SDL_VIDEODRIVER=", 0) != 0 &&
            var.rfind("ASAN_OPTIONS=", 0) != 0)
            env.push_back(var);
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back("ASAN_OPTIONS=" + std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    env.push_back("DISPLAY=" + display);
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back(std::string(kAcceleratedPicture) + "=" + file);
    std::vector<char*> argv{self.data(), filter.data(), nullptr}, envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Surface Load(const std::filesystem::path& file) {
    SDL_Surface* png = IMG_Load(file.c_str());
    Surface rgba(png ? SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (png) SDL_FreeSurface(png);
    return rgba;
}

} // namespace

TEST(RendererParity, TurnedPicturesTextsAndMeshesLookTheSameInTheSoftwareAndTheAcceleratedRenderer) {
    if (const char* file = std::getenv(kAcceleratedPicture)) return DrawAccelerated(file);

    const auto dir = std::filesystem::temp_directory_path();
    const auto gpuFile = dir / (std::to_string(::getpid()) + "-parity-accelerated.png");
    Surface software(nullptr, SDL_FreeSurface);
    {
        testing_support::TestGame game;
        BuildScene();
        game.Frames(1);
        Renderer::Close();
        ASSERT_TRUE(Renderer::OpenOffscreen());
        software = Draw();
        Renderer::Close();
    }
    ASSERT_TRUE(software);

    {
        testing_support::XvfbDisplay xvfb(Renderer::kLogicalWidth, Renderer::kLogicalHeight);
        ASSERT_TRUE(xvfb.running()) << "no X display for the accelerated renderer: " << xvfb.error();
        const int status = RunAcceleratedChild(xvfb.display(), gpuFile.string());
        ASSERT_EQ(status, 0) << "the accelerated renderer's half failed (its output is above)";
    }
    Surface gpu = Load(gpuFile);
    std::filesystem::remove(gpuFile);
    ASSERT_TRUE(gpu) << "the accelerated picture could not be read: " << IMG_GetError();

    std::string error;
    auto diff = tools::PictureDiff::Compare(software.get(), gpu.get(), kTolerance, error);
    ASSERT_TRUE(diff) << error;
    std::printf("software against accelerated: %s\n", diff->Describe(kTolerance).c_str());
    EXPECT_TRUE(diff->Within(kMaxShare)) << "software against accelerated: " << diff->Describe(kTolerance);
    // PARITY_KEEP=1 keeps the two pictures of a passing run as well, to look at them.
    if (!diff->Within(kMaxShare) || std::getenv("PARITY_KEEP")) {
        std::string ignored;
        PngFile::Write(software.get(), (dir / "parity-software.png").string(), ignored);
        PngFile::Write(gpu.get(), (dir / "parity-accelerated.png").string(), ignored);
        std::printf("both pictures kept in %s (parity-software.png, parity-accelerated.png)\n", dir.c_str());
    }
}
