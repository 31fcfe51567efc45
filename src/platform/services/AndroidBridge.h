// The bridge to the phone's Java side: constructing objects, reading static fields, calling methods and
// starting activities. Off the phone every request is recorded for the dump, and a share intent's text is
// printed so a desktop player sees what would be shared.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class AndroidBridge {
public:
    explicit AndroidBridge(bool printShares) : printShares_(printShares) {}

    // Returns a handle to the new object (its index in the record).
    int newObject(const std::string& javaClass, const std::vector<std::string>& args = {});
    std::string getStatic(const std::string& javaClass, const std::string& field);
    void call(int object, const std::string& method, const std::vector<std::string>& args = {});
    void startActivity(int intent);
    // Shows share text off the phone.
    void showShareText(const std::string& text);

    const std::vector<std::string>& intents() const { return records_; }

private:
    void record(std::string line) { records_.push_back(std::move(line)); }
    bool printShares_;
    int objects_ = 0;
    std::vector<std::string> records_;
};

} // namespace paddock
