// Recording bridge.
#include "platform/services/AndroidBridge.h"

#include <iostream>

namespace paddock {
namespace {
// Every request becomes one line of text in a shared record, in call order, and no Java code runs.
// Objects exist only as numbers counted up from 0, which later calls repeat in their lines.
std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args)
        out += (out.empty() ? "" : ", ") + a;
    return out;
}
} // namespace

int AndroidBridge::newObject(const std::string& javaClass, const std::vector<std::string>& args) {
    record("new " + javaClass + "(" + joined(args) + ") #" + std::to_string(objects_));
    // Incremented only after the line is recorded, so the logged number and the returned handle
    // agree.
    return objects_++;
}

std::string AndroidBridge::getStatic(const std::string& javaClass, const std::string& field) {
    record("static " + javaClass + "." + field);
    // The qualified name stands in for the field's value, so it stays recognisable when passed on
    // as an argument.
    return javaClass + "." + field;
}

void AndroidBridge::call(int object, const std::string& method, const std::vector<std::string>& args) {
    record("call #" + std::to_string(object) + "." + method + "(" + joined(args) + ")");
}

void AndroidBridge::startActivity(int intent) {
    record("startActivity #" + std::to_string(intent));
}

void AndroidBridge::showShareText(const std::string& text) {
    record("share " + text);
    if (printShares_) std::cout << "Share: " << text << '\n';
}

} // namespace paddock
