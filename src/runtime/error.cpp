/*
 * Builds the German file error messages and ends a box's text with a full stop.
 */
#include "runtime/error.h"

namespace runtime {

std::string cannotOpenText(const std::string& name) { return "Datei " + name + " kann nicht geöffnet werden"; }

std::string cannotCreateText(const std::string& name) { return "Datei " + name + " kann nicht erstellt werden"; }

std::string errorBoxText(const std::string& text) {
    // back() is undefined on an empty string, so emptiness is tested first.
    if (!text.empty() && text.back() == '.') return text;
    return text + ".";
}

}  // namespace runtime
