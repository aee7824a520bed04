#pragma once

namespace game {

class ChallangeGameplayManager;
class ConnectBoardModel;
class ConnectGameManager;
class DragGameManager;
class GameplayManager;
class ModeManager;
class PauseScreenExtraCashScript;
class PerksManager;
class RewardGrants;

/// What each rewarded video pays, in one table: the scene builders register the purposes of the
/// screens they build with the object that pays them, bound to it, so a scene's payouts are
/// withdrawn when it ends. A purpose nobody registered pays nothing.
class VideoPayoutTable {
public:
    static void Register(GameplayManager& main);
    static void Register(PerksManager& perks);
    static void Register(ChallangeGameplayManager& challange);
    static void Register(ModeManager& modes);
    static void Register(RewardGrants& shop);
    static void Register(PauseScreenExtraCashScript& pause);
    static void Register(DragGameManager& drag);
    static void Register(ConnectGameManager& connect);
    static void Register(ConnectBoardModel& board);
};

} // namespace game
