#pragma once
#include <functional>

// Where the game's files arrive while it already runs (a browser fetches
// the sounds while the intro plays), a picture or sound that is not there
// yet is waited for rather than reported missing. On the desktop every file
// is there from the start and nothing is ever waited for.
namespace assets {

struct LateFiles {
    // whether files are still to come
    std::function<bool()> pending;
    // waits until they have come (or can't come now)
    std::function<void()> await;
};

// Set by the platform where files come late; {} where they don't.
void setLateFiles(LateFiles late);

// Waits for the files still to come, where there are any: true when it
// waited, so that a name not found before may be found now.
bool awaitLateFiles();

}  // namespace assets
