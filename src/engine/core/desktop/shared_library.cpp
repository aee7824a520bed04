#include "engine/core/shared_library.hpp"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(const char* soname, std::string& error) {
    m_name = soname;
    // Never closed: the functions found in it stay in use until the program ends.
    m_handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (m_handle) return true;
    const char* reason = dlerror();
    error = std::string("cannot load ") + soname + ": " + (reason ? reason : "unknown reason");
    return false;
}

void* SharedLibrary::Address(const char* name, std::string& error) {
    if (!m_handle) {
        error = "cannot look up " + std::string(name) + ": no library open";
        return nullptr;
    }
    dlerror();
    void* address = dlsym(m_handle, name);
    if (!address) error = m_name + " has no function " + name + " (an older version?)";
    return address;
}

} // namespace engine
