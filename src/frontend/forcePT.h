// The exercise mini-game: every six seconds one of four exercise buttons, chosen at random, becomes
// pressable for two seconds. A press makes every exerciser play that exercise and earns 10 points, awarded
// when a frame next finds a button pressable; 100 points win the level. There is no way to lose here.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <array>
#include <vector>

namespace paddock {

class AnimationController;
class Button;
class Text;

class forcePT : public Behaviour {
public:
    static constexpr const char* className = "forcePT";
    static void describe(ClassBuilder<forcePT>& c);

    static constexpr float kClosedWait = 4.0f; // seconds of a cycle with no button
    static constexpr float kWindow = 2.0f;     // seconds one button stays pressable
    static constexpr int kPoints = 10;
    static constexpr int kWinningScore = 100;

    std::vector<Ref<AnimationController>> anim; // the exercisers
    std::vector<Ref<Button>> btns;              // the four exercise buttons
    bool IsActiveNot = true;                    // runtime: no cycle runs; the next frame starts one
    bool a = true;                              // runtime: armed; the next press plays an exercise
    int scorevalue = 0;                         // runtime: points
    Ref<Text> score;                            // shows the points
    Ref<SceneObject> GM;                        // the manager object with GameManager
    Ref<SceneObject> btnsss;                    // the buttons' container, hidden on success
    Ref<SceneObject> controlss;                 // the driving controls, hidden while it runs

    void start() override;
    void update() override;

    void situpss();
    void pushups();
    void circless();
    void bellys();
    // The closing action: no button is pressable any more.
    void clickk();

    // The button cycle: four seconds closed, then a two-second window on one random button.
    Sequence btnchk();

private:
    void exercise(const char* trigger, std::initializer_list<std::size_t> closing);
    void setInteractable(int open); // -1 closes all
    void showScore();

    bool successReported_ = false;
    std::array<bool, 4> closingAttached_{}; // clickk is a listener of that button already
};

} // namespace paddock
