// The horse stable "inapp": pages through the horses one at a time (no wrap-around), buys the one on
// show with coins ("score"), and plays with it: the horse on show when it is owned, else the one bought
// last in this visit. Ownership is "Horses" + the horse object's name.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class Text;

class inapp_script : public Behaviour {
public:
    static constexpr const char* className = "inapp_script";
    static void describe(ClassBuilder<inapp_script>& c);

    std::vector<Ref<SceneObject>> Horses; // in paging order, the same order as the level's player horses
    std::vector<int> Prices_of_Horses;    // coins, by the same index
    Ref<Text> price;                      // the price on show, or "SELECTED" for an owned horse
    Ref<SceneObject> play_btn;
    Ref<SceneObject> buy_btn;
    int buyvalue = 0;      // index of the horse bought last in this visit
    int currunt_horse = 0; // index of the horse on show
    Ref<Text> coins;       // the coin count

    void start() override;
    void update() override;
    void next_btn();
    void back_btn();
    void buy();
    void play();
    void main_menu();

private:
    bool owned(int index) const;
    void show(int from, int to);
    void showOwned();
    int priceOf(int index) const;
};

} // namespace paddock
