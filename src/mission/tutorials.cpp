// The slideshow. A list shorter than nine pages shows the pages it has; entries past the ninth are
// never shown.
#include "mission/tutorials.h"

#include <algorithm>

namespace paddock {

// Starting the behaviour starts one sequence that hides the canvases and task bar, steps through
// the pages and brings the HUD back. Both helpers only switch objects on or off and skip unset
// references, so an unset page still takes its time slot.
void tutorials::describe(ClassBuilder<tutorials>& c) {
    c.field("Tutorials", &tutorials::Tutorials,
            "the tutorial pages in showing order; the first nine are shown");
    c.field("canv1", &tutorials::canv1, "a HUD canvas hidden during the slideshow");
    c.field("canv2", &tutorials::canv2, "a HUD canvas hidden during the slideshow");
    c.field("taskbar", &tutorials::taskbar, "the task bar hidden during the slideshow");
}

void tutorials::start() {
    startSequence(slideshow());
}

Sequence tutorials::slideshow() {
    showFurniture(false);
    // With three pages the show lasts 6 seconds; with none the loop and its waits are skipped.
    const int pages = std::min(kPages, static_cast<int>(Tutorials.size()));
    for (int k = 0; k < pages; ++k) {
        if (k > 0) showPage(k - 1, false);
        showPage(k, true);
        co_await seconds(kPageSeconds);
    }
    // The loop hides a page only when the next one comes, so the last is still up here.
    if (pages > 0) showPage(pages - 1, false);
    showFurniture(true);
}

void tutorials::showFurniture(bool shown) const {
    for (const Ref<SceneObject>& o : {canv1, canv2, taskbar})
        if (o) o->setActive(shown);
}

void tutorials::showPage(int index, bool shown) const {
    if (const Ref<SceneObject>& page = Tutorials[static_cast<std::size_t>(index)]) page->setActive(shown);
}

} // namespace paddock
