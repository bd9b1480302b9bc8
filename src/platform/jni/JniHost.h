// The host port on real JNI: calls the static methods of the host app's Java classes.
#pragma once

#include <jni.h>

#include <set>

#include "engine/ports/Host.h"

namespace platform {

/// Leaves no exception pending and no reference behind. A method that throws counts as missing.
class JniHost : public engine::Host {
 public:
  explicit JniHost(JNIEnv& env) { env.GetJavaVM(&machine_); }

  std::optional<std::string> call(const std::string& className, const std::string& method, const std::string& signature,
                                  const std::string& argument) override;

 private:
  JavaVM* machine_ = nullptr;
  std::set<std::string> missing_;
};

/// Real UTF-8, unlike JNI's own string functions, which split an emoji in two. Null gives "".
std::string toUtf8(JNIEnv& env, jstring text);

}  // namespace platform
