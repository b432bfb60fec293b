#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ember::platform {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
/// An argument or a result. The first alternative is both `void` and `null`.
using JavaValue = std::variant<std::monostate, int, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// An exception on the Java side, or a class, member or value that is not as the caller expected.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A Java object, or a class with its static members. One that is written in C++ can be handed to Java as a listener.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// For a listener, the Java interface that it implements.
    virtual std::string_view ClassName() const = 0;
    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue Field(std::string_view name) { throw JavaError("NoSuchFieldError: " + std::string(name)); }
};

template <class T>
T JavaCast(const JavaValue& value) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw JavaError("ClassCastException");
}

/// The way into the phone's Java runtime.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef CurrentActivity() = 0;
};

}  // namespace ember::platform
