#include "services/native/AndroidJavaObject.h"

#include <utility>

namespace services::native {

namespace {

std::map<std::string, AndroidClasses::Factory, std::less<>>& Registry() {
    static std::map<std::string, AndroidClasses::Factory, std::less<>> classes;
    return classes;
}

}  // namespace

void AndroidClasses::Register(std::string className, Factory factory) {
    Registry()[std::move(className)] = std::move(factory);
}

void AndroidClasses::Unregister(std::string_view className) {
    auto& classes = Registry();
    if (auto it = classes.find(className); it != classes.end()) {
        classes.erase(it);
    }
}

void AndroidClasses::Clear() {
    Registry().clear();
}

bool AndroidClasses::IsRegistered(std::string_view className) {
    return Registry().contains(className);
}

const std::string& AndroidClasses::TextArgument(const AndroidArguments& arguments,
                                                std::size_t index, std::string_view method) {
    if (index >= arguments.size() || !std::holds_alternative<std::string>(arguments[index])) {
        throw AndroidJavaException("java.lang.IllegalArgumentException: " + std::string(method) +
                                   " expects a text as argument " + std::to_string(index + 1));
    }
    return std::get<std::string>(arguments[index]);
}

void AndroidClasses::RequireActivity(const AndroidArguments& arguments, std::size_t index,
                                     std::string_view method) {
    if (index >= arguments.size() || !std::holds_alternative<AndroidActivity>(arguments[index])) {
        throw AndroidJavaException("java.lang.IllegalArgumentException: " + std::string(method) +
                                   " expects the activity as argument " +
                                   std::to_string(index + 1));
    }
}

std::unique_ptr<AndroidClass> AndroidClasses::Make(std::string_view className,
                                                   const AndroidArguments& arguments) {
    auto& classes = Registry();
    auto it = classes.find(className);
    if (it == classes.end() || !it->second) {
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(className));
    }
    // Copied so that a factory may re-register its own class while it runs.
    Factory factory = it->second;
    auto object = factory(arguments);
    if (!object) {
        throw AndroidJavaException("java.lang.InstantiationException: " + std::string(className));
    }
    return object;
}

AndroidJavaObject::AndroidJavaObject(std::string_view className, const AndroidArguments& arguments)
    : _className(className), _object(AndroidClasses::Make(className, arguments)) {}

std::string AndroidJavaObject::CallString(std::string_view method,
                                          const AndroidArguments& arguments) {
    auto result = _object->Invoke(method, arguments);
    if (!result) {
        throw AndroidJavaException("java.lang.NullPointerException: " + _className + "." +
                                   std::string(method) + " returned no text");
    }
    return std::move(*result);
}

void AndroidJavaObject::Call(std::string_view method, const AndroidArguments& arguments) {
    _object->Invoke(method, arguments);
}

}  // namespace services::native
