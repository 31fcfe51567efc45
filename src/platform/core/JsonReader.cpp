// A SAX handler that builds the value with a stack of open containers, a depth bound, and a hashed set of
// the keys of each open object.
#include "platform/core/JsonReader.h"

#include "platform/core/ShownText.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace paddock {
namespace {

using Entries = std::vector<std::pair<const std::string, Json>>;

// The byte offset of the first bracket that opens a level deeper than `limit`, scanning outside strings.
std::optional<std::size_t> tooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

std::string escapePointer(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

class BoundedBuilder {
public:
    explicit BoundedBuilder(int maxNesting) : maxNesting_(maxNesting) {}

    bool null() { return put(Json(nullptr)); }
    bool boolean(bool v) { return put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return put(Json(v)); }
    bool string(Json::string_t& v) { return put(Json(std::move(v))); }
    bool binary(Json::binary_t&) { return false; } // JSON text has none
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& key) {
        // The entry goes in first, its value to come; the set holds entry numbers, which stay valid as the
        // entries grow, and hashes the key text they point at.
        Frame& top = open_.back();
        Entries& entries = top.value->get_ref<Json::object_t&>();
        entries.emplace_back(std::move(key), Json());
        if (!top.keys) top.keys = std::make_unique<KeySet>(8, KeyHash{&entries}, KeyEqual{&entries});
        if (!top.keys->insert(entries.size() - 1).second) {
            fault_ = JsonFault{std::nullopt, pointer(),
                               "the key " + quotedText(entries.back().first) + " appears twice"};
            return false;
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        // The library's text repeats the place ("parse error at line 1, column 5: ..."); keep what follows.
        std::string what = error.what();
        if (auto at = what.find("] "); what.starts_with("[json.exception") && at != std::string::npos)
            what.erase(0, at + 2);
        if (what.starts_with("parse error at line"))
            if (auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
        // The byte offset is one past the character that failed; a number too large is placed at its start.
        std::size_t at = position == 0 ? 0 : position - 1;
        if (error.id == 406 && token.size() <= position) at = position - token.size();
        fault_ = JsonFault{at, "", shownText(what, 160)};
        return false;
    }

    Json take() { return std::move(root_); }
    JsonFault fault() const { return fault_.value_or(JsonFault{std::nullopt, "", "not valid JSON"}); }

private:
    struct KeyHash {
        const Entries* entries;
        std::size_t operator()(std::size_t i) const { return std::hash<std::string>()((*entries)[i].first); }
    };
    struct KeyEqual {
        const Entries* entries;
        bool operator()(std::size_t a, std::size_t b) const {
            return (*entries)[a].first == (*entries)[b].first;
        }
    };
    using KeySet = std::unordered_set<std::size_t, KeyHash, KeyEqual>;

    struct Frame {
        Json* value;
        std::string nameInParent;     // pointer segment, "/key" or "/3"
        std::unique_ptr<KeySet> keys; // of an object, made at its first key
    };

    // Places `v` in the open container (or as the whole value); returns where it now lives.
    Json* place(Json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& parent = *open_.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        // key() has added the entry, checked to be new, without ordered_json's linear search.
        Json& slot = parent.get_ref<Json::object_t&>().back().second;
        slot = std::move(v);
        return &slot;
    }

    bool put(Json&& v) {
        place(std::move(v));
        return true;
    }

    bool open(Json&& container) {
        if (static_cast<int>(open_.size()) >= maxNesting_) {
            fault_ = JsonFault{std::nullopt, "",
                               "values are nested deeper than " + std::to_string(maxNesting_) + " levels"};
            return false;
        }
        std::string name;
        if (!open_.empty()) {
            const Json& parent = *open_.back().value;
            name = "/" + (parent.is_array()
                              ? std::to_string(parent.size())
                              : escapePointer(parent.get_ref<const Json::object_t&>().back().first));
        }
        Json* at = place(std::move(container));
        open_.push_back({at, std::move(name), {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::string pointer() const {
        std::string out;
        for (const Frame& f : open_)
            out += f.nameInParent;
        return shownText(out.empty() ? "/" : out, 160);
    }

    int maxNesting_;
    Json root_;
    std::vector<Frame> open_;
    std::optional<JsonFault> fault_;
};

} // namespace

std::variant<Json, JsonFault> readJson(std::string_view text, int maxNesting) {
    // A scan first, for the place of a value nested too deep; the builder checks the depth as well.
    if (auto at = tooDeepAt(text, maxNesting))
        return JsonFault{*at, "", "values are nested deeper than " + std::to_string(maxNesting) + " levels"};
    BoundedBuilder builder(maxNesting);
    if (!Json::sax_parse(text, &builder)) return builder.fault();
    return builder.take();
}

void appendNewKey(Json& object, std::string key, Json value) {
    if (!object.is_object()) object = Json::object();
    object.get_ref<Json::object_t&>().Entries::emplace_back(std::move(key), std::move(value));
}

} // namespace paddock
