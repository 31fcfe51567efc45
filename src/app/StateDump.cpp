// Building the state dump from the class descriptions.
#include "app/StateDump.h"

#include "platform/Engine.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/behaviour/FieldCodec.h"
#include "platform/behaviour/Statics.h"
#include "platform/components/ScreenFader.h"
#include "platform/core/JsonReader.h"

#include <cmath>

namespace paddock {
namespace {

// Writes type and enabled first, then the described fields, and hands the same object to dumpState
// last, so the component can add state that its field descriptions do not cover.
Json componentDump(const Component& c) {
    const ClassInfo& info = c.classInfo();
    Json out = Json::object();
    out["type"] = info.name;
    out["enabled"] = c.enabled();
    // The field writers take an untyped pointer, so it has to come from the same ClassInfo whose
    // fields are read below.
    const void* self = info.constSelf(c);
    for (const FieldInfo& f : info.fields)
        out[f.name] = f.write(self);
    c.dumpState(out);
    return out;
}

// Appends to one flat list, each parent ahead of its children: a root A with children B and D,
// where B holds C, gives A, B, C, D. The nesting itself is not stored; only each entry's path can
// tell it.
void dumpTree(const SceneObject& o, Json& list) {
    list.push_back(objectDump(o));
    for (std::size_t i = 0; i < o.childCount(); ++i)
        dumpTree(*o.child(i), list);
}

} // namespace

Json objectDump(const SceneObject& o) {
    Json out = Json::object();
    out["path"] = o.path();
    out["name"] = o.name();
    out["tag"] = o.tag();
    out["active"] = o.activeSelf();
    out["activeInHierarchy"] = o.activeInHierarchy();
    out["position"] = FieldCodec<Vec3>::write(o.position());
    out["rotation"] = FieldCodec<Vec3>::write(o.eulerAngles());
    Json components = Json::array();
    for (const auto& c : o.components())
        components.push_back(componentDump(*c));
    out["components"] = components;
    return out;
}

// The result is an ordered_json, which keeps keys in the order they are first assigned, so moving
// a line here changes the layout of the dump.
Json stateDump(Engine& e) {
    Json out = Json::object();
    out["frame"] = e.time().frameCount();
    // Rounded to six decimals, so 1.23456789 is written as 1.234568 and tiny floating-point
    // differences do not show up in the dump.
    out["time"] = std::round(e.time().unscaledTime() * 1e6) / 1e6;
    out["timeScale"] = jsonFloat(e.time().timeScale());
    out["scene"] = e.scenes().activeScene();
    out["orientation"] = FieldCodec<ScreenOrientation>::write(e.display().orientation());
    out["targetFrameRate"] = e.time().targetFrameRate();
    Json store = Json::object();
    for (const auto& [key, value] : e.store().values())
        appendNewKey(store, key, value); // unique and sorted: no search per key
    out["store"] = store;
    out["log"] = e.log().lines();
    out["sounds"] = e.audio().played();
    out["ads"] = e.ads().requests();
    out["urls"] = e.application().openedUrls();
    out["intents"] = e.android().intents();
    out["loads"] = e.scenes().loads();
    out["quit"] = e.application().quitRequested();
    // A world without a fader is dumped as alpha 0 with nothing queued, so the "fader" entry has
    // the same shape either way.
    const ScreenFader* fader = e.world().findComponent<ScreenFader>();
    out["fader"] = {{"alpha", jsonFloat(fader ? fader->alpha : 0.0f)},
                    {"queued", fader ? fader->queued() : 0}};
    out["cameraEffect"] = e.cameraEffect().drunk();
    out["statics"] = Statics::dump();
    Json objects = Json::array();
    for (const auto& r : e.world().roots())
        dumpTree(*r, objects);
    // Kept-alive objects go into the same list, after the trees of the ordinary roots.
    for (const auto& r : e.world().keptAlive())
        dumpTree(*r, objects);
    out["objects"] = objects;
    return out;
}

} // namespace paddock
