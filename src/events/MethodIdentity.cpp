#include "events/MethodIdentity.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string readable = status == 0 ? demangled : type.name();
    std::free(demangled);
    return readable;
}

// The first word of a member-function pointer: the code address of a non-virtual method,
// a table offset for a virtual one. Enough to tell two methods of one class apart.
std::uintptr_t FirstWord(const std::string& bytes) {
    std::uintptr_t word = 0;
    std::memcpy(&word, bytes.data(), std::min(bytes.size(), sizeof(word)));
    return word;
}

}  // namespace

bool MethodIdentity::operator==(const MethodIdentity& other) const {
    return target == other.target && methodType == other.methodType &&
           methodBytes == other.methodBytes;
}

std::string MethodIdentity::ToString() const {
    if (target == nullptr) {
        return "no method";
    }
    std::ostringstream text;
    text << Demangled(*targetType) << " method 0x" << std::hex << FirstWord(methodBytes) << " on "
         << target;
    return text.str();
}
