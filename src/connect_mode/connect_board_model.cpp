#include "connect_mode/connect_board_model.hpp"

#include "mediation/ad_requests.hpp"
#include "mediation/video_type.hpp"

namespace game {

// Made with the component, so that the view created next on the same object finds it.
ConnectBoardModel::ConnectBoardModel() : m_model(std::make_unique<G3BoardGenerator>()) {}

void ConnectBoardModel::Awake() {
    G3BoardGenerator& m = *m_model;
    m.StartTask = [this](engine::Task t) { StartCoroutine(std::move(t)); };
    m.DoRequestRewardedVideoHandle.Subscribe([](int, const std::string& text) {
        ShowRewardedVideo(TorvexMediation::VideoType::ConnectAutoSolveReward, text.c_str());
    });
    m.DoShowSolvingHandle.Subscribe([this] {
        if (SolveBtn) SolveBtn->SetActive(false);
        if (SolvingText) SolvingText->SetActive(true);
    });
}

} // namespace game
