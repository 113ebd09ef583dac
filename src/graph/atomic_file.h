#pragma once
// Writing a file all or nothing.
#include <cstdio>
#include <functional>
#include <string>

namespace corvane {

// Writes through `write` into a new file beside path and renames it over path only when every
// byte was written, so path keeps either its old content or gets the whole new one; no partial
// file is left. A read-only file at path is never replaced, whatever the rights on its folder.
bool WriteFileWhole(const std::string& path, const std::function<bool(std::FILE*)>& write);

}  // namespace corvane
