// Scene contracts of the quiz, dance, exercise and countdown bar.
#include "frontend/MiniGameChecks.h"

#include "frontend/Lvl7scr.h"
#include "frontend/forcePT.h"
#include "frontend/progressexample.h"
#include "frontend/shapesQuiz.h"
#include "level/AudioManager.h"
#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "platform/animation/AnimationController.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <set>
#include <utility>

namespace paddock {
namespace {

// Problems of one behaviour, each line opening with its object's path and class.
class Report {
public:
    // The prefix is built once and the list is held by reference, so the list must outlive the
    // report. For a missing GM a line reads as the object's path followed by ": shapesQuiz.GM is
    // not set".
    Report(const Component& c, const char* cls, std::vector<std::string>& problems)
        : at_(c.object().path() + ": " + cls + "."), problems_(problems) {}
    void add(const std::string& what) { problems_.push_back(at_ + what); }
    template <class T>
    bool required(const Ref<T>& r, const std::string& field) {
        // The result tells the caller whether the reference may be followed, which is why later
        // tests on the same field sit behind it.
        if (!r) add(field + " is not set");
        return static_cast<bool>(r);
    }

private:
    std::string at_;
    std::vector<std::string>& problems_;
};

// The operations of `target` that some button of the scene calls on a click.
std::set<std::string> boundCalls(const World& world, const Component& target) {
    // A set, since several buttons may call the same operation and one is enough. Targets are
    // compared by address, so a button bound to another component of the same class does not
    // count.
    std::set<std::string> calls;
    world.forEachObject([&](SceneObject& o) {
        if (const auto* b = o.getComponent<Button>())
            for (const ButtonBinding& binding : b->onClick)
                if (binding.target.get() == &target) calls.insert(binding.call);
    });
    return calls;
}

// True when `button` calls `call` on `target` on a click.
bool callsOn(const Button& button, const Component& target, const std::string& call) {
    // Both the target and the name must match within one binding; the right name on another
    // component is not enough.
    for (const ButtonBinding& binding : button.onClick)
        if (binding.target.get() == &target && binding.call == call) return true;
    return false;
}

// A parameter of the right name but another kind counts as missing, because the games fire these
// through setTrigger.
bool hasTrigger(const AnimationController& a, const std::string& name) {
    auto it = a.parameters.find(name);
    return it != a.parameters.end() && it->second.kind == AnimatorParameter::Kind::Trigger;
}

void checkQuiz(const World& world, const shapesQuiz& q, std::vector<std::string>& problems) {
    Report r(q, "shapesQuiz", problems);
    // Pairs each reference with its field name for the report. The table holds pointers to the
    // component's own members, so it must not outlive q.
    const std::pair<const Ref<SceneObject>*, const char*> pictures[] = {
        {&q.CircleBtn, "CircleBtn"},       {&q.PentagonBtn, "PentagonBtn"}, {&q.SaqureBtn, "SaqureBtn"},
        {&q.RectangleBtn, "RectangleBtn"}, {&q.TriangleBtn, "TriangleBtn"}, {&q.HexagonBtn, "HexagonBtn"}};
    for (const auto& [picture, field] : pictures) {
        // An unset picture gets one line and is skipped, as the image test below would follow the
        // empty reference.
        if (!r.required(*picture, field)) continue;
        const auto* image = (*picture)->getComponent<Image>();
        if (!image || image->sprite.empty())
            r.add(std::string(field) + " " + (*picture)->path() + " has no Image with a sprite");
    }
    const std::pair<const Ref<SceneObject>*, const char*> panels[] = {
        {&q.MessagePanel, "MessagePanel"},
        {&q.ShapePanel, "ShapePanel"},
        {&q.ColorPanel, "ColorPanel"},
        {&q.ColorAsk, "ColorAsk"},
        {&q.ShapeAsk, "ShapeAsk"},
        {&q.QuizPanel, "QuizPanel"},
        {&q.MessagePanelRight, "MessagePanelRight"}};
    for (const auto& [panel, field] : panels)
        r.required(*panel, field);
    r.required(q.GM, "GM");
    // Collected once ahead of the loops, because each call walks the whole world and twelve names
    // are looked up in the result.
    const std::set<std::string> bound = boundCalls(world, q);
    for (const char* shape : {"Circle", "Pentagon", "Hexagon", "Triangle", "Saqure", "Rectangle"})
        for (const char* step : {"Shape", "Color"}) {
            // Joins the two parts into the operation's name, such as "Circle" and "Color" into
            // "CircleColor". The spelling "Saqure" has to stay as it is to match the bindings.
            const std::string call = std::string(shape) + step;
            if (!bound.contains(call)) r.add(call + " is bound to no button");
        }
}

void checkDance(const Lvl7scr& d, std::vector<std::string>& problems) {
    Report r(d, "Lvl7scr", problems);
    // A wrong count does not end the check: the entries that do exist are still examined, so one
    // run lists all their problems.
    if (d.buttons.size() != 4) r.add("buttons has " + std::to_string(d.buttons.size()) + " entries, not 4");
    for (std::size_t k = 0; k < d.buttons.size(); ++k) {
        const std::string entry = "buttons[" + std::to_string(k) + "]";
        if (!r.required(d.buttons[k], entry)) continue;
        const Button& b = *d.buttons[k];
        if (!b.object().getComponent<Image>()) r.add(entry + " " + b.object().path() + " has no Image");
        // The position decides the operation: entry 2 must call dance2 on this very component,
        // since tap compares that number with the lit index. Entries from the fifth on have no
        // operation to match, so only their reference and image are tested.
        if (k < 4 && !callsOn(b, d, "dance" + std::to_string(k)))
            r.add(entry + " " + b.object().path() + " does not call dance" + std::to_string(k));
    }
    if (d.livesnscore.size() != 2) r.add("livesnscore needs 2 labels, lives and score");
    for (std::size_t k = 0; k < d.livesnscore.size(); ++k)
        r.required(d.livesnscore[k], "livesnscore[" + std::to_string(k) + "]");
    // The reference is tested first, so the component lookups run only on a set object. One line
    // covers either component missing or both.
    if (r.required(d.gamemanager, "gamemanager") &&
        (!d.gamemanager->getComponent<GameManager>() || !d.gamemanager->getComponent<HUD_PopupManager>()))
        r.add("gamemanager " + d.gamemanager->path() + " carries no GameManager and HUD_PopupManager");
    r.required(d.AM, "AM");
    // This is the state Lvl7scr::start fades to and plays; a change of name there must be made
    // here too.
    if (r.required(d.playeranimator, "playeranimator") && !d.playeranimator->hasState("dan"))
        r.add("playeranimator on " + d.playeranimator->object().path() + " has no state \"dan\"");
}

void checkExercise(const forcePT& e, std::vector<std::string>& problems) {
    Report r(e, "forcePT", problems);
    // The order is that of btns: entry 0 must call situpss and entry 3 bellys.
    const char* ops[] = {"situpss", "pushups", "circless", "bellys"};
    if (e.btns.size() != 4) r.add("btns has " + std::to_string(e.btns.size()) + " entries, not 4");
    for (std::size_t k = 0; k < e.btns.size(); ++k) {
        const std::string entry = "btns[" + std::to_string(k) + "]";
        // The tests run left to right: the reference is known to be set and k to be inside ops
        // before either is used.
        if (r.required(e.btns[k], entry) && k < 4 && !callsOn(*e.btns[k], e, ops[k]))
            r.add(entry + " " + e.btns[k]->object().path() + " does not call " + ops[k]);
    }
    // Reported on its own, because the loop below says nothing about an empty list.
    if (e.anim.empty()) r.add("anim names no exerciser");
    for (std::size_t k = 0; k < e.anim.size(); ++k) {
        const std::string entry = "anim[" + std::to_string(k) + "]";
        if (!r.required(e.anim[k], entry)) continue;
        // These are the trigger names forcePT passes to exercise, not its operation names, and
        // upper and lower case matter. Each exerciser needs all four, as one press sets the same
        // trigger on every one of them.
        for (const char* trigger : {"situps", "push", "circle", "Belly"})
            if (!hasTrigger(*e.anim[k], trigger))
                r.add(entry + " on " + e.anim[k]->object().path() + " has no trigger \"" + trigger + "\"");
    }
    if (r.required(e.GM, "GM") && !e.GM->getComponent<GameManager>())
        r.add("GM " + e.GM->path() + " carries no GameManager");
    r.required(e.score, "score");
    r.required(e.btnsss, "btnsss");
}

void checkBar(const World& world, const progressexample& b, std::vector<std::string>& problems) {
    Report r(b, "progressexample", problems);
    r.required(b.mask, "mask");
    r.required(b.timerTxt, "timerTxt");
    if (r.required(b.anim, "anim") && !hasTrigger(*b.anim, "tap"))
        r.add("anim on " + b.anim->object().path() + " has no trigger \"tap\"");
    // Any button of the scene may carry the tap; the bar itself holds no reference to it that
    // could be tested.
    if (!boundCalls(world, b).contains("progressBarMaskValue"))
        r.add("progressBarMaskValue is bound to no button");
}

} // namespace

// One pass over the world, choosing the checks by the components an object carries. An object with
// two mini-games gets both checks, and a world with none adds no lines. The quiz and the bar also
// take the world, because their buttons are found by searching the scene rather than through a
// field.
void MiniGameChecks::run(const World& world, std::vector<std::string>& problems) {
    world.forEachObject([&](SceneObject& o) {
        if (const auto* q = o.getComponent<shapesQuiz>()) checkQuiz(world, *q, problems);
        if (const auto* d = o.getComponent<Lvl7scr>()) checkDance(*d, problems);
        if (const auto* e = o.getComponent<forcePT>()) checkExercise(*e, problems);
        if (const auto* b = o.getComponent<progressexample>()) checkBar(world, *b, problems);
    });
}

} // namespace paddock
