#pragma once
#include <string>

namespace engine {

/// A shared library opened by its file name at run time and kept open for the rest of the run,
/// for a library only some runs need: the program does not wait at every start for it and for all
/// it pulls in.
class SharedLibrary {
public:
    /// Opens `soname`, found as the dynamic linker finds the program's own libraries; false, with
    /// the loader's message in `error`, when it cannot.
    bool Open(const char* soname, std::string& error);
    /// Points `function` at the library's function `name`; false, with `error` set, when the
    /// library has none of that name.
    template <class Function> bool Find(const char* name, Function& function, std::string& error) {
        void* address = Address(name, error);
        function = reinterpret_cast<Function>(address);
        return address != nullptr;
    }

private:
    void* Address(const char* name, std::string& error);
    void* m_handle = nullptr;
    std::string m_name;
};

} // namespace engine
