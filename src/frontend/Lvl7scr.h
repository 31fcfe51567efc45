// The dance mini-game: every four seconds one of four half-transparent dance buttons lights up, and the
// player taps it before the next beat. A right tap scores, a wrong or missing tap costs one of three lives;
// ten points win the level, no lives left fails it. The HUD stays hidden while it runs.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class AnimationController;
class AudioManager;
class Button;
class Text;

class Lvl7scr : public Behaviour {
public:
    static constexpr const char* className = "Lvl7scr";
    static void describe(ClassBuilder<Lvl7scr>& c);

    static constexpr float kFirstBeat = 3.0f; // seconds from start to the first beat
    static constexpr float kBeat = 4.0f;      // seconds between beats
    static constexpr int kLives = 3;
    static constexpr int kWinningScore = 10;
    static constexpr float kDarkAlpha = 120.0f / 255.0f;
    static constexpr int kDanceLayer = 5;

    Ref<SceneObject> gamemanager;            // carries GameManager and HUD_PopupManager
    Ref<AudioManager> AM;                    // its correct and wrong clips
    std::vector<Ref<Button>> buttons;        // the four dance buttons, each with an image
    int lives = 0;                           // runtime
    int score = 0;                           // runtime: right taps
    int currentval = 0;                      // runtime: the lit button of this beat
    bool canpress = false;                   // runtime: the beat's button is lit and not yet tapped
    bool runonce = false;                    // runtime: the outcome has been reported
    std::vector<Ref<Text>> livesnscore;      // 0 shows lives, 1 shows score
    Ref<AnimationController> playeranimator; // the dancing horse

    void start() override;
    void update() override;

    void chooserand();
    void dance0();
    void dance1();
    void dance2();
    void dance3();

private:
    void tap(int k);
    void loseLife();
    void tintAll();
    void tint(std::size_t k, float alpha);
    void play(bool right);
};

} // namespace paddock
