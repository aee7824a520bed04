/*
 * Shows one short message at a time above the game. The first Show builds a canvas that survives
 * scene loads; later calls reuse it, replacing the text and restarting the countdown. Update hides
 * the object when time runs out instead of destroying it, so the next Show just switches it on
 * again.
 */
#include "platform/toast.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "platform/services_settings.hpp"

namespace platform {
using namespace engine;

namespace {
Ref<Toast> g_toast;
constexpr int kSortingOrder = 31000; // above the test ads
} // namespace

void Toast::Show(const std::string& text) {
    // Thrown before anything is logged or changed, so a message already up stays as it was.
    if (ServicesSettings::Section("phone").Flag("toastThrows", false))
        throw std::runtime_error("Bad token: the phone refused the toast window");
    Log::Info("toast: \"" + text + "\"");
    if (!g_toast) {
        auto& root = Canvas::Create("Toasts", kSortingOrder);
        GameObject::DontDestroyOnLoad(&root);
        auto& pill = GameObject::Create("Toast", root);
        pill.transform().sizeDelta = {800, 130};
        pill.transform().SetAnchoredPosition({0, -700});
        auto& back = pill.AddComponent<Image>();
        back.shape = Image::Shape::RoundedRectangle;
        back.cornerRadius = 65;
        back.color = Color(0.2f, 0.2f, 0.2f, 0.9f);
        back.raycastTarget = false;
        auto& label = GameObject::Create("ToastText", pill);
        label.transform().sizeDelta = {760, 110};
        auto& t = label.AddComponent<Text>();
        t.fontSize = 48;
        t.color = Color::white();
        auto& toast = root.AddComponent<Toast>();
        toast.m_text = t;
        g_toast = toast;
    }
    g_toast->m_text->text = text;
    g_toast->m_left = kSeconds;
    g_toast->gameObject().SetActive(true);
}

// An expired message keeps its text, so the object's active state decides whether it counts.
std::string Toast::Current() { return g_toast && g_toast->gameObject().activeSelf() ? g_toast->m_text->text : ""; }

void Toast::Update() {
    // Unscaled time lets the message expire even while an ad holds the time scale at 0.
    m_left -= Time::unscaledDeltaTime;
    if (m_left <= 0) gameObject().SetActive(false);
}

void Toast::OnDestroy() {
    if (g_toast.get() == this) g_toast = nullptr;
}

} // namespace platform
