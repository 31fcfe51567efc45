// Lets a behaviour list a stored sequence handle in the state dump: null when it holds none, otherwise the
// scheduler slot it names. Handles are set while the game runs, never from scene files.
#pragma once

#include "platform/behaviour/FieldCodec.h"
#include "platform/sequence/SequenceScheduler.h"

namespace paddock {

template <>
struct FieldCodec<SequenceHandle> {
    static void read(const Json& j, SequenceHandle&, FieldReader& r) {
        r.fail("nothing: a sequence handle is set while the game runs", j);
    }
    static Json write(const SequenceHandle& h) { return h.generation == 0 ? Json(nullptr) : Json(h.index); }
};

} // namespace paddock
