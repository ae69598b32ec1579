/*
 * Holds one program-wide pair of callbacks and waits through them only when both are set and files
 * are still to come.
 */
#include "assets/late_files.h"

#include <utility>

namespace assets {

namespace {

LateFiles& lateFiles() {
    static LateFiles late;
    return late;
}

}  // namespace

void setLateFiles(LateFiles late) { lateFiles() = std::move(late); }

bool awaitLateFiles() {
    const LateFiles& late = lateFiles();
    if (!late.pending || !late.await || !late.pending()) return false;
    late.await();
    return true;
}

}  // namespace assets
