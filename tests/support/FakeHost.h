#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Stands in for the Java machine, and writes down the static methods that are called in it.
class FakeHost : private JavaVM, private JNIEnv {
 public:
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  std::vector<std::string> calls;

 private:
  JNIInvokeInterface_ machineTable{};
  JNINativeInterface_ envTable{};
};
