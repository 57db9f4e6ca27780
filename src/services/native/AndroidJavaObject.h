#pragma once
// AndroidJavaObject: one instance of an Android class of the app, reached by class name, its
// methods called by name with text arguments (and the current activity where a method needs a
// context). It is how the service wrappers talk to the app's own Android code.
//
//   AndroidJavaObject store("com.gelv.common.TargetStore");
//   std::string name = store.CallString("get", {AndroidClasses::CurrentActivity()});
//   AndroidJavaObject traces("com.gelv.unity.FirebasePerformance.FPBridge",
//                            {AndroidClasses::CurrentActivity()});
//   traces.Call("startTrace", {std::string("app_startup")});
//
// Where the classes come from. On a phone they would be Java classes; here each class name is
// registered with an implementation (AndroidClasses::Register). The program's own classes are
// installed at start-up from the device services (AppAndroidClasses.h); tests register their
// own to play the Android side.
//
// Failures. An unregistered class, a method the class does not have, wrong arguments and any
// error of the Android side throw AndroidJavaException. Callers decide whether to catch.
//
// Rules: main thread only; every call blocks until the Android side returns. Registration is
// meant for start-up and tests, not while objects are being made.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services::native {

class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's current Android activity, passed to classes and methods that need a context.
struct AndroidActivity {
    friend bool operator==(const AndroidActivity&, const AndroidActivity&) = default;
};

using AndroidArgument = std::variant<std::string, AndroidActivity>;
using AndroidArguments = std::vector<AndroidArgument>;

// The Android side of one object.
class AndroidClass {
public:
    virtual ~AndroidClass() = default;
    // The method's result as text, or none for a method without a result. Throws
    // AndroidJavaException for a method it does not have.
    virtual std::optional<std::string> Invoke(std::string_view method,
                                              const AndroidArguments& arguments) = 0;
};

class AndroidClasses {
public:
    // Makes the Android side of a new object from the constructor's arguments.
    using Factory = std::function<std::unique_ptr<AndroidClass>(const AndroidArguments&)>;

    // Registers (or replaces) the class of that name.
    static void Register(std::string className, Factory factory);
    static void Unregister(std::string_view className);
    static void Clear();
    static bool IsRegistered(std::string_view className);

    static AndroidActivity CurrentActivity() { return {}; }

    // --- For implementations: the argument at `index` as text or as the activity; throws
    // AndroidJavaException naming the method when it is missing or of the other kind.
    static const std::string& TextArgument(const AndroidArguments& arguments, std::size_t index,
                                           std::string_view method);
    static void RequireActivity(const AndroidArguments& arguments, std::size_t index,
                                std::string_view method);

private:
    friend class AndroidJavaObject;
    static std::unique_ptr<AndroidClass> Make(std::string_view className,
                                              const AndroidArguments& arguments);
};

class AndroidJavaObject {
public:
    // Makes an instance of the class; throws AndroidJavaException when it cannot.
    explicit AndroidJavaObject(std::string_view className, const AndroidArguments& arguments = {});

    const std::string& ClassName() const { return _className; }

    // A method with a text result; throws when the method returns none.
    std::string CallString(std::string_view method, const AndroidArguments& arguments = {});
    // A method whose result, if any, is not needed.
    void Call(std::string_view method, const AndroidArguments& arguments = {});

private:
    std::string _className;
    std::unique_ptr<AndroidClass> _object;
};

}  // namespace services::native
