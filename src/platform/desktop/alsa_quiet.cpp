#include "platform/desktop/alsa_quiet.h"

#include <dlfcn.h>

namespace platform {

namespace {

// alsa-lib's snd_lib_error_handler_t
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceAlsaMessages() {
    static bool done = false;
    if (done) return;
    done = true;
    // kept loaded for good: SDL unloads its own handle whenever the audio
    // device is closed, and the handler must outlive that
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignore);
}

}  // namespace platform
