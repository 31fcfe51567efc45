// The quiz's questions and answers.
#include "frontend/shapesQuiz.h"

#include "frontend/GameBoard.h"

#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace paddock {
namespace {

// Asks a shape question and then a colour question about the same picture, twice over. popstart
// opens a question by activating one picture; shapeAnswer and colorAnswer accept an answer when
// the picture passed to them is the one shown. A right shape leads to the colour step, and a right
// colour leads to popstart again or, in the second question, to onSuccess. Because the active
// picture is the answer key, the old pictures must be off before popstart activates the next. This
// helper lets the quiz run with unset scene references.
void setActive(const Ref<SceneObject>& o, bool active) {
    if (SceneObject* object = o.get()) object->setActive(active);
}

// Uses the state in the hierarchy, so a picture under an inactive parent does not count as shown,
// even if it is switched on itself.
bool shown(const Ref<SceneObject>& o) {
    const SceneObject* object = o.get();
    return object && object->activeInHierarchy();
}

} // namespace

void shapesQuiz::describe(ClassBuilder<shapesQuiz>& c) {
    c.field("CircleBtn", &shapesQuiz::CircleBtn, "the circle picture, active while it is asked");
    c.field("VehicleCanvas", &shapesQuiz::VehicleCanvas, "riding controls, disabled while the quiz runs");
    c.field("PlayerControls", &shapesQuiz::PlayerControls, "walking controls, disabled while the quiz runs");
    c.field("HudNavigation", &shapesQuiz::HudNavigation, "navigation display, hidden while the quiz runs");
    c.field("PentagonBtn", &shapesQuiz::PentagonBtn, "the pentagon picture");
    c.field("SaqureBtn", &shapesQuiz::SaqureBtn, "the square picture");
    c.field("RectangleBtn", &shapesQuiz::RectangleBtn, "the rectangle picture");
    c.field("TriangleBtn", &shapesQuiz::TriangleBtn, "the triangle picture");
    c.field("HexagonBtn", &shapesQuiz::HexagonBtn, "the hexagon picture");
    c.field("MessagePanel", &shapesQuiz::MessagePanel, "the wrong-answer message");
    c.field("ShapePanel", &shapesQuiz::ShapePanel, "the six shape answer buttons");
    c.field("ColorPanel", &shapesQuiz::ColorPanel, "the colour answer buttons");
    c.field("ColorAsk", &shapesQuiz::ColorAsk, "the colour question");
    c.field("ShapeAsk", &shapesQuiz::ShapeAsk, "the shape question");
    c.field("QuizPanel", &shapesQuiz::QuizPanel, "the whole quiz interface");
    c.field("MessagePanelRight", &shapesQuiz::MessagePanelRight, "the right-answer message");
    c.field("GM", &shapesQuiz::GM, "the level's GameManager");
    c.runtime("p", &shapesQuiz::p, "shape number of the current question, 0 before the first");
    c.field("ControlActiveBool", &shapesQuiz::ControlActiveBool, "re-hide the controls every frame");
    c.runtime("CounterShape", &shapesQuiz::CounterShape, "wrong shape answers in this question");
    c.runtime("CounterColor", &shapesQuiz::CounterColor, "wrong colour answers in this question");
    c.runtime("repeator", &shapesQuiz::repeator, "questions asked so far");

    c.op("popstart", &shapesQuiz::popstart, "ask a question");
    c.op("CircleShape", &shapesQuiz::CircleShape, "answer: circle");
    c.op("PentagonShape", &shapesQuiz::PentagonShape, "answer: pentagon");
    c.op("HexagonShape", &shapesQuiz::HexagonShape, "answer: hexagon");
    c.op("TriangleShape", &shapesQuiz::TriangleShape, "answer: triangle");
    c.op("SaqureShape", &shapesQuiz::SaqureShape, "answer: square");
    c.op("RectangleShape", &shapesQuiz::RectangleShape, "answer: rectangle");
    c.op("CircleColor", &shapesQuiz::CircleColor, "answer: the circle's colour");
    c.op("PentagonColor", &shapesQuiz::PentagonColor, "answer: the pentagon's colour");
    c.op("HexagonColor", &shapesQuiz::HexagonColor, "answer: the hexagon's colour");
    c.op("TriangleColor", &shapesQuiz::TriangleColor, "answer: the triangle's colour");
    c.op("SaqureColor", &shapesQuiz::SaqureColor, "answer: the square's colour");
    c.op("RectangleColor", &shapesQuiz::RectangleColor, "answer: the rectangle's colour");
    c.op("HideMessagePanel", &shapesQuiz::HideMessagePanel, "close the wrong-answer message");
    c.op("HideMessagePanelRught", &shapesQuiz::HideMessagePanelRught, "close the right-answer message");
}

// The two canvases and the navigation are hidden each frame only while ControlActiveBool is set,
// whereas onhideControl is called each frame regardless. With the flag off, popstart still hides
// them once per question.
void shapesQuiz::update() {
    if (ControlActiveBool) hideControls();
    if (HUD_PopupManager* hud = HUD_PopupManager::Instance.get()) hud->onhideControl();
    closeBoardOnceDecided(*this, GM.get());
}

void shapesQuiz::hideControls() {
    if (Canvas* c = VehicleCanvas.get()) c->setEnabled(false);
    if (Canvas* c = PlayerControls.get()) c->setEnabled(false);
    setActive(HudNavigation, false);
}

// Number 0, before the first question, and any number outside 1 to 5 give null. The square has no
// number here, so popstart never activates its picture.
SceneObject* shapesQuiz::picture(int n) const {
    switch (n) {
    case 1:
        return CircleBtn.get();
    case 2:
        return HexagonBtn.get();
    case 3:
        return PentagonBtn.get();
    case 4:
        return RectangleBtn.get();
    case 5:
        return TriangleBtn.get();
    default:
        return nullptr;
    }
}

// Starts a fresh question: both wrong-answer counts return to 0, so mistakes do not carry over. It
// only switches a picture on and leaves clearing the previous one to colorAnswer.
void shapesQuiz::popstart() {
    CounterShape = 0;
    CounterColor = 0;
    // Reads 1 during the first question and 2 during the second; colorAnswer chooses between
    // another question and the win by this number.
    ++repeator;
    Random& random = engine().random();
    if (p == 0) {
        p = random.range(1, kShapes + 1);
    } else {
        // Up to five draws, keeping the first that differs from the last question's shape.
        const int previous = p;
        // p still equals previous on entry, so at least one draw takes place. After shape 3, a
        // draw of 3 and then 5 stops at 5; five draws of 3 in a row keep 3, so a repeat is
        // unlikely but possible.
        for (int i = 0; i < kRedraws && p == previous; ++i)
            p = random.range(1, kShapes + 1);
    }
    hideControls();
    // The shape must be answered first, so the colour buttons stay hidden until shapeAnswer shows
    // them.
    setActive(ColorPanel, false);
    if (SceneObject* shape = picture(p)) shape->setActive(true);
    setActive(ShapeAsk, true);
}

// The caller passes the counter of its own step. One wrong shape and one wrong colour in the same
// question are therefore both forgiven, while two wrong shapes fail: the first raises the counter
// from 0 to 1, the second finds it above 0.
void shapesQuiz::wrongAnswer(int& counter) {
    if (counter > 0) {
        setActive(QuizPanel, false);
        if (GM) GM->onFail();
        return;
    }
    ++counter;
    setActive(MessagePanel, true);
}

// Without a GM nothing counts as decided, so answers go on being judged.
bool shapesQuiz::decided() const {
    return GM && GM->levelEnded();
}

void shapesQuiz::shapeAnswer(const Ref<SceneObject>& shape) {
    if (decided()) return;
    if (!shown(shape)) {
        wrongAnswer(CounterShape);
        return;
    }
    // Showing the message does not pause the quiz: the change to the colour step happens in the
    // same call.
    setActive(MessagePanelRight, true);
    setActive(ShapePanel, false);
    setActive(ShapeAsk, false);
    setActive(ColorPanel, true);
    setActive(ColorAsk, true);
}

void shapesQuiz::colorAnswer(const Ref<SceneObject>& shape) {
    if (decided()) return;
    if (!shown(shape)) {
        wrongAnswer(CounterColor);
        return;
    }
    setActive(MessagePanelRight, true);
    setActive(ColorPanel, false);
    setActive(ColorAsk, false);
    // popstart brings back the shape question but not its buttons, so they are switched on here
    // for the next round.
    setActive(ShapePanel, true);
    if (repeator <= 1) {
        // All six are cleared, not just the current one. A picture left active would make two
        // different answers right in the next question.
        for (const Ref<SceneObject>* o :
             {&CircleBtn, &RectangleBtn, &SaqureBtn, &TriangleBtn, &HexagonBtn, &PentagonBtn})
            setActive(*o, false);
        popstart();
    } else if (repeator == 2) {
        if (GM) GM->onSuccess(); // the last picture stays up
    }
}

// Each shape button passes its own picture, and whether that picture is active decides the answer;
// p is not consulted.
void shapesQuiz::CircleShape() {
    shapeAnswer(CircleBtn);
}
void shapesQuiz::PentagonShape() {
    shapeAnswer(PentagonBtn);
}
void shapesQuiz::HexagonShape() {
    shapeAnswer(HexagonBtn);
}
void shapesQuiz::TriangleShape() {
    shapeAnswer(TriangleBtn);
}
void shapesQuiz::SaqureShape() {
    shapeAnswer(SaqureBtn);
}
void shapesQuiz::RectangleShape() {
    shapeAnswer(RectangleBtn);
}
// No colour is stored in the quiz. Each colour button stands for the picture that has its colour,
// so changing a picture's colour in the scene means changing the matching button too.
void shapesQuiz::CircleColor() {
    colorAnswer(CircleBtn);
}
void shapesQuiz::PentagonColor() {
    colorAnswer(PentagonBtn);
}
void shapesQuiz::HexagonColor() {
    colorAnswer(HexagonBtn);
}
void shapesQuiz::TriangleColor() {
    colorAnswer(TriangleBtn);
}
void shapesQuiz::SaqureColor() {
    colorAnswer(SaqureBtn);
}
void shapesQuiz::RectangleColor() {
    colorAnswer(RectangleBtn);
}
// No other step switches the message off, so it stays active into later steps until this is
// called. The right-answer message below works the same way.
void shapesQuiz::HideMessagePanel() {
    setActive(MessagePanel, false);
}
void shapesQuiz::HideMessagePanelRught() {
    setActive(MessagePanelRight, false);
}

} // namespace paddock
