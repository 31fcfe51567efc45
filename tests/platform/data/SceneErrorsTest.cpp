// Broken scene files and the one-line messages they give: each case is a small scene folder and the parts
// its message must name (file, object path, component, field, JSON pointer, what was expected and found).
// A test-only behaviour carries a field of every codec. The last tests go through the real executable.
#include "platform/Engine.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/components/Camera.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"
#include "platform/registerPlatform.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace paddock {
namespace {

using test::TempDir;
using ::testing::HasSubstr;
using ::testing::Not;

// Numbered from 0 in this order. The cases expect the message to list Walk (0), Trot (1), Canter
// (2), and they refuse 3, -1, 1.0 and a name in the wrong case. A fourth name would change that
// text and make 3 valid.
PADDOCK_ENUM(Gait, Walk, Trot, Canter)

struct Leg {
    // A plain record rather than a behaviour, used as the value of a field. It gives the cases a
    // pointer one level deeper than the field, such as /leg/length.
    static constexpr const char* className = "Leg";
    // The only key the record knows; the misspelt "lenght" in a case is deliberate and must be
    // refused as not being a field of Leg.
    static void describe(ClassBuilder<Leg>& c) { c.field("length", &Leg::length, "leg length"); }
    float length = 1;
};

// The tests load it but do not run a frame with it, so it needs no hooks. Its members exist for
// their types: each gives the scene text a place for one kind of wrong value.
class ErrorProbe : public Behaviour {
public:
    static constexpr const char* className = "ErrorProbe";
    // The strings are both the JSON keys and the names shown in messages, so renaming one means
    // changing the cases too. The three kinds of entry behave differently: a scene file may set a
    // field, may not set a runtime value, and can reach an op only through a binding.
    static void describe(ClassBuilder<ErrorProbe>& c) {
        c.field("flag", &ErrorProbe::flag, "a bool");
        // Takes whole numbers within the range of int only: 1.5, "3", 3000000000 and -2147483649
        // are all refused.
        c.field("count", &ErrorProbe::count, "an int");
        // Must fit a float, not only a double: 1e39 is valid JSON but lies beyond the float
        // maximum of about 3.4e38.
        c.field("weight", &ErrorProbe::weight, "a float");
        c.field("label", &ErrorProbe::label, "a string");
        c.field("offset", &ErrorProbe::offset, "a Vec3");
        // Takes four numbers, alpha included; [1, 1, 1] is refused.
        c.field("tint", &ErrorProbe::tint, "a colour");
        c.field("gait", &ErrorProbe::gait, "an enum");
        // A wrong element is reported by its index: "x" as the third entry of counts is at
        // /counts/2.
        c.field("counts", &ErrorProbe::counts, "an array");
        // For an error inside the record the message still names the field leg, while the pointer
        // goes on to the inner key.
        c.field("leg", &ErrorProbe::leg, "a record");
        // Takes {"ref": ...} with an id or a path that starts with a slash. The id of a template
        // is refused here, because a template is not an object in the scene.
        c.field("target", &ErrorProbe::target, "an object reference");
        // The reference names an object and may add the component type. The object must have a
        // Camera, and the named type must be one this field can hold: Text on /Cam exists and is
        // still refused.
        c.field("camera", &ErrorProbe::camera, "a component reference");
        // Takes the id of a template only. The id of an object is reported as a missing template,
        // and naming a component is refused.
        c.field("spawnable", &ErrorProbe::spawnable, "a template");
        // A scene that sets this gets its own message, "set by the game while it runs", instead of
        // "unknown field".
        c.runtime("busy", &ErrorProbe::busy, "set while running");
        c.op("ping", &ErrorProbe::ping, "no argument");
        // A binding must match in argument kind as well as in name: "three" and 1.5 are refused
        // for this int operation, just as the argument 1 is for ping, which takes none.
        c.op("setCount", &ErrorProbe::setCount, "an int argument");
    }
    bool flag = false;
    int count = 0;
    float weight = 0;
    std::string label;
    Vec3 offset{0.0f};
    Color tint;
    Gait gait = Gait::Walk;
    std::vector<int> counts;
    Leg leg;
    Ref<SceneObject> target;
    Ref<Camera> camera;
    Prefab spawnable;
    bool busy = false;
    void ping() {}
    void setCount(int n) { count = n; }
};

// Built on the first call and shared by every loader in these tests. The platform's components are
// needed beside the probe, since the scene texts also use Camera, Text, Button and others.
const ClassRegistry& probeClasses() {
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        registerPlatformComponents(r);
        // Known to this registry only. The tests that start the executable use platform components
        // instead.
        r.add<ErrorProbe>();
        return r;
    }();
    return registry;
}

// The scene "S": /Root (id root) holding /Root/Probe (id probe) with `component`, and /Cam (id cam) with a
// camera and a text, plus a template "tpl".
std::string withComponent(const std::string& component) {
    // The argument is pasted between the brackets of the components array, so it may hold several
    // components separated by commas. The first is then at /components/0 and the second at
    // /components/1, which the button cases rely on.
    return R"({"scene": "S", "objects": [
  {"id": "root", "name": "Root", "children": [{"id": "probe", "name": "Probe", "components": [)" +
           component + R"(]}]},
  {"id": "cam", "name": "Cam", "components": [{"type": "Camera"}, {"type": "Text"}]}],
  "templates": [{"id": "tpl", "name": "Tpl"}]})";
}

// Ends where the component's type name follows, so that a case can append "Camera, field enabled"
// and the like.
constexpr const char* kAtProbe = "object /Root/Probe, component ";
// The bracket is left open on purpose: a case closes it at once for an error in the component
// itself, or after a key such as "/count". It fits the first component only; cases about a second
// one spell out the pointer.
constexpr const char* kProbePointer = "(at /objects/0/children/0/components/0";

// One row of the table: a title used in failure output, the files of a small scenes folder, and
// the pieces of text expected in the message.
struct BrokenScene {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files; // scene "S" is S.json
    // Pieces rather than the whole text, so a case can leave out wording it does not care about.
    // Their order is not checked.
    std::vector<std::string> parts;                         // the message contains each
};

// Writes the case's files, loads scene "S" and gives back the message of the SceneError. Another
// kind of exception is not caught, so it fails the test that called this.
std::string loadError(const BrokenScene& c) {
    // A new folder for each call, so a case sees only its own files and a missing include is
    // really missing.
    TempDir dir;
    for (const auto& [name, text] : c.files)
        dir.write(name, text);
    // A new engine as well, so nothing built by an earlier case is in the world.
    Engine engine;
    SceneFiles files(dir.path(), probeClasses());
    try {
        files.build("S", engine.world());
    } catch (const SceneError& e) {
        // Copied because the text returned by what() belongs to the exception, which is gone after
        // the catch block.
        const std::string message = e.what();
        // Messages name the file by its place in the folder; tests compare from the folder on.
        const std::string folder = dir.path().string() + "/";
        // With the folder cut off, "<folder>/S.json: ..." becomes "S.json: ...", so the cases can
        // start with the file name. A message that does not begin with the folder is returned
        // whole.
        return message.starts_with(folder) ? message.substr(folder.size()) : message;
    }
    // A scene that loads by mistake gives this text, which contains none of the expected parts, so
    // the case fails and shows why.
    return "(no error)";
}

// Goes through the loading stages in turn: JSON syntax, top-level keys, objects, components, field
// values, references, includes, templates and button bindings. In each row the loader has to stop
// with an error that points at the place.
TEST(SceneErrorsTest, EachBrokenSceneNamesWhereAndWhat) {
    // Start of a message about a field of the probe; a case adds the field's name and then the
    // pointer in `at`.
    const std::string field = std::string(kAtProbe) + "ErrorProbe, field ";
    const std::string at = kProbePointer;
    const BrokenScene cases[] = {
        // The file itself.
        {"invalid JSON",
         {{"S.json",
           "{\n  \"scene\": \"S\",\n  \"objects\": [\n    {\"name\": \"A\"}\n    {\"name\": \"B\"}\n  ]\n}"}},
         {"S.json:5:5: invalid JSON: syntax error", "expected ']'"}},
        {"invalid JSON on the first line",
         {{"S.json", "{\"scene\": \"S\", \"objects\": [tru]}"}},
         {"S.json:1:31: invalid JSON", "invalid literal"}},
        {"empty file", {{"S.json", ""}}, {"S.json:1:1: invalid JSON"}},
        {"nested too deep",
         {{"S.json", std::string(300, '[') + std::string(300, ']')}},
         {"S.json:1:257:", "deeper than 256"}},
        {"number too large for a double",
         {{"S.json", "{\"scene\": \"S\",\n \"objects\": [{\"position\": [0, -1e400, 0]}]}"}},
         {"S.json:2:31: invalid JSON: number overflow parsing '-1e400'"}},
        {"not an object",
         {{"S.json", "[1, 2]"}},
         {"S.json: expected a scene object", "found an array [1,2]"}},
        {"no scene name",
         {{"S.json", R"({"objects": []})"}},
         {"S.json: expected \"scene\": \"S\", found none"}},
        {"wrong scene name",
         {{"S.json", R"({"scene": "T"})"}},
         {"S.json: expected \"scene\": \"S\", found a string \"T\""}},
        {"scene name not a string", {{"S.json", R"({"scene": 5})"}}, {"found a number 5"}},
        {"unknown top-level key",
         {{"S.json", R"({"scene": "S", "object": []})"}},
         {"S.json: unknown key \"object\""}},
        {"objects not an array",
         {{"S.json", R"({"scene": "S", "objects": {}})"}},
         {"S.json: (at /objects): expected an array of objects, found an object {}"}},
        {"object not an object",
         {{"S.json", R"({"scene": "S", "objects": [3]})"}},
         {"S.json: (at /objects/0): expected an object, found a number 3"}},

        // Objects.
        {"unknown object key",
         {{"S.json",
           R"({"scene": "S", "objects": [{"name": "A", "children": [{"name": "B", "postion": [0, 0, 0]}]}]})"}},
         {"S.json: object /A/B (at /objects/0/children/0): unknown key \"postion\""}},
        {"empty name",
         {{"S.json", R"({"scene": "S", "objects": [{"name": ""}]})"}},
         {"(at /objects/0/name): expected a non-empty string for \"name\", found a string \"\""}},
        {"name with a slash",
         {{"S.json", R"({"scene": "S", "objects": [{"name": "a/b"}]})"}},
         {"cannot contain '/'", "\"a/b\""}},
        {"tag not a string",
         {{"S.json", R"({"scene": "S", "objects": [{"name": "A", "tag": 1}]})"}},
         {"(at /objects/0/tag)", "found a number 1"}},
        {"active not a bool",
         {{"S.json", R"({"scene": "S", "objects": [{"name": "A", "active": "yes"}]})"}},
         {"object /A", "expected a bool for \"active\", found a string \"yes\""}},
        {"position of two numbers",
         {{"S.json", R"({"scene": "S", "objects": [{"name": "A", "position": [1, 2]}]})"}},
         {"S.json: object /A, field position (at /objects/0/position): expected [x, y, z], found an array "
          "[1,2]"}},
        {"rotation with a string",
         {{"S.json", R"({"scene": "S", "objects": [{"name": "A", "rotation": [0, "90", 0]}]})"}},
         {"object /A, field rotation (at /objects/0/rotation/1): expected a number, found a string \"90\""}},
        {"duplicate id",
         {{"S.json",
           R"({"scene": "S", "objects": [{"id": "a"}, {"name": "B", "children": [{"id": "a"}]}]})"}},
         {"object /B/a (at /objects/1/children/0): the id \"a\" is used twice"}},
        {"template id used by an object",
         {{"S.json", R"({"scene": "S", "objects": [{"id": "a"}], "templates": [{"id": "a"}]})"}},
         {"(at /templates/0): the id \"a\" is used twice"}},
        {"object id used by a template",
         {{"S.json", R"({"scene": "S", "include": ["b.json"], "templates": [{"id": "a"}]})"},
          {"b.json", R"({"objects": [{"id": "a"}]})"}},
         {"b.json: object /a (at /objects/0): the id \"a\" is used twice"}},

        // Components.
        {"components not an array",
         {{"S.json", R"({"scene": "S", "objects": [{"name": "A", "components": {"type": "Camera"}}]})"}},
         {"object /A (at /objects/0/components): expected an array of components"}},
        {"component without a type",
         {{"S.json", withComponent(R"({"kind": "Camera"})")}},
         {"object /Root/Probe " + at + "): expected a component {\"type\": TYPE, ...}"}},
        {"unknown component type",
         {{"S.json", withComponent(R"({"type": "Horse"})")}},
         {"S.json: object /Root/Probe " + at + "): unknown component type \"Horse\""}},
        {"unknown field",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "speed": 1})")}},
         {"S.json: " + field + "speed " + at + "/speed): unknown field \"speed\" of ErrorProbe"}},
        {"runtime field",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "busy": true})")}},
         {field + "busy " + at + "/busy)", "set by the game while it runs"}},
        {"platform runtime field",
         {{"S.json", withComponent(R"({"type": "Dropdown", "expanded": true})")}},
         {std::string(kAtProbe) + "Dropdown, field expanded", "set by the game while it runs"}},
        {"enabled not a bool",
         {{"S.json", withComponent(R"({"type": "Camera", "enabled": 0})")}},
         {std::string(kAtProbe) + "Camera, field enabled " + at +
          "/enabled): expected a bool, found a number 0"}},

        // Field values.
        {"bool",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "flag": 1})")}},
         {field + "flag " + at + "/flag): expected a bool, found a number 1"}},
        {"int from a float",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "count": 1.5})")}},
         {field + "count " + at + "/count): expected an integer, found a number 1.5"}},
        {"int from a string",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "count": "3"})")}},
         {field + "count", "expected an integer, found a string \"3\""}},
        {"int too large",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "count": 3000000000})")}},
         {field + "count", "expected an integer, found a number 3000000000"}},
        {"int too large unsigned",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "count": 18446744073709551615})")}},
         {field + "count", "expected an integer"}},
        {"int too small",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "count": -2147483649})")}},
         {field + "count", "expected an integer"}},
        {"float from a string",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "weight": "heavy"})")}},
         {field + "weight " + at + "/weight): expected a number, found a string \"heavy\""}},
        {"float beyond float range",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "weight": 1e39})")}},
         {field + "weight", "expected a number, found a number"}},
        {"string from a number",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "label": 5})")}},
         {field + "label " + at + "/label): expected a string, found a number 5"}},
        {"vec3 of two",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "offset": [1, 2]})")}},
         {field + "offset " + at + "/offset): expected [x, y, z], found an array [1,2]"}},
        {"vec3 element",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "offset": [1, null, 3]})")}},
         {field + "offset " + at + "/offset/1): expected a number, found null"}},
        {"vec3 from an object",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "offset": {"x": 1}})")}},
         {"expected [x, y, z], found an object"}},
        {"colour of three",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "tint": [1, 1, 1]})")}},
         {field + "tint " + at + "/tint): expected [r, g, b, a], found an array [1,1,1]"}},
        {"enum by a bad name",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "gait": "Gallop"})")}},
         {field + "gait " + at +
          "/gait): expected one of Walk (0), Trot (1), Canter (2), found a string \"Gallop\""}},
        {"enum by a name in the wrong case",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "gait": "trot"})")}},
         {"expected one of Walk (0)", "found a string \"trot\""}},
        {"enum number too large",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "gait": 3})")}},
         {field + "gait", "expected one of", "found a number 3"}},
        {"enum number negative",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "gait": -1})")}},
         {field + "gait", "found a number -1"}},
        {"enum from a float",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "gait": 1.0})")}},
         {field + "gait", "found a number 1.0"}},
        {"array from a number",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "counts": 3})")}},
         {field + "counts " + at + "/counts): expected an array, found a number 3"}},
        {"array element",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "counts": [1, 2, "x"]})")}},
         {field + "counts " + at + "/counts/2): expected an integer, found a string \"x\""}},
        {"record field",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "leg": {"lenght": 2}})")}},
         {field + "leg " + at + "/leg/lenght): expected a field of Leg, found a string \"lenght\""}},
        {"record value",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "leg": {"length": true}})")}},
         {field + "leg " + at + "/leg/length): expected a number, found a bool true"}},
        {"record from an array",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "leg": []})")}},
         {"expected an object (Leg), found an array []"}},
        {"pointer escapes",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "a/b~c": 1})")}},
         {at + "/a~1b~0c)"}},
        {"control character in a key",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "a\nb": 1})")}},
         {"unknown field \"a\\nb\""}},

        // References.
        {"reference as a bare string",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "target": "root"})")}},
         {field + "target " + at + "/target): expected a reference {\"ref\": ID or \"/Path\"}",
          "found a string \"root\""}},
        {"reference id not a string",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "target": {"ref": 3}})")}},
         {field + "target", "expected a reference", "found an object {\"ref\":3}"}},
        {"reference with an empty id",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "target": {"ref": ""}})")}},
         {field + "target", "expected a reference"}},
        {"reference with an extra key",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "target": {"ref": "root", "id": "x"}})")}},
         {field + "target", "expected a reference"}},
        {"reference component not a string",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "camera": {"ref": "cam", "component": 1}})")}},
         {field + "camera", "expected a reference"}},
        {"reference to a missing id",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "target": {"ref": "nobody"}})")}},
         {field + "target " + at + "/target): no object with the id \"nobody\""}},
        {"reference to a missing path",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "target": {"ref": "/Root/Nobody"}})")}},
         {field + "target", "no object at the path \"/Root/Nobody\""}},
        {"object reference to a template",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "target": {"ref": "tpl"}})")}},
         {field + "target", "\"tpl\" is a template"}},
        {"component reference to an object without one",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "camera": {"ref": "root"}})")}},
         {field + "camera " + at + "/camera): expected a Camera on /Root, found none"}},
        {"component naming a type the field cannot hold",
         {{"S.json",
           withComponent(R"({"type": "ErrorProbe", "camera": {"ref": "cam", "component": "Text"}})")}},
         {field + "camera", "expected a Camera, found a Text on /Cam"}},
        {"component naming a type the object lacks",
         {{"S.json",
           withComponent(R"({"type": "ErrorProbe", "camera": {"ref": "cam", "component": "BoxCollider"}})")}},
         {field + "camera", "expected a Camera on /Cam, found no BoxCollider"}},
        {"component naming an unknown type",
         {{"S.json",
           withComponent(R"({"type": "ErrorProbe", "camera": {"ref": "cam", "component": "Kamera"}})")}},
         {field + "camera", "unknown component type \"Kamera\""}},
        {"template reference to a missing template",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "spawnable": {"ref": "nothing"}})")}},
         {field + "spawnable " + at + "/spawnable): no template with the id \"nothing\""}},
        {"template reference to an object",
         {{"S.json", withComponent(R"({"type": "ErrorProbe", "spawnable": {"ref": "root"}})")}},
         {field + "spawnable", "no template with the id \"root\""}},
        {"template reference naming a component",
         {{"S.json",
           withComponent(R"({"type": "ErrorProbe", "spawnable": {"ref": "tpl", "component": "Camera"}})")}},
         {field + "spawnable", "expected a template reference {\"ref\": ID}"}},

        // Includes.
        {"include escaping the folder",
         {{"S.json", R"({"scene": "S", "include": ["../x.json"]})"}},
         {"S.json: the include \"../x.json\" is not a path inside the scenes folder"}},
        {"include escaping through a subfolder",
         {{"S.json", R"({"scene": "S", "include": ["a/../../x.json"]})"}},
         {"the include \"a/../../x.json\" is not a path inside"}},
        {"include of an absolute path",
         {{"S.json", R"({"scene": "S", "include": ["/etc/passwd"]})"}},
         {"the include \"/etc/passwd\" is not a path inside"}},
        {"include of an empty name",
         {{"S.json", R"({"scene": "S", "include": [""]})"}},
         {"the include \"\" is not a path inside"}},
        {"include of a folder",
         {{"S.json", R"({"scene": "S", "include": ["sub"]})"}, {"sub/x.json", "{}"}},
         {"sub: cannot read the file"}},
        {"include not an array",
         {{"S.json", R"({"scene": "S", "include": "a.json"})"}},
         {"S.json (at /include): expected an array of file names, found a string \"a.json\""}},
        {"include entry not a string",
         {{"S.json", R"({"scene": "S", "include": ["a.json", 2]})"}, {"a.json", "{}"}},
         {"S.json (at /include/1): expected a file name, found a number 2"}},
        {"missing include file",
         {{"S.json", R"({"scene": "S", "include": ["levels/nope.json"]})"}},
         {"levels/nope.json: cannot read the file (missing)"}},
        {"include cycle",
         {{"S.json", R"({"scene": "S", "include": ["a.json"]})"},
          {"a.json", R"({"include": ["sub/b.json"]})"},
          {"sub/b.json", R"({"include": ["S.json"]})"}},
         {"S.json: includes itself"}},
        {"include of itself",
         {{"S.json", R"({"scene": "S", "include": ["./S.json"]})"}},
         {"S.json: includes itself"}},
        {"included file with a scene name",
         {{"S.json", R"({"scene": "S", "include": ["a.json"]})"}, {"a.json", R"({"scene": "S"})"}},
         {"a.json: unknown key \"scene\" (an included file takes include, objects and templates)"}},
        {"error inside an included file",
         {{"S.json", R"({"scene": "S", "objects": [{"id": "x"}], "include": ["lv/a.json"]})"},
          {"lv/a.json", R"({"objects": [{"name": "A", "components": [{"type": "Camera", "fov": 60}]}]})"}},
         {"lv/a.json: object /A, component Camera, field fov (at /objects/0/components/0/fov): unknown field "
          "\"fov\" of Camera"}},
        {"invalid JSON in an included file",
         {{"S.json", R"({"scene": "S", "include": ["a.json"]})"}, {"a.json", "{\n\n  \"objects\": [,]}"}},
         {"a.json:3:15: invalid JSON"}},

        // Templates are checked when the scene loads, though nothing is built from them yet.
        {"template without an id",
         {{"S.json", R"({"scene": "S", "templates": [{"name": "T"}]})"}},
         {"S.json: (at /templates/0): expected a template object with an \"id\""}},
        {"templates not an array",
         {{"S.json", R"({"scene": "S", "templates": {"id": "t"}})"}},
         {"S.json: (at /templates): expected an array of templates"}},
        {"template with a bad field",
         {{"S.json",
           R"({"scene": "S", "templates": [{"id": "t", "name": "T", "children": [{"name": "C", "components": [{"type": "ErrorProbe", "count": "x"}]}]}]})"}},
         {"S.json: object /T/C, component ErrorProbe, field count (at "
          "/templates/0/children/0/components/0/count): expected an integer, found a string \"x\""}},
        {"template with an unknown component",
         {{"S.json", R"({"scene": "S", "templates": [{"id": "t", "components": [{"type": "Nope"}]}]})"}},
         {"object /t (at /templates/0/components/0): unknown component type \"Nope\""}},
        {"template with a reference to a missing id",
         {{"S.json",
           R"({"scene": "S", "templates": [{"id": "t", "components": [{"type": "ErrorProbe", "target": {"ref": "ghost"}}]}]})"}},
         {"object /t, component ErrorProbe, field target (at /templates/0/components/0/target): no object "
          "with the id \"ghost\""}},
        {"template with a duplicate id inside",
         {{"S.json", R"({"scene": "S", "templates": [{"id": "t", "children": [{"id": "t"}]}]})"}},
         {"(at /templates/0/children/0): the id \"t\" is used twice"}},
        {"template in an included file",
         {{"S.json", R"({"scene": "S", "include": ["a.json"]})"},
          {"a.json", R"({"templates": [{"id": "t", "components": [{"type": "Text", "text": 1}]}]})"}},
         {"a.json: object /t, component Text, field text (at /templates/0/components/0/text): expected a "
          "string"}},

        {"template with a component reference its copy cannot hold",
         {{"S.json",
           R"({"scene": "S", "templates": [{"id": "t", "name": "T", "components": [{"type": "ErrorProbe", "camera": {"ref": "t"}}]}]})"}},
         {"object /T, component ErrorProbe, field camera (at /templates/0/components/0/camera): expected a "
          "Camera on /T, found none"}},
        {"template with a binding to a missing operation",
         {{"S.json", R"({"scene": "S", "templates": [{"id": "t", "components": [{"type": "ErrorProbe"},
            {"type": "Button", "onClick": [{"target": {"ref": "t", "component": "ErrorProbe"}, "call": "pong"}]}]}]})"}},
         {"object /t, component Button, field onClick (at /templates/0/components/1/onClick/0/target)",
          "operation \"pong\""}},
        {"template with a reference to a missing template",
         {{"S.json",
           R"({"scene": "S", "templates": [{"id": "t", "components": [{"type": "ErrorProbe", "spawnable": {"ref": "u"}}]}]})"}},
         {"object /t, component ErrorProbe, field spawnable", "no template with the id \"u\""}},
        {"template with a reference to a missing path",
         {{"S.json",
           R"({"scene": "S", "objects": [{"name": "Yard"}], "templates": [{"id": "t", "components": [{"type": "ErrorProbe", "target": {"ref": "/Yard/Gate"}}]}]})"}},
         {"object /t, component ErrorProbe, field target", "no object at the path \"/Yard/Gate\""}},

        // Button bindings.
        {"binding to a missing operation",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onClick": [{"target": {"ref": "probe", "component": "ErrorProbe"}, "call": "pong"}]})")}},
         {std::string(kAtProbe) +
              "Button, field onClick (at /objects/0/children/0/components/1/onClick/0/target)",
          "expected a component with an operation \"pong\" taking no argument, found a ErrorProbe on "
          "/Root/Probe"}},
        {"binding to a missing operation, no component named",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onPointerDown": [{"target": {"ref": "probe"}, "call": "pong"}]})")}},
         {"field onPointerDown (at /objects/0/children/0/components/1/onPointerDown/0/target)",
          "expected a component with an operation \"pong\" taking no argument on /Root/Probe, found none"}},
        {"binding with the wrong argument kind",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "call": "setCount", "arg": "three"}]})")}},
         {"field onClick (at /objects/0/children/0/components/1/onClick/0/target)",
          "operation \"setCount\" taking a string on /Root/Probe, found none"}},
        {"binding with an argument to an operation without one",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "call": "ping", "arg": 1}]})")}},
         {"operation \"ping\" taking an int"}},
        {"binding with a float to an int operation",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "call": "setCount", "arg": 1.5}]})")}},
         {"operation \"setCount\" taking a float"}},
        {"binding with an array argument",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "call": "setCount", "arg": [1]}]})")}},
         {"field onClick (at /objects/0/children/0/components/1/onClick/0/arg): expected an int, float, bool "
          "or string argument, found an array [1]"}},
        {"binding with an argument beyond int range",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "call": "setCount", "arg": 3000000000}]})")}},
         {"(at /objects/0/children/0/components/1/onClick/0/arg): expected an int, float, bool or string "
          "argument"}},
        {"animation parameter beyond float range",
         {{"S.json", withComponent(R"({"type": "AnimationController", "parameters": {"x": 1e300}})")}},
         {"field parameters (at /objects/0/children/0/components/0/parameters/x): expected false, an "
          "integer"}},
        {"binding with an unknown key",
         {{"S.json",
           withComponent(
               R"({"type": "ErrorProbe"}, {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "call": "ping", "args": 1}]})")}},
         {"(at /objects/0/children/0/components/1/onClick/0/args): expected target, call or arg"}},
        {"binding without a call",
         {{"S.json", withComponent(R"({"type": "Button", "onClick": [{"target": {"ref": "probe"}}]})")}},
         {"(at /objects/0/children/0/components/0/onClick/0): expected a binding {\"target\""}},
        {"binding target to a missing id",
         {{"S.json",
           withComponent(R"({"type": "Button", "onClick": [{"target": {"ref": "gm"}, "call": "ping"}]})")}},
         {"onClick/0/target): no object with the id \"gm\""}},
        {"bindings not an array",
         {{"S.json",
           withComponent(R"({"type": "Button", "onClick": {"target": {"ref": "probe"}, "call": "ping"}})")}},
         {"field onClick", "expected an array, found an object"}},
    };
    // The checks do not stop at the first failure, so one run lists every case and every part that
    // is wrong.
    for (const BrokenScene& c : cases) {
        const std::string message = loadError(c);
        for (const std::string& part : c.parts)
            EXPECT_THAT(message, HasSubstr(part)) << c.what;
        // A message must stay on one line whatever the file contains. The case with a line break
        // inside a key depends on this: the key has to be shown escaped, as a\nb, rather than
        // printed as it is.
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.what << ": " << message;
    }
}

// The name is checked by itself, before it can be turned into a path. The message therefore begins
// with the scene name and the rule, not with a file.
TEST(SceneErrorsTest, SceneNamesThatAreNotPlainNamesAreRefused) {
    TempDir dir;
    dir.write("ok.json", R"({"scene": "ok"})");
    // A real file with a matching scene name, so that "sub/inner" is refused for its slash and not
    // because nothing is there.
    dir.write("sub/inner.json", R"({"scene": "sub/inner"})");
    Engine engine;
    SceneFiles files(dir.path(), probeClasses());
    // Covers leaving the folder, a subfolder, an empty name, an absolute path, a name that
    // includes the extension, the parent folder and a space.
    for (const char* name : {"../etc", "a/b", "sub/inner", "", "/etc/passwd", "ok.json", "..", "a b"}) {
        try {
            files.build(name, engine.world());
            // Reached only when build() returned normally. The loop then goes on with the
            // remaining names.
            ADD_FAILURE() << "no error for \"" << name << '"';
        } catch (const SceneError& e) {
            EXPECT_THAT(e.what(),
                        HasSubstr(std::string("scene \"") + name + "\": a scene name is letters, digits"));
        }
    }
    // The same loader and engine still work after all those refusals, and a plain name gets
    // through.
    EXPECT_NO_THROW(files.build("ok", engine.world()));
    // A well-formed name with no file behind it fails with the same exception type, so a caller
    // needs only one handler.
    EXPECT_THROW(files.build("missing", engine.world()), SceneError);
}

TEST(SceneErrorsTest, ParseErrorLineAndColumnPointAtTheFault) {
    // Columns count bytes from 1. The place is where the parser stopped: the last character it read, which
    // for an unexpected word or string is its end.
    struct Case {
        std::string text;
        // File, line and column, with a colon at the end so that column 4 cannot match 41.
        std::string place;
    };
    const Case cases[] = {
        {"{\"scene\": \"S\" \"objects\": []}", "S.json:1:23:"},
        {"{\"scene\": \"S\",\n\"objects\": [1 2]}", "S.json:2:15:"},
        {"{\"scene\": \"S\",\r\n  \"objects\": [}", "S.json:2:15:"},
        {"{\"scene\": \"S\"", "S.json:1:14:"},
        {"\n\n\n   @", "S.json:4:4:"},
        {"{\"scene\": \"S\xff\"}", "S.json:1:13:"},
        {"{\"scene\": \"S\", \"objects\": [{\"name\": \"A\",}]}", "S.json:1:41:"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "S.json:3:7:"},
    };
    // Each text gets its own folder and engine, so that every row parses a fresh S.json.
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("S.json", c.text);
        Engine engine;
        SceneFiles files(dir.path(), probeClasses());
        try {
            files.build("S", engine.world());
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const SceneError& e) {
            // Only the place and the words "invalid JSON" are compared; the parser's own
            // explanation is left open here.
            EXPECT_THAT(e.what(), HasSubstr(c.place)) << c.text;
            EXPECT_THAT(e.what(), HasSubstr("invalid JSON")) << c.text;
        }
    }
}

// A cut through the middle of a character would put invalid UTF-8 into the message, so the cut has
// to move back to the start of that character.
TEST(SceneErrorsTest, LongValuesAreCutInMessagesAtACharacterBoundary) {
    const std::string e = "\xc3\xa9"; // two bytes
    // The single-byte x shifts every two-byte character by one, so that the limit falls inside a
    // character and not between two.
    std::string label = "x", shown = "x";
    // 1 + 40 * 2 = 81 bytes, well over the limit.
    for (int i = 0; i < 40; ++i)
        label += e;
    // The opening quote, the x and 27 characters make 1 + 1 + 54 = 56 bytes. Byte 57 would be the
    // first half of the next character, so it is dropped as well.
    for (int i = 0; i < 27; ++i)
        shown += e;
    // The long text goes into an int field, because the error for a wrong type quotes the value it
    // found. The list of parts is empty, since the message is checked here.
    const std::string message = loadError(
        {"long", {{"S.json", withComponent(R"({"type": "ErrorProbe", "count": ")" + label + R"("})")}}, {}});
    // The quoted value is cut to at most 57 bytes, here short of the lead byte of the 28th character.
    EXPECT_THAT(message, HasSubstr("found a string \"" + shown + "..."));
}

// The executable: a broken scene stops the run with status 3 and one line naming the file.
TEST(SceneErrorsTest, RunWithABrokenSceneExitsWithSceneDataStatus) {
    TempDir dir;
    // No --scene is passed below, so the file has to carry the name of the scene that the
    // executable opens by default.
    dir.write("Menu.json",
              R"({"scene": "Menu", "objects": [{"name": "A", "components": [{"type": "Horse"}]}]})");
    const test::RunResult run = test::runPaddock({"--scenes", dir.path().string(), "--frames", "5"});
    EXPECT_EQ(run.exitCode, 3);
    // The executable prints the path with its folder, unlike loadError(), which cuts it off.
    EXPECT_THAT(run.errors, HasSubstr((dir.path() / "Menu.json").string() + ": object /A"));
    EXPECT_THAT(run.errors, HasSubstr("unknown component type \"Horse\""));
    // Exactly one line break: the error is printed once, ends its line, and nothing else is
    // written to the error stream.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST(SceneErrorsTest, RunWithAPathAsSceneNameExitsWithSceneDataStatus) {
    TempDir dir;
    // A valid default scene is present, so the failure can only come from the name that is passed.
    dir.write("Menu.json", R"({"scene": "Menu"})");
    for (const char* name : {"../etc", "a/b"}) {
        const test::RunResult run =
            test::runPaddock({"--scenes", dir.path().string(), "--scene", name, "--frames", "1"});
        // The same status as for broken scene data, so a script that starts the game need not tell
        // the two apart.
        EXPECT_EQ(run.exitCode, 3) << name;
        // The message quotes the name as it was given, which is how a user finds the wrong
        // argument.
        EXPECT_THAT(run.errors, HasSubstr(std::string("scene \"") + name + "\"")) << name;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

TEST(SceneErrorsTest, CheckScenesReportsEveryBrokenSceneOfAFolder) {
    TempDir dir;
    // The four scenes cover a wrong field value, a good scene, an include outside the folder and
    // JSON that ends too early, so the check has to get past three different failures.
    dir.write(
        "Alpha.json",
        R"({"scene": "Alpha", "objects": [{"name": "A", "components": [{"type": "Text", "text": 3}]}]})");
    dir.write("Beta.json", R"({"scene": "Beta", "objects": [{"name": "B"}]})");
    dir.write("Gamma.json", R"({"scene": "Gamma", "include": ["../outside.json"]})");
    dir.write("Delta.json", R"({"scene": "Delta", "objects": [)");
    dir.write("levels/part.json", R"({"objects": [{"name": "NotAScene"}]})"); // included files are not scenes
    const test::RunResult run = test::runCheckScenes(dir.path());
    // One broken scene is enough for status 3, the same one the game itself exits with.
    EXPECT_EQ(run.exitCode, 3) << run.errors;
    EXPECT_THAT(run.errors,
                HasSubstr((dir.path() / "Alpha.json").string() + ": object /A, component Text, field text"));
    EXPECT_THAT(run.errors,
                HasSubstr((dir.path() / "Gamma.json").string() + ": the include \"../outside.json\""));
    // Only the line is compared; the column is left open.
    EXPECT_THAT(run.errors, HasSubstr((dir.path() / "Delta.json").string() + ":1:"));
    EXPECT_THAT(run.errors, Not(HasSubstr("Beta.json")));
    // One line for each broken scene. Stopping at the first problem, or printing two lines for one
    // scene, would change the count.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 3) << run.errors;
    // The file in levels is not counted: four scenes, of which Beta is the good one. The summary
    // goes to standard output and the problems to the error stream, so each can be read
    // separately.
    EXPECT_THAT(run.out, HasSubstr("checked 4 scenes: 3 problems"));
}

TEST(SceneErrorsTest, CheckScenesPassesAGoodFolder) {
    TempDir dir;
    // A good scene that takes in another file, so the check has to follow includes and not only
    // read the top-level files.
    dir.write("Alpha.json", R"({"scene": "Alpha", "include": ["levels/part.json"],
                                "objects": [{"id": "a", "name": "A", "components": [{"type": "Camera"}]}]})");
    // A template that nothing uses; it is still checked and has to pass.
    dir.write(
        "Beta.json",
        R"({"scene": "Beta", "templates": [{"id": "t", "components": [{"type": "Text", "text": "x"}]}]})");
    // Has no "scene" key, since an included file may not carry one.
    dir.write("levels/part.json", R"({"objects": [{"name": "Part", "components": [{"type": "Minimap"}]}]})");
    const test::RunResult good = test::runCheckScenes(dir.path());
    EXPECT_EQ(good.exitCode, 0) << good.errors;
    // A good folder leaves the error stream empty; even a warning there would fail this.
    EXPECT_EQ(good.errors, "");
    // Two scenes and not three, because part.json is reached only through Alpha's include.
    EXPECT_THAT(good.out, HasSubstr("checked 2 scenes: 0 problems"));

    // The game's own scenes are held to the same check, so a mistake in the shipped data fails
    // here too, and the output lists the files at fault.
    const test::RunResult shipped = test::runCheckScenes(test::shippedScenes());
    EXPECT_EQ(shipped.exitCode, 0) << shipped.errors;
}

} // namespace
} // namespace paddock
