/*
 * Finds a static Java method by class, name and signature, calls it with at most one string, and
 * returns its answer as UTF-8. Text crosses in both directions as byte arrays with a named
 * charset. All Java objects made on the way live in a LocalFrame, so they must be turned into C++
 * values before it ends.
 */
#include "platform/jni/JniHost.h"

#include <iostream>

namespace platform {
namespace {

/// Releases every local reference that was made during its life.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env) : env_(env) {
    // JniHost::call() makes up to six in its frame: the class, four while converting the argument,
    // and the result. toUtf8() opens a frame of its own.
    constexpr int kReferences = 8;
    if (env.PushLocalFrame(kReferences) != JNI_OK) throw std::bad_alloc();
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  // Null means that no reference is carried over to the outer frame.
  ~LocalFrame() { env_.PopLocalFrame(nullptr); }

 private:
  JNIEnv& env_;
};

/// Logs and clears the pending exception, if there is one.
bool threw(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  // This clears the exception as well as printing it.
  env.ExceptionDescribe();
  return true;
}

/// Bytes that are no UTF-8, as a server may send, become replacement characters.
jobject toJava(JNIEnv& env, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = env.NewByteArray(length);
  if (threw(env)) return nullptr;
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  jclass type = env.FindClass("java/lang/String");
  jobject result =
      env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, env.NewStringUTF("UTF-8"));
  return threw(env) ? nullptr : result;
}

}  // namespace

std::string toUtf8(JNIEnv& env, jstring text) {
  if (!text) return "";
  const LocalFrame frame(env);
  jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
  if (threw(env)) return "";
  std::string result(env.GetArrayLength(bytes), '\0');
  env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
  return result;
}

std::optional<std::string> JniHost::call(const std::string& className, const std::string& method,
                                         const std::string& signature, const std::string& argument) {
  JNIEnv* env = nullptr;
  // A JNIEnv belongs to one thread, so it is asked for at each call. A thread that is not attached
  // to the VM gets no answer.
  if (machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;
  const LocalFrame frame(*env);
  jclass type = env->FindClass(className.c_str());
  jmethodID id = type ? env->GetStaticMethodID(type, method.c_str(), signature.c_str()) : nullptr;
  if (!id) {
    // A failed lookup leaves an exception pending, which would upset the next JNI call.
    env->ExceptionClear();
    const std::string name = className + "." + method + signature;
    // The insertion succeeds only the first time, so a method that is asked for again and again is
    // logged once.
    if (missing_.insert(name).second) std::cerr << "zestmoor: the host has no " << name << '\n';
    return std::nullopt;
  }
  const jvalue parameter{.l = signature.starts_with("()") ? nullptr : toJava(*env, argument)};
  jobject result = nullptr;
  if (signature.ends_with(")V")) {
    env->CallStaticVoidMethodA(type, id, &parameter);
  } else {
    result = env->CallStaticObjectMethodA(type, id, &parameter);
  }
  if (threw(*env)) return std::nullopt;
  // A void method leaves `result` null, which gives "" and not an empty optional, so the caller
  // can tell it from a missing method.
  return toUtf8(*env, static_cast<jstring>(result));
}

}  // namespace platform
