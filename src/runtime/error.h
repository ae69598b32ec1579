#pragma once
#include <stdexcept>
#include <string>

namespace runtime {

// The game's own error: carries the German text the error box shows. Raised
// inside a handler, it stops the handler; the dispatcher shows the box.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}
};

// "Datei %s kann nicht geöffnet werden" with the name filled in.
std::string cannotOpenText(const std::string& name);
// "Datei %s kann nicht erstellt werden" with the name filled in.
std::string cannotCreateText(const std::string& name);

// The text as the error box shows it: a full stop added when missing.
std::string errorBoxText(const std::string& text);

}  // namespace runtime
