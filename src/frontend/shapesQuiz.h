// The shapes and colours quiz: two questions, each showing one shape picture and asking first which
// shape it is, then which colour it has. One wrong answer per step is forgiven; a second one fails the
// level, and two questions answered right win it. The active picture is the quiz's memory of the answer.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Canvas;
class GameManager;

class shapesQuiz : public Behaviour {
public:
    static constexpr const char* className = "shapesQuiz";
    static void describe(ClassBuilder<shapesQuiz>& c);

    // Draws and re-draws of a later question's shape, to move away from the previous one.
    static constexpr int kRedraws = 5;
    static constexpr int kShapes = 5; // shape numbers 1 to 5; the square is never asked

    Ref<SceneObject> CircleBtn;         // the circle picture
    Ref<Canvas> VehicleCanvas;          // hidden while the quiz runs
    Ref<Canvas> PlayerControls;         // hidden while the quiz runs
    Ref<SceneObject> HudNavigation;     // hidden while the quiz runs
    Ref<SceneObject> PentagonBtn;       // the pentagon picture
    Ref<SceneObject> SaqureBtn;         // the square picture
    Ref<SceneObject> RectangleBtn;      // the rectangle picture
    Ref<SceneObject> TriangleBtn;       // the triangle picture
    Ref<SceneObject> HexagonBtn;        // the hexagon picture
    Ref<SceneObject> MessagePanel;      // the wrong-answer message
    Ref<SceneObject> ShapePanel;        // the six shape answer buttons
    Ref<SceneObject> ColorPanel;        // the colour answer buttons
    Ref<SceneObject> ColorAsk;          // the colour question
    Ref<SceneObject> ShapeAsk;          // the shape question
    Ref<SceneObject> QuizPanel;         // the whole quiz
    Ref<SceneObject> MessagePanelRight; // the right-answer message
    Ref<GameManager> GM;
    int p = 0;                     // runtime: shape number of the question, 0 before the first
    bool ControlActiveBool = true; // re-hide the controls every frame
    int CounterShape = 0;          // runtime: wrong shape answers in this question
    int CounterColor = 0;          // runtime: wrong colour answers in this question
    int repeator = 0;              // runtime: questions asked

    void update() override;

    void popstart();
    void CircleShape();
    void PentagonShape();
    void HexagonShape();
    void TriangleShape();
    void SaqureShape();
    void RectangleShape();
    void CircleColor();
    void PentagonColor();
    void HexagonColor();
    void TriangleColor();
    void SaqureColor();
    void RectangleColor();
    void HideMessagePanel();
    void HideMessagePanelRught();

    // The picture shown for shape number n (1 to 5), or null.
    SceneObject* picture(int n) const;

private:
    void hideControls();
    // The level has ended (this quiz or anything else decided it): answers change nothing any more, so a
    // won quiz cannot also fail, nor win twice, from the panels left on screen.
    bool decided() const;
    void shapeAnswer(const Ref<SceneObject>& shape);
    void colorAnswer(const Ref<SceneObject>& shape);
    void wrongAnswer(int& counter);
};

} // namespace paddock
