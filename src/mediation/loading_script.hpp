#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace TorvexMediation {

/// The splash screen's loading bar and its rotating texts while the outside services start: the
/// bar creeps at 1 % a second while start-up is in progress and fills within a second once it
/// succeeded; a new text every ChangeTextTimer seconds, the apologetic ones once start-up takes
/// longer than LateThershold seconds, each list stopping at its last text.
class LoadingScript : public engine::Component {
public:
    engine::Ref<engine::Text> LoadingText;
    /// Its fill amount (0..1) is the bar.
    engine::Ref<engine::Image> LoadingFillImage;
    /// The bar and the texts move only when set; start-up then waits 1 s before it declares
    /// success, so the bar is seen filling.
    bool IsUsingLoading = false;
    std::vector<std::string> normalloadinginfo{"Getting Things Ready...", "Gathering Configurations...",
                                               "Generating World...",     "Almost There...",
                                               "Finishing It Up...",      "Going Through..."};
    std::vector<std::string> lateloadinginfo{"Taking More Time Than Usual...", "Sorry For The Delay...", "Hang On...",
                                             "Almost There... We Swear!...", "Thank You For Your Patience..."};
    /// Seconds of start-up after which the late texts take over.
    float LateThershold = 20;
    /// Seconds of start-up in progress seen so far.
    float Timer = 0;
    /// Seconds between two texts.
    float ChangeTextTimer = 5;
    /// Seconds left until the next text.
    float TempChangeTextTimer = 0;
    int normalloadingtextIndex = -1;
    int lateloadingtextIndex = -1;

    /// The text shown once start-up succeeded.
    static constexpr const char* kDoneText = "Going Through...";

    void Start() override;
    void Update() override;

private:
    void UpdateFill(bool succeeded);
    void UpdateText(bool succeeded);
};

} // namespace TorvexMediation
