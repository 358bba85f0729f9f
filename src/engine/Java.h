#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <type_traits>

namespace engine::java {

struct DeleteLocalRef {
  JNIEnv* env;
  void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

template <class Reference>
using LocalRef = std::unique_ptr<std::remove_pointer_t<Reference>, DeleteLocalRef>;

struct StaticMethod {
  JNIEnv* env;  // Of the calling thread.
  LocalRef<jclass> owner;
  jmethodID id;
};

// Names the virtual machine that loaded the library.
void setMachine(JavaVM* machine);

// A failure is logged and leaves no exception pending.
std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name, const char* signature);

}  // namespace engine::java
